#pragma once

#include <list>

#include "engine/render/image.h"
#include "frame/prelude.h"

namespace game {

struct DrawImageIcon {
    std::string file;
    Image image;
};

/// Pictures in memory that keep whatever is painted on them, from scene to scene.
class ImageCache {
public:
    /// Loads the picture the first time. One that cannot be loaded has no pixels.
    Image& get(const std::string& file);
    /// Null if it has not been loaded.
    Image* find(const std::string& file);
    /// The next `get` loads the picture afresh.
    void forget(const std::string& file);

private:
    std::list<DrawImageIcon> icons_;
};

/// A pixel in a sprite's own space, one unit to a pixel and y up: the top row is y = height, the bottom row y = 1.
/// Null outside the image.
inline Pixel* pixelOf(Image& image, int x, int y) {
    return x >= 0 && x < image.width() && y >= 1 && y <= image.height() ? &image.at(x, image.height() - y) : nullptr;
}

}  // namespace game
