#include "engine/render/texture.h"

#include <SDL.h>

#include <bit>
#include <cstring>
#include <span>

#include "engine/base/errors.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Multiplies each colour by its alpha, and answers whether every pixel was opaque. Red and blue share one product.
bool premultiply(std::span<std::uint32_t> pixels) {
    static_assert(std::endian::native == std::endian::little);
    // Neither loop branches, so that the compiler can do several pixels at once.
    std::uint32_t common = ~0u;
    for (const std::uint32_t pixel : pixels) common &= pixel;
    if (common >> 24 == 255) return true;

    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const auto scaled = [alpha](std::uint32_t pair) {
            const std::uint32_t product = (pair & 0xff00ff) * alpha + 0x800080;
            return (product + (product >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
        };
        pixel = alpha << 24 | (scaled(pixel >> 8) & 0xff) << 8 | scaled(pixel);
    }
    return false;
}

/// The box around all that is not clear, with one clear pixel to spare so that edges stay soft.
PixelRect paintedArea(const Image& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* row = &image.at(0, y);
        int first = 0;
        int last = image.width() - 1;
        while (first <= last && row[first].a == 0) ++first;
        if (first > last) continue;
        while (row[last].a == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, image.width()) - left, std::min(bottom + 2, image.height()) - top};
}

}  // namespace

Texture::Texture(Size size, const Rect& storedArea, int width, int height, int access)
    : device_(renderer().device()), size_(size) {
    if (width <= 0 || height <= 0) return;
    handle_ = SDL_CreateTexture(device_.lock().get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!handle_) {
        reportError(std::string("cannot make a texture: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    storedArea_ = storedArea;
    bytes_ = sizeof(Pixel) * width * height;
}

Texture::~Texture() {
    // A renderer that has closed took its textures with it.
    if (handle_ && !device_.expired()) SDL_DestroyTexture(handle_);
}

Ref<Texture> Texture::fromImage(const Image& image) {
    Ref<Texture> texture(new Texture(image.size(), Rect::from({}, image.size()), image.width(), image.height(),
                                     SDL_TEXTUREACCESS_STATIC));
    texture->update(image, {0, 0, image.width(), image.height()});
    return texture;
}

Ref<Texture> Texture::trimmedFrom(const Image& image) {
    const PixelRect kept = paintedArea(image);
    const auto across = [&](int x) {
        return image.size().width * static_cast<float>(x) / static_cast<float>(image.width());
    };
    const auto up = [&](int row) {
        return image.size().height * static_cast<float>(image.height() - row) / static_cast<float>(image.height());
    };
    const Rect area{across(kept.x), up(kept.y + kept.height), across(kept.x + kept.width), up(kept.y)};
    Ref<Texture> texture(new Texture(image.size(), area, kept.width, kept.height, SDL_TEXTUREACCESS_STATIC));
    texture->opaque_ = texture->upload(image, kept, 0, 0);
    return texture;
}

Ref<Texture> Texture::target(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return Ref<Texture>(new Texture(size, Rect::from({}, size), width, height, SDL_TEXTUREACCESS_TARGET));
}

void Texture::update(const Image& image, const PixelRect& changed) {
    upload(image, changed, changed.x, changed.y);
}

bool Texture::upload(const Image& image, const PixelRect& source, int x, int y) {
    if (!handle_ || source.width <= 0 || source.height <= 0) return false;

    // In bands, so that a large picture is never held a second time.
    constexpr int kBandRows = 64;
    const auto width = static_cast<size_t>(source.width);
    std::vector<std::uint32_t> band(width * std::min(kBandRows, source.height));
    bool opaque = true;
    for (int done = 0; done < source.height; done += kBandRows) {
        const SDL_Rect place{x, y + done, source.width, std::min(kBandRows, source.height - done)};
        for (int row = 0; row < place.h; ++row) {
            std::memcpy(&band[width * row], &image.at(source.x, source.y + done + row), width * sizeof(Pixel));
        }
        opaque &= premultiply({band.data(), width * place.h});
        SDL_UpdateTexture(handle_, &place, band.data(), source.width * 4);
    }
    return opaque;
}

}  // namespace engine
