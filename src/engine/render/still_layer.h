#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/device_quad.h"

struct SDL_Renderer;

namespace engine {

/// The window as a still layer finds it, before the first batch of a frame.
struct Canvas {
    SDL_Renderer* device = nullptr;
    int width = 0;
    int height = 0;
    /// What the batch is drawn within, in pixels.
    PixelRect clip;
    /// What the window was cleared to.
    Pixel cleared;
    /// Sends quads to the target in use.
    std::function<void(std::vector<DeviceQuad>&)> draw;
};

/// Of the window's first batch in a frame, the run of quads drawn alike in the frame before that costs most to draw.
/// It is drawn once into a picture of the window's size, and copied pixel for pixel as long as the batches hold it
/// unchanged. On software OpenGL a still scenery of many blended, scaled pictures costs a frame far more than one copy.
class StillLayer {
public:
    /// Puts the copy in place of the run in the batch, first drawing the run into the picture if it has changed.
    void standIn(std::vector<DeviceQuad>& batch, const Canvas& canvas);

    /// How many of the batch's quads the copy stands for; none while there is no copy.
    size_t quadsShown() const { return shown_.size(); }

private:
    struct Run {
        size_t first = 0;
        size_t count = 0;
        /// Drawing its quads, less drawing the copy, in pixels blended.
        float saving = 0;
    };

    Run shownIn(const std::vector<DeviceQuad>& batch) const;
    Run costliestStillRun(const std::vector<DeviceQuad>& batch, const PixelRect& clip) const;
    bool draw(const std::vector<DeviceQuad>& batch, const Run& run, const Canvas& canvas);
    std::vector<DeviceQuad> copy() const;

    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture_{nullptr, nullptr};
    int width_ = 0;
    int height_ = 0;
    PixelRect clip_;
    /// The quads that the picture shows; none when it is out of date.
    std::vector<DeviceQuad> shown_;
    /// Whether they began the batch. They were then drawn over the cleared window, and the copy replaces it whole.
    bool atFront_ = false;
    /// Where the picture holds paint, in strips of cells.
    std::vector<PixelRect> painted_;
    /// Of each quad in the batch before, a digest, sorted.
    std::vector<std::uint64_t> before_;
    int framesUnused_ = 0;
};

}  // namespace engine
