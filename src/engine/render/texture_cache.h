#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/workers.h"
#include "engine/render/texture.h"

namespace engine {

/// Loads each picture once, and keeps a few megabytes of those that have fallen out of use. The baker's pictures are
/// unpacked and made ready on other threads while the scene that asks for them is built; the rest happens as each is
/// ready, and before the next frame is drawn.
class TextureCache {
public:
    TextureCache();

    /// Null, after a report, if the picture is missing or cannot be read; empty, after a report when it is finished,
    /// if it is damaged.
    Ref<Texture> get(const std::string& path);
    /// Finishes every picture that is still being made ready, waiting for each.
    void finishAll();
    /// Frees the textures that nothing else holds.
    void purge();

    /// How many times larger than the window's own scale a picture loaded from now on may be drawn. A scene that
    /// zooms in says so before it loads anything; it is 1 otherwise.
    void setLargestZoom(float zoom) { zoom_ = zoom; }
    /// After the window has grown, loads again, in place, each picture kept at half size that it would now show
    /// blurred. Costs nothing if it has not.
    void refit();

private:
    /// Finishes what is ready, and then waits for the oldest until the pictures still pending hold at most that much.
    void finishPending(size_t mostLeft);
    size_t unusedBytes() const;
    /// The most of the window's pixels that a design unit of a picture loaded now may cover.
    float shownDensity() const;
    /// Whether a picture loaded before would now show blurred.
    static bool isTooCoarse(const Ref<Texture>& texture, float shownDensity);

    std::unordered_map<std::string, Ref<Texture>> loaded_;
    struct Pending {
        Ref<Texture> texture;
        /// Its picture's, as it is unpacked.
        size_t bytes;
    };
    /// Those of them still being made ready, in the order asked for.
    std::vector<Pending> pending_;
    size_t pendingBytes_ = 0;
    float zoom_ = 1;
    /// The window's scale at the last refit.
    float lastScale_ = 0;
    /// Last, so that they stop before what they use goes.
    Workers workers_;
};

TextureCache& textures();

}  // namespace engine
