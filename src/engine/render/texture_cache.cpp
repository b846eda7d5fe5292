#include "engine/render/texture_cache.h"

#include "engine/render/renderer.h"

namespace engine {

Ref<Texture> TextureCache::get(const std::string& path) {
    const float shown = shownDensity();
    // One kept at half size for the last scene may be too coarse for one that zooms in; that scene loads its own.
    if (const auto known = loaded_.find(path); known != loaded_.end() && !isTooCoarse(known->second, shown))
        return known->second;

    // A child who tries on every hair style would otherwise keep them all in memory; a few megabytes spare a reload
    // when she goes back to the last one or two.
    constexpr size_t kMostUnusedBytes = 4 << 20;
    if (unusedBytes() > kMostUnusedBytes) purge();
    const std::optional<Image> image = Image::load(path);
    return loaded_[path] = image ? Texture::trimmedFrom(*image, shown) : nullptr;
}

void TextureCache::refit() {
    // What was loaded since the window last shrank suits only the smaller window.
    const float scale = renderer().largestPixelsPerUnit();
    const bool grown = scale > lastScale_;
    lastScale_ = scale;
    if (!grown) return;
    const float shown = shownDensity();
    for (const auto& [path, texture] : loaded_) {
        if (!isTooCoarse(texture, shown)) continue;
        if (const std::optional<Image> image = Image::load(path))
            texture->swapPictures(*Texture::trimmedFrom(*image, shown));
    }
}

float TextureCache::shownDensity() const {
    return renderer().largestPixelsPerUnit() * zoom_;
}

bool TextureCache::isTooCoarse(const Ref<Texture>& texture, float shownDensity) {
    return texture && texture->isHalved() && texture->density() < shownDensity;
}

size_t TextureCache::unusedBytes() const {
    size_t bytes = 0;
    for (const auto& [path, texture] : loaded_) bytes += texture.use_count() == 1 ? texture->bytes() : 0;
    return bytes;
}

void TextureCache::purge() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
