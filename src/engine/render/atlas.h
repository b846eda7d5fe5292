#pragma once

#include <map>
#include <string>

#include "engine/base/geometry.h"
#include "engine/storage/json_fwd.h"

namespace engine {

/// Named parts of one picture: the limbs of a skeleton or the glyphs of a font.
struct Atlas {
    Atlas() = default;
    explicit Atlas(const Json& json);

    std::string picture;
    /// In the picture's design units.
    std::map<std::string, Rect> regions;
};

}  // namespace engine
