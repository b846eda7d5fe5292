#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// One line of text in a bitmap font, anchored at its centre. A glyph may stand for several characters, and the
/// longest that fits is taken. A character that the font lacks shows as its "?", or is left out if it lacks that too.
class Label : public Node {
public:
    Label(const std::string& font, std::string text);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// How many characters of the text its font lacks.
    int missing() const { return missing_; }

private:
    struct Font;
    struct Glyph {
        Rect region;
        float x;
    };

    static const Font& fontAt(const std::string& path);
    struct Match {
        const Rect* region;
        size_t length;
        bool known;
    };
    static Match glyphAt(const Font& font, std::string_view text);
    void draw(Renderer& renderer, const Affine& transform, const Tint& tint) override;

    const Font& font_;
    Ref<Texture> texture_;
    std::string text_;
    std::vector<Glyph> glyphs_;
    int missing_ = 0;
};

}  // namespace engine
