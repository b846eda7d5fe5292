#include "bake/canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bake {

Canvas::Canvas(double width, double height, double density) : width_(width), height_(height) {
    constexpr double kMostPixels = 8192;
    const auto pixels = [density](double units) {
        if (!(units * density > 0 && units * density <= kMostPixels)) {
            throw std::runtime_error("a side of " + std::to_string(std::lround(units * density)) + " pixels");
        }
        return static_cast<int>(std::ceil(units * density - 1e-6));
    };
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(width), pixels(height));
    context_.reset(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
}

const uint32_t* Canvas::row(int y) const {
    cairo_surface_flush(surface());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface())) +
           static_cast<size_t>(y) * pixelWidth();
}

std::optional<Box> Canvas::paintedPixels() const {
    constexpr uint32_t kFaintest = 2;
    const int width = pixelWidth();
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < pixelHeight(); ++y) {
        const uint32_t* pixels = row(y);
        for (int x = 0; x < width; ++x) {
            if (pixels[x] >> 24 < kFaintest) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (top < 0) top = y;
            bottom = y;
        }
    }
    if (right < 0) return std::nullopt;
    return Box{left + 0.0, top + 0.0, right - left + 1.0, bottom - top + 1.0};
}

std::string Canvas::png() const {
    std::string bytes;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    const auto append = [](png_structp self, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), length);
    };
    png_set_write_fn(writer, &bytes, append, [](png_structp) {});
    png_set_IHDR(writer, info, pixelWidth(), pixelHeight(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The filter that is quickest to undo: pictures are loaded while the player waits.
    png_set_filter(writer, 0, PNG_FILTER_UP);
    png_set_compression_level(writer, 4);

    std::string key = "DesignSize";
    std::string size = std::to_string(width_) + " " + std::to_string(height_) + " ";
    png_text note{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = size.data()};
    png_set_text(writer, info, &note, 1);
    png_write_info(writer, info);

    std::vector<png_byte> straight(static_cast<size_t>(pixelWidth()) * 4);
    for (int y = 0; y < pixelHeight(); ++y) {
        const uint32_t* pixel = row(y);
        for (auto out = straight.begin(); out != straight.end(); ++pixel) {
            const uint32_t alpha = *pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                const uint32_t value = *pixel >> shift & 255;
                *out++ = alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
            }
            *out++ = alpha;
        }
        png_write_row(writer, straight.data());
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return bytes;
}

}  // namespace bake
