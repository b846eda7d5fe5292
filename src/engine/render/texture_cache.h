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

    /// How many times larger than the window's own scale a picture loaded from now on may be drawn. A scene that
    /// zooms in says so before it loads anything; it is 1 otherwise.
    void setLargestZoom(float zoom) { zoom_ = zoom; }
    /// After the window has grown, loads again, in place, each picture kept at half size that it would now show
    /// blurred. Costs nothing if it has not.
    void refit();

private:
    size_t unusedBytes() const;
    /// The most of the window's pixels that a design unit of a picture loaded now may cover.
    float shownDensity() const;
    /// Whether a picture loaded before would now show blurred.
    static bool isTooCoarse(const Ref<Texture>& texture, float shownDensity);

    std::unordered_map<std::string, Ref<Texture>> loaded_;
    float zoom_ = 1;
    /// The window's scale at the last refit.
    float lastScale_ = 0;
};

TextureCache& textures();

}  // namespace engine
