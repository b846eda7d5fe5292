/*
 * Does the geometry of quads in the target's pixels, chiefly to avoid painting background that
 * will be hidden: cover() finds the boxes that hide it, and part() rebuilds it around the largest.
 * As y runs down, a box's bottom is its smaller y.
 */
#include "engine/render/device_quad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

Rect DeviceQuad::cover() const {
    const Vec2 a = corners[0].position;
    const Vec2 b = corners[2].position;
    if (!opaque || corners[1].position != Vec2{b.x, a.y}) return {};
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

DeviceQuad DeviceQuad::part(const Rect& box) const {
    const DeviceVertex& a = corners[0];
    const DeviceVertex& b = corners[2];
    const auto at = [&](float x, float y) {
        // Texture coordinates follow position: in a quad from x 0 to 200 with u from 0 to 1, x 50
        // gets u 0.25. The quad must have width and height, since both are divisors.
        const Vec2 uv{std::lerp(a.uv.x, b.uv.x, (x - a.position.x) / (b.position.x - a.position.x)),
                      std::lerp(a.uv.y, b.uv.y, (y - a.position.y) / (b.position.y - a.position.y))};
        return DeviceVertex{{x, y}, a.color, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}};
    };
    return {texture,
            content,
            opaque,
            {at(box.left, box.bottom), at(box.right, box.bottom), at(box.right, box.top), at(box.left, box.top)}};
}

Rect DeviceQuad::bounds() const {
    const auto across = [](const DeviceVertex& corner) { return corner.position.x; };
    const auto down = [](const DeviceVertex& corner) { return corner.position.y; };
    const auto [left, right] = std::ranges::minmax(corners, {}, across);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, down);
    return {left.position.x, top.position.y, right.position.x, bottom.position.y};
}

void spareHiddenBackground(std::vector<DeviceQuad>& quads) {
    if (quads.empty()) return;
    // A copy, since the front quad is overwritten before the other pieces are cut.
    const DeviceQuad background = quads.front();
    const Rect whole = background.cover();
    Rect hole;
    for (size_t i = 1; i < quads.size(); ++i)
        hole = std::ranges::max(hole, quads[i].cover().intersection(whole), {}, areaOf);
    if (hole.isEmpty()) return;

    quads.front() = background.part({whole.left, whole.bottom, whole.right, hole.bottom});
    // With a whole of 0 to 100 both ways and a hole of x 20 to 60, y 30 to 70, the front keeps y 0
    // to 30; these add y 70 to 100, then x 0 to 20 and 60 to 100 beside the hole.
    quads.insert(quads.begin(), {background.part({whole.left, hole.top, whole.right, whole.top}),
                                 background.part({whole.left, hole.bottom, hole.left, hole.top}),
                                 background.part({hole.right, hole.bottom, whole.right, hole.top})});
}

void setDrawTarget(SDL_Renderer* device, SDL_Texture* target, const PixelRect& clip) {
    if (SDL_GetRenderTarget(device) != target) SDL_SetRenderTarget(device, target);
    const SDL_Rect pixels{clip.x, clip.y, clip.width, clip.height};
    // The clip belongs to the current target, so it is set after the switch.
    SDL_RenderSetClipRect(device, &pixels);
}

}  // namespace engine
