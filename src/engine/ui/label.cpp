/*
 * Lays out one line of text as a row of atlas regions and draws them from a single texture. Fonts
 * are loaded on first use and shared through a map, and each label keeps a reference to its own.
 * Setting the text does all the matching and measuring, so drawing only walks the finished list.
 */
#include "engine/ui/label.h"

#include "engine/base/per_run.h"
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
    /// The length in bytes of its longest glyph's text.
    size_t longest = 0;
};

/// A font may draw a cluster or a whole word as one glyph, for the scripts whose letters join or stack, so the longest
/// glyph that the text begins with wins. A character the font lacks shows as "?".
Label::Match Label::glyphAt(const Font& font, std::string_view text) {
    const auto& regions = font.glyphs.regions;
    for (size_t length = std::min(text.size(), font.longest); length > 0; --length) {
        const auto glyph = regions.find(std::string(text.substr(0, length)));
        if (glyph != regions.end()) return {&glyph->second, length, true};
    }
    const auto unknown = regions.find("?");
    // The length covers one whole character even when there is no "?" to show, so the caller gets
    // past it.
    return {unknown == regions.end() ? nullptr : &unknown->second, firstCharacterLength(text), false};
}

const Label::Font& Label::fontAt(const std::string& path) {
    static PerRun<std::map<std::string, Font>> fonts;
    // A map never moves its entries, so references that labels hold stay valid as more fonts load.
    // A font that fails to load stays in the map without glyphs and is not read again for the next
    // label.
    const auto [entry, isNew] = fonts->try_emplace(path);
    Font& font = entry->second;
    if (isNew) {
        readJsonAsset(path, [&](const Json& json) { font = {Atlas(json), json.at("spacing"), json.at("spaceWidth")}; });
        for (const auto& [text, region] : font.glyphs.regions) font.longest = std::max(font.longest, text.size());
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
    missing_ = 0;
    Size extent;
    float x = 0;
    for (std::string_view rest = text_; !rest.empty();) {
        // Spaces are taken before any lookup, so a glyph whose text begins with a space is never
        // matched.
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
            x += font_.spaceWidth;
            continue;
        }
        const auto [glyph, length, known] = glyphAt(font_, rest);
        rest.remove_prefix(length);
        missing_ += known ? 0 : 1;
        if (!glyph) continue;
        glyphs_.push_back({*glyph, x});
        // The width ends at the last glyph's right edge, without spacing or trailing spaces.
        // Glyphs 10 and 8 wide with a spacing of 2 start at 0 and 12, and the extent is 20.
        extent = {x + glyph->size().width, std::max(extent.height, glyph->size().height)};
        x = extent.width + font_.spacing;
    }
    setSize(extent);
}

void Label::draw(Renderer& renderer, const Affine& transform, const Tint& tint) {
    if (!texture_) return;
    for (const Glyph& glyph : glyphs_) {
        // Takes the region's corner in the atlas to (x, 0): for a corner at (40, 16) and an x of
        // 12, the shift is (-28, -16).
        const Vec2 shift{glyph.x - glyph.region.left, -glyph.region.bottom};
        renderer.drawPicture(*texture_, glyph.region, transform * Affine::translation(shift), tint);
    }
}

}  // namespace engine
