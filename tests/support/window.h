#pragma once

#include <SDL.h>

#include "engine/platform/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace game {

/// Draws a frame into the window, as the frame loop does, and answers what the window holds before it is shown.
inline engine::Image drawnInWindow() {
    using namespace engine;
    renderer().drawFrame([] { director().draw(); });
    const Size size = windowSize();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer().device().get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                         image.width() * 4);
    return image;
}

/// How many pixels differ in colour by more than a step of rounding.
inline int differentPixels(const engine::Image& a, const engine::Image& b) {
    int different = 0;
    for (size_t i = 0; i < std::min(a.pixels().size(), b.pixels().size()); ++i) {
        const engine::Pixel p = a.pixels()[i];
        const engine::Pixel q = b.pixels()[i];
        different += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 1;
    }
    return different;
}

}  // namespace game
