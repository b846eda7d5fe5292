#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A corner as the graphics card takes it: in the target's pixels, y down.
struct DeviceVertex {
    Vec2 position;
    /// Premultiplied.
    Pixel color;
    /// Across the stored texture, from 0 to 1.
    Vec2 uv;

    bool operator==(const DeviceVertex&) const = default;
};

/// A textured quad on its way to the graphics card.
struct DeviceQuad {
    SDL_Texture* texture = nullptr;
    /// What the texture held when the quad was drawn.
    std::uint64_t content = 0;
    /// Drawn over what lies behind it instead of blended with it.
    bool opaque = false;
    /// In order around the quad.
    std::array<DeviceVertex, 4> corners;

    bool operator==(const DeviceQuad&) const = default;

    /// The pixels that it hides completely; empty unless it is opaque and upright.
    Rect cover() const;
    /// Of an upright quad, the part within a box.
    DeviceQuad part(const Rect& box) const;
    /// The pixels around it, which cover it whatever its turn.
    Rect bounds() const;
};

/// Cuts a hole into the first quad where the largest opaque one in front of it would hide it anyway.
void spareHiddenBackground(std::vector<DeviceQuad>& quads);

/// Draws from now on into the target, or the window if it is null, within the clip in its pixels.
void setDrawTarget(SDL_Renderer* device, SDL_Texture* target, const PixelRect& clip);

/// The same pixels as a box, y down as they are.
inline Rect boxOf(const PixelRect& pixels) {
    return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.x + pixels.width),
            static_cast<float>(pixels.y + pixels.height)};
}

/// How many pixels the box holds, nothing if it is empty.
inline float areaOf(const Rect& box) {
    return box.isEmpty() ? 0 : box.size().width * box.size().height;
}

}  // namespace engine
