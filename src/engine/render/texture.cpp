#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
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

/// In place, each pixel of the first half of the rows the mean of four of `pixels`, which are premultiplied and
/// `width` wide; the width and the number of rows are even.
void halve(std::span<std::uint32_t> pixels, int width) {
    const auto rows = static_cast<int>(pixels.size()) / width;
    std::uint32_t* out = pixels.data();
    for (int row = 0; row < rows; row += 2) {
        const std::uint32_t* upper = &pixels[static_cast<size_t>(row) * width];
        const std::uint32_t* lower = upper + width;
        for (int x = 0; x < width; x += 2) {
            // Two channels at a time: the sum of four bytes fits in the eight bits between them. Every pixel read
            // lies at or beyond the one written.
            const auto mean = [&](int shift) {
                const auto pair = [shift](std::uint32_t pixel) { return pixel >> shift & 0xff00ff; };
                const std::uint32_t sum =
                    pair(upper[x]) + pair(upper[x + 1]) + pair(lower[x]) + pair(lower[x + 1]) + 0x20002;
                return (sum >> 2 & 0xff00ff) << shift;
            };
            *out++ = mean(0) | mean(8);
        }
    }
}

/// Grows the box by a pixel of the picture along each side of odd length, where there is one; answers whether both
/// sides are now even.
bool makeEven(PixelRect& box, int width, int height) {
    const auto grow = [](int& start, int& length, int whole) {
        if (length % 2 == 0) return true;
        if (start + length < whole) {
            ++length;
        } else if (start > 0) {
            --start;
            ++length;
        }
        return length % 2 == 0;
    };
    const bool across = grow(box.x, box.width, width);
    return grow(box.y, box.height, height) && across;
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
    pixelWidth_ = width;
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

Ref<Texture> Texture::trimmedFrom(const Image& image, float shownDensity) {
    PixelRect kept = paintedArea(image);
    const float density = static_cast<float>(image.width()) / image.size().width;
    // A small picture costs too little to sample to be worth it.
    constexpr int kLeastHalvedSide = 16;
    const bool halved = density >= 2 * shownDensity && std::min(kept.width, kept.height) >= kLeastHalvedSide &&
                        makeEven(kept, image.width(), image.height());
    const auto across = [&](int x) {
        return image.size().width * static_cast<float>(x) / static_cast<float>(image.width());
    };
    const auto up = [&](int row) {
        return image.size().height * static_cast<float>(image.height() - row) / static_cast<float>(image.height());
    };
    const Rect area{across(kept.x), up(kept.y + kept.height), across(kept.x + kept.width), up(kept.y)};
    const int divisor = halved ? 2 : 1;
    Ref<Texture> texture(
        new Texture(image.size(), area, kept.width / divisor, kept.height / divisor, SDL_TEXTUREACCESS_STATIC));
    texture->halved_ = halved && texture->handle_;
    texture->opaque_ = texture->upload(image, kept, 0, 0, halved);
    return texture;
}

Ref<Texture> Texture::target(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return Ref<Texture>(new Texture(size, Rect::from({}, size), width, height, SDL_TEXTUREACCESS_TARGET));
}

float Texture::density() const {
    const float width = storedArea_.size().width;
    return width > 0 ? static_cast<float>(pixelWidth_) / width : 0;
}

void Texture::swapPictures(Texture& other) {
    std::swap(device_, other.device_);
    std::swap(handle_, other.handle_);
    std::swap(size_, other.size_);
    std::swap(storedArea_, other.storedArea_);
    std::swap(bytes_, other.bytes_);
    std::swap(pixelWidth_, other.pixelWidth_);
    std::swap(opaque_, other.opaque_);
    std::swap(halved_, other.halved_);
}

void Texture::update(const Image& image, const PixelRect& changed) {
    upload(image, changed, changed.x, changed.y);
}

bool Texture::upload(const Image& image, const PixelRect& source, int x, int y, bool halved) {
    if (!handle_ || source.width <= 0 || source.height <= 0) return false;

    // In bands, so that a large picture is never held a second time; of an even number of rows, so that each pair of
    // a halved picture's rows falls in one band.
    constexpr int kBandRows = 64;
    const auto width = static_cast<size_t>(source.width);
    std::vector<std::uint32_t> band(width * std::min(kBandRows, source.height));
    bool opaque = true;
    for (int done = 0; done < source.height; done += kBandRows) {
        const SDL_Rect place{x, y + done, source.width, std::min(kBandRows, source.height - done)};
        for (int row = 0; row < place.h; ++row) {
            std::memcpy(&band[width * row], &image.at(source.x, source.y + done + row), width * sizeof(Pixel));
        }
        const std::span<std::uint32_t> pixels{band.data(), width * place.h};
        opaque &= premultiply(pixels);
        if (halved) {
            halve(pixels, source.width);
            const SDL_Rect half{place.x / 2, place.y / 2, place.w / 2, place.h / 2};
            SDL_UpdateTexture(handle_, &half, band.data(), half.w * 4);
        } else {
            SDL_UpdateTexture(handle_, &place, band.data(), source.width * 4);
        }
    }
    return opaque;
}

}  // namespace engine
