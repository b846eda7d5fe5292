#pragma once

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace bake {

/// In a drawing's coordinates: y points down.
struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box united(const Box& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - top};
    }
    Point bottomLeft() const { return {x, y + height}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
};

/// Pixels to draw on, and the size in design units that they stand for.
class Canvas {
public:
    Canvas(double width, double height, double density);

    double width() const { return width_; }
    double height() const { return height_; }
    int pixelWidth() const { return cairo_image_surface_get_width(surface()); }
    int pixelHeight() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    /// The pixels that are not clear; nothing if all are.
    std::optional<Box> paintedPixels() const;
    /// A PNG file, with the design size in a text chunk for the engine to read, and its rows packed in strips that
    /// can be unpacked at once.
    std::string png() const;

private:
    /// The list of strips, and the packed rows.
    std::pair<std::string, std::string> packedRows() const;
    const uint32_t* row(int y) const;

    double width_;
    double height_;
    std::shared_ptr<cairo_t> context_;
};

}  // namespace bake
