#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

/// Loads each picture once.
class TextureCache {
public:
    /// Null, after a report, if the picture is missing or damaged.
    Ref<Texture> get(const std::string& path);
    /// Frees the textures that nothing else holds.
    void purge();

private:
    std::unordered_map<std::string, Ref<Texture>> loaded_;
};

TextureCache& textures();

}  // namespace engine
