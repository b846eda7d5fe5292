#include "engine/render/texture_cache.h"

#include <algorithm>
#include <thread>

#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

/// The main thread has its own share of a scene's build, and the graphics driver threads of its own.
unsigned workerCount() {
    constexpr unsigned kMostWorkers = 8;
    return std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
}

}  // namespace

TextureCache::TextureCache() : workers_(workerCount()) {}

Ref<Texture> TextureCache::get(const std::string& path) {
    const float shown = shownDensity();
    // One kept at half size for the last scene may be too coarse for one that zooms in; that scene loads its own.
    if (const auto known = loaded_.find(path); known != loaded_.end() && !isTooCoarse(known->second, shown))
        return known->second;

    // A child who tries on every hair style would otherwise keep them all in memory; a few megabytes spare a reload
    // when she goes back to the last one or two.
    constexpr size_t kMostUnusedBytes = 4 << 20;
    if (unusedBytes() > kMostUnusedBytes) purge();

    Ref<Texture>& texture = loaded_[path];
    texture = nullptr;
    files().read(path, [&](std::string& bytes) {
        const std::optional<PngShape> shape = bakedPngShape(bytes);
        if (!shape) {
            texture = Texture::trimmedFrom(Image::decode(bytes), shown);
            return;
        }
        // What is ready goes to the graphics card while the rest is asked for, and no more than this is unpacked
        // at once, so that little is held twice.
        constexpr size_t kMostPendingBytes = 8 << 20;
        const size_t bytesUnpacked =
            std::min(shape->width * shape->height, kMostPendingBytes / sizeof(Pixel)) * sizeof(Pixel);
        finishPending(kMostPendingBytes - bytesUnpacked);
        std::future<PreparedPicture> picture = workers_.submit(
            [bytes = std::move(bytes), shown] { return Texture::prepare(Image::decode(bytes), shown); });
        texture = Texture::later(shape->designSize, std::move(picture), path);
        pending_.push_back({texture, bytesUnpacked});
        pendingBytes_ += bytesUnpacked;
    });
    return texture;
}

void TextureCache::finishAll() {
    finishPending(0);
}

void TextureCache::finishPending(size_t mostLeft) {
    std::erase_if(pending_, [this](const Pending& pending) {
        if (!pending.texture->finishIfReady()) return false;
        pendingBytes_ -= pending.bytes;
        return true;
    });
    for (auto oldest = pending_.begin(); oldest != pending_.end() && pendingBytes_ > mostLeft;
         oldest = pending_.erase(oldest)) {
        oldest->texture->finish();
        pendingBytes_ -= oldest->bytes;
    }
}

void TextureCache::refit() {
    // What was loaded since the window last shrank suits only the smaller window.
    const float scale = renderer().largestPixelsPerUnit();
    const bool grown = scale > lastScale_;
    lastScale_ = scale;
    if (!grown) return;
    const float shown = shownDensity();
    for (const auto& [path, texture] : loaded_) {
        if (!isTooCoarse(texture, shown)) continue;
        if (std::optional<Image> image = Image::load(path))
            texture->swapPictures(*Texture::trimmedFrom(std::move(*image), shown));
    }
}

float TextureCache::shownDensity() const {
    return renderer().largestPixelsPerUnit() * zoom_;
}

bool TextureCache::isTooCoarse(const Ref<Texture>& texture, float shownDensity) {
    // One still being made ready was asked for at the density shown now.
    return texture && !texture->isPending() && texture->isHalved() && texture->density() < shownDensity;
}

size_t TextureCache::unusedBytes() const {
    size_t bytes = 0;
    for (const auto& [path, texture] : loaded_) bytes += texture.use_count() == 1 ? texture->bytes() : 0;
    return bytes;
}

void TextureCache::purge() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
