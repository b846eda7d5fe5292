#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// Writes an encoded picture to exactly this path. Reports a failure and answers false.
bool writePicture(const std::filesystem::path& path, const std::string& bytes);
/// Whether a picture written to the path is a JPEG, as ".jpg" or ".jpeg" says; otherwise it is a PNG.
bool isJpegPath(const std::filesystem::path& path);

/// One pixel with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r, g, b, a;

    constexpr bool operator==(const Pixel&) const = default;
};

/// A block of pixels; rows count from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
class Image {
public:
    Image() = default;
    /// Fully clear, one pixel to a design unit.
    Image(int width, int height);
    Image(int width, int height, Size size, std::vector<Pixel> pixels)
        : width_(width), height_(height), size_(size), pixels_(std::move(pixels)) {}

    /// Loads an asset. Reports the failure and answers nothing if it is missing or damaged.
    static std::optional<Image> load(const std::string& path);
    /// A file's picture, on any thread. Throws if it is damaged or no picture.
    static Image decode(const std::string& bytes);
    /// Writes a JPEG if the path ends in ".jpg" or ".jpeg", otherwise a PNG. Reports a failure and answers false.
    bool save(const std::filesystem::path& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The size in design units, which the baker notes in the file.
    Size size() const { return size_; }

    Pixel& at(int x, int row) { return pixels_[static_cast<size_t>(row) * width_ + x]; }
    const Pixel& at(int x, int row) const { return pixels_[static_cast<size_t>(row) * width_ + x]; }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    Size size_;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
