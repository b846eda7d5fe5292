#include "engine/render/texture_cache.h"

namespace engine {

Ref<Texture> TextureCache::get(const std::string& path) {
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;

    // A child who tries on every hair style would otherwise keep them all in memory; a few megabytes spare a reload
    // when she goes back to the last one or two.
    constexpr size_t kMostUnusedBytes = 4 << 20;
    if (unusedBytes() > kMostUnusedBytes) purge();
    const std::optional<Image> image = Image::load(path);
    return loaded_[path] = image ? Texture::trimmedFrom(*image) : nullptr;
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
