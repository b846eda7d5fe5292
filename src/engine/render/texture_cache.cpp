#include "engine/render/texture_cache.h"

namespace engine {

Ref<Texture> TextureCache::get(const std::string& path) {
    const auto [entry, isNew] = loaded_.try_emplace(path);
    if (isNew) {
        if (const std::optional<Image> image = Image::load(path)) entry->second = Texture::trimmedFrom(*image);
    }
    return entry->second;
}

void TextureCache::purge() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
