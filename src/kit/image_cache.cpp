/*
 * Keeps pictures in a list by file name; list elements never move, so a reference from `get` stays
 * good through later loads, until `forget`.
 */
#include "kit/image_cache.h"

namespace game {

Image& ImageCache::get(const std::string& file) {
    if (Image* loaded = find(file)) return *loaded;
    // A failed load is stored too, and not retried.
    icons_.push_back({file, Image::load(file).value_or(Image())});
    return icons_.back().image;
}

Image* ImageCache::find(const std::string& file) {
    const auto icon = std::ranges::find(icons_, file, &DrawImageIcon::file);
    return icon == icons_.end() ? nullptr : &icon->image;
}

void ImageCache::forget(const std::string& file) {
    icons_.remove_if([&](const DrawImageIcon& icon) { return icon.file == file; });
}

}  // namespace game
