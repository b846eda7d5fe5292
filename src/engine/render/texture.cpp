#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <optional>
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

/// Each pixel of `out` the mean of four of the rows `upper` and `lower`, which are premultiplied and have twice its
/// even `width`.
void halve(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        // Two channels at a time: the sum of four bytes fits in the eight bits between them.
        const auto mean = [&](int shift) {
            const auto pair = [shift](std::uint32_t pixel) { return pixel >> shift & 0xff00ff; };
            const std::uint32_t sum =
                pair(upper[2 * x]) + pair(upper[2 * x + 1]) + pair(lower[2 * x]) + pair(lower[2 * x + 1]) + 0x20002;
            return (sum >> 2 & 0xff00ff) << shift;
        };
        out[x] = mean(0) | mean(8);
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

/// Which square cells of a picture hold paint, or lie so near it that smooth sampling would reach it, so that drawing
/// can leave out the others. Rows come in one by one, as the picture is made ready.
class PaintedCells {
public:
    /// For a box of `width` by `height` pixels, in cells of `cell` pixels, with `margin` pixels around the paint.
    PaintedCells(int width, int height, int cell, int margin)
        : width_(width),
          height_(height),
          cell_(cell),
          margin_(margin),
          columns_((width + cell - 1) / cell),
          rows_((height + cell - 1) / cell),
          painted_(static_cast<size_t>(columns_) * rows_) {}

    /// Row `y` of the box, counted from its top.
    void addRow(int y, const std::uint32_t* pixels) {
        const int firstRow = std::max(0, y - margin_) / cell_;
        const int lastRow = std::min(rows_ - 1, (y + margin_) / cell_);
        for (int column = 0; column < columns_; ++column) {
            const int from = std::max(0, column * cell_ - margin_);
            const int to = std::min(width_, (column + 1) * cell_ + margin_);
            std::uint32_t any = 0;
            for (int x = from; x < to; ++x) any |= pixels[x];
            if (any >> 24 == 0) continue;
            for (int row = firstRow; row <= lastRow; ++row) painted_[static_cast<size_t>(row) * columns_ + column] = 1;
        }
    }

    /// Rectangles that hold every painted cell and no other, in pixels of the box: each run of painted cells along a
    /// row, and the runs of the rows below it while they are the same. None if they would leave out less than an
    /// eighth of the box, which is not worth the quads.
    std::vector<PixelRect> partsWorthCutting() const {
        std::vector<PixelRect> parts;
        std::vector<std::pair<int, int>> open;
        size_t firstOpen = 0;
        for (int row = 0; row < rows_; ++row) {
            std::vector<std::pair<int, int>> runs;
            for (int column = 0; column < columns_; ++column) {
                if (!painted_[static_cast<size_t>(row) * columns_ + column]) continue;
                if (runs.empty() || runs.back().second != column) runs.emplace_back(column, column);
                runs.back().second = column + 1;
            }
            const int top = row * cell_;
            const int bottom = std::min(height_, top + cell_);
            if (runs == open) {
                for (size_t i = firstOpen; i < parts.size(); ++i) parts[i].height = bottom - parts[i].y;
                continue;
            }
            firstOpen = parts.size();
            for (const auto& [first, end] : runs) {
                const int left = first * cell_;
                parts.push_back({left, top, std::min(width_, end * cell_) - left, bottom - top});
            }
            open = std::move(runs);
        }
        const auto area = [](const PixelRect& box) { return static_cast<long>(box.width) * box.height; };
        long painted = 0;
        for (const PixelRect& part : parts) painted += area(part);
        if (painted * 8 > area({0, 0, width_, height_}) * 7) parts.clear();
        return parts;
    }

private:
    int width_;
    int height_;
    int cell_;
    int margin_;
    int columns_;
    int rows_;
    std::vector<char> painted_;
};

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

std::uint64_t Texture::newContent() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Ref<Texture> Texture::fromImage(const Image& image) {
    Ref<Texture> texture(new Texture(image.size(), Rect::from({}, image.size()), image.width(), image.height(),
                                     SDL_TEXTUREACCESS_STATIC));
    texture->update(image, {0, 0, image.width(), image.height()});
    return texture;
}

Ref<Texture> Texture::trimmedFrom(Image image, float shownDensity) {
    return fromPrepared(prepare(std::move(image), shownDensity));
}

PreparedPicture Texture::prepare(Image image, float shownDensity) {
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
    const auto designBox = [&](const PixelRect& box) {
        return Rect{across(box.x), up(box.y + box.height), across(box.x + box.width), up(box.y)};
    };
    const int divisor = halved ? 2 : 1;
    PreparedPicture picture{.size = image.size(),
                            .storedArea = designBox(kept),
                            .width = kept.width / divisor,
                            .height = kept.height / divisor,
                            .halved = halved};
    if (kept.width <= 0 || kept.height <= 0) return picture;

    // In cells of this many stored pixels, with this many around the paint. Each part costs a quad, and a picture
    // too small to leave much out is drawn whole.
    constexpr int kCell = 32;
    constexpr int kMargin = 2;
    constexpr int kLeastCut = 4 * kCell;
    std::optional<PaintedCells> cells;
    if (std::min(kept.width, kept.height) / divisor >= kLeastCut)
        cells.emplace(kept.width, kept.height, kCell * divisor, kMargin * divisor);

    // The stored rows are made ready in the picture's own memory, closed up at its start: each is written no further
    // on than where it is read from. They pass through rows of words, in which their colours are worked out.
    const auto width = static_cast<size_t>(kept.width);
    std::vector<Pixel>& pixels = image.pixels();
    std::vector<std::uint32_t> row(width);
    std::vector<std::uint32_t> rowAbove(width);
    std::vector<std::uint32_t> means(picture.width);
    bool opaque = true;
    for (int y = 0; y < kept.height; ++y) {
        std::memcpy(row.data(), &image.at(kept.x, kept.y + y), width * sizeof(Pixel));
        if (cells) cells->addRow(y, row.data());
        opaque &= premultiply(row);
        if (!halved) {
            std::memcpy(&pixels[width * y], row.data(), width * sizeof(Pixel));
        } else if (y % 2 == 1) {
            halve(rowAbove.data(), row.data(), means.data(), picture.width);
            std::memcpy(&pixels[means.size() * (y / 2)], means.data(), means.size() * sizeof(Pixel));
        } else {
            std::swap(row, rowAbove);
        }
    }
    picture.opaque = opaque;
    pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    picture.pixels = std::move(pixels);
    for (const PixelRect& part : cells ? cells->partsWorthCutting() : std::vector<PixelRect>())
        picture.paintedParts.push_back(designBox({kept.x + part.x, kept.y + part.y, part.width, part.height}));
    return picture;
}

Ref<Texture> Texture::later(Size size, std::future<PreparedPicture> picture, std::string name) {
    Ref<Texture> texture(new Texture(size, {}, 0, 0, SDL_TEXTUREACCESS_STATIC));
    texture->pending_ = std::make_unique<Pending>(Pending{std::move(picture), std::move(name)});
    return texture;
}

Ref<Texture> Texture::fromPrepared(const PreparedPicture& picture) {
    Ref<Texture> texture(
        new Texture(picture.size, picture.storedArea, picture.width, picture.height, SDL_TEXTUREACCESS_STATIC));
    if (!texture->handle_) return texture;
    SDL_UpdateTexture(texture->handle_, nullptr, picture.pixels.data(), picture.width * 4);
    texture->opaque_ = picture.opaque;
    texture->halved_ = picture.halved;
    texture->paintedParts_ = picture.paintedParts;
    return texture;
}

bool Texture::finishIfReady() {
    using namespace std::chrono_literals;
    if (pending_ && pending_->picture.wait_for(0s) == std::future_status::ready) finish();
    return !pending_;
}

void Texture::finish() {
    if (!pending_) return;
    const std::unique_ptr<Pending> pending = std::move(pending_);
    try {
        swapPictures(*fromPrepared(pending->picture.get()));
    } catch (const std::exception& error) {
        reportError(pending->name + ": " + error.what());
    }
}

Ref<Texture> Texture::target(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return Ref<Texture>(new Texture(size, Rect::from({}, size), width, height, SDL_TEXTUREACCESS_TARGET));
}

float Texture::density() const {
    const Texture& self = finished();
    const float width = self.storedArea_.size().width;
    return width > 0 ? static_cast<float>(self.pixelWidth_) / width : 0;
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
    std::swap(paintedParts_, other.paintedParts_);
    content_ = newContent();
    other.content_ = newContent();
}

void Texture::update(const Image& image, const PixelRect& changed) {
    if (!handle_ || changed.width <= 0 || changed.height <= 0) return;
    content_ = newContent();

    // In bands, so that a large picture is never held a second time.
    constexpr int kBandRows = 64;
    const auto width = static_cast<size_t>(changed.width);
    std::vector<std::uint32_t> band(width * std::min(kBandRows, changed.height));
    for (int done = 0; done < changed.height; done += kBandRows) {
        const SDL_Rect place{changed.x, changed.y + done, changed.width, std::min(kBandRows, changed.height - done)};
        for (int row = 0; row < place.h; ++row)
            std::memcpy(&band[width * row], &image.at(place.x, place.y + row), width * sizeof(Pixel));
        premultiply({band.data(), width * place.h});
        SDL_UpdateTexture(handle_, &place, band.data(), changed.width * 4);
    }
}

}  // namespace engine
