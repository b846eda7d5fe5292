#include "engine/ui/label.h"

#include "engine/base/utf8.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/documents.h"

namespace engine {

struct Label::Font {
    Atlas glyphs;
    float spacing = 0;
    float spaceWidth = 0;
};

const Label::Font& Label::fontAt(const std::string& path) {
    static std::map<std::string, Font> fonts;
    const auto [entry, isNew] = fonts.try_emplace(path);
    Font& font = entry->second;
    if (isNew) {
        readJsonAsset(path, [&](const Json& json) { font = {Atlas(json), json.at("spacing"), json.at("spaceWidth")}; });
    }
    return font;
}

Label::Label(const std::string& font, std::string text) : font_(fontAt(font)) {
    if (!font_.glyphs.picture.empty()) texture_ = textures().get(font_.glyphs.picture);
    setAnchor({0.5f, 0.5f});
    setText(std::move(text));
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    glyphs_.clear();
    Size extent;
    float x = 0;
    for (const std::string& character : charactersOf(text_)) {
        if (character == " ") {
            x += font_.spaceWidth;
            continue;
        }
        const auto glyph = font_.glyphs.regions.find(font_.glyphs.regions.contains(character) ? character : "?");
        if (glyph == font_.glyphs.regions.end()) continue;
        const Size glyphSize = glyph->second.size();
        glyphs_.push_back({glyph->second, x});
        extent = {x + glyphSize.width, std::max(extent.height, glyphSize.height)};
        x = extent.width + font_.spacing;
    }
    setSize(extent);
}

void Label::draw(Renderer& renderer, const Affine& transform, const Tint& tint) {
    if (!texture_) return;
    for (const Glyph& glyph : glyphs_) {
        const Vec2 shift{glyph.x - glyph.region.left, -glyph.region.bottom};
        renderer.drawPicture(*texture_, glyph.region, transform * Affine::translation(shift), tint);
    }
}

}  // namespace engine
