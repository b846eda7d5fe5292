#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

// PNG files of the one kind that the baker writes: 8-bit RGBA, each row stored as its difference from the row above.
// Pictures are loaded while the player waits, and a general decoder takes three times as long over them.

namespace engine {

/// Nothing for any other kind of file. Throws if it is of this kind but damaged.
std::optional<Image> decodeBakedPng(std::string_view file);
struct PngShape {
    Size designSize;
    size_t width = 0;
    size_t height = 0;
};
/// The sizes of a picture of this kind, read from its chunks alone; nothing for any other kind of file. Throws if its
/// chunks are cut short.
std::optional<PngShape> bakedPngShape(std::string_view file);

std::string encodePng(const Image& image);

/// Encodes a PNG a band of rows at a time, so that a photo need not hold up the frame in which it is kept.
class PngEncoder {
public:
    /// The image must stay as it is until the encoder is done with it.
    explicit PngEncoder(const Image& image);
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;
    ~PngEncoder();

    /// Encodes up to that many more rows.
    void encodeRows(int rows);
    /// Encodes what is left and answers the whole file, which is then the encoder's no longer.
    std::string finish();

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace engine
