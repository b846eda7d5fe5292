#pragma once

#include "engine/base/geometry.h"

namespace engine {

/// The finger, in window points from the bottom-left corner.
struct Touch {
    Vec2 location;
};

/// Listeners with a negative priority are asked first, lowest first; those with this one follow, front to back.
inline constexpr int kSceneGraphPriority = 0;

enum class Key { Back = 6 };

}  // namespace engine
