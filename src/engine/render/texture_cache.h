#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

/// Loads each picture once, and keeps a few megabytes of those that have fallen out of use.
class TextureCache {
public:
    /// Null, after a report, if the picture is missing or damaged.
    Ref<Texture> get(const std::string& path);
    /// Frees the textures that nothing else holds.
    void purge();

private:
    size_t unusedBytes() const;

    std::unordered_map<std::string, Ref<Texture>> loaded_;
};

TextureCache& textures();

}  // namespace engine
