/*
 * Holds a cairo surface to draw on and turns it into a PNG whose rows can be unpacked strip by
 * strip. The constructor settles the size in pixels, which the other methods read back from the
 * surface. In png, libpng writes the header and the text, while packedRows filters and packs the
 * rows itself and supplies the table of strips and the stream, which png then writes as finished
 * chunks.
 */
#include "bake/canvas.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

constexpr png_byte kNoFilter = 0;
constexpr png_byte kUpFilter = 2;
/// The game's own chunk: the number of rows in a strip, and the number of packed bytes in each.
constexpr char kStripChunk[] = "stRP";

// Gives the low 32 bits, highest byte first, as PNG and zlib store numbers: 63 becomes 0, 0, 0,
// 63.
std::string bigEndian(size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

}  // namespace

Canvas::Canvas(double width, double height, double density) : width_(width), height_(height) {
    constexpr double kMostPixels = 8192;
    const auto pixels = [density](double units) {
        // Written as a negation so that not-a-number is refused along with zero, negative and too
        // large sides.
        if (!(units * density > 0 && units * density <= kMostPixels)) {
            throw std::runtime_error("a side of " + std::to_string(std::lround(units * density)) + " pixels");
        }
        // A part of a pixel counts as a whole one, but the small allowance keeps a rounding error
        // from adding a pixel: 60.0000001 stays 60, while 60.1 becomes 61.
        return static_cast<int>(std::ceil(units * density - 1e-6));
    };
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(width), pixels(height));
    context_.reset(cairo_create(surface), cairo_destroy);
    // The context has its own reference to the surface, so this gives up the one from its
    // creation. Copies of a Canvas share the context and therefore draw on the same pixels.
    cairo_surface_destroy(surface);
}

const uint32_t* Canvas::row(int y) const {
    // Cairo may hold drawing back until it is flushed, so this comes before the memory is read.
    // With four bytes a pixel the rows have no padding, and y times the width finds the row.
    cairo_surface_flush(surface());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface())) +
           static_cast<size_t>(y) * pixelWidth();
}

std::optional<Box> Canvas::paintedPixels() const {
    constexpr uint32_t kFaintest = 2;
    const int width = pixelWidth();
    // A right edge still at -1 after the loop means that no pixel reached the faintest alpha that
    // counts.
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
    // Both edges belong to the box, hence the 1: columns 3 to 5 are 3 wide. Adding 0.0 makes a
    // double, since braces do not accept an int here.
    return Box{left + 0.0, top + 0.0, right - left + 1.0, bottom - top + 1.0};
}

std::string Canvas::png() const {
    std::string bytes;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    const auto append = [](png_structp self, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), length);
    };
    // The empty flush function is needed: given null, libpng would use its own, which takes the
    // pointer for a FILE.
    png_set_write_fn(writer, &bytes, append, [](png_structp) {});
    png_set_IHDR(writer, info, pixelWidth(), pixelHeight(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    std::string key = "DesignSize";
    // For 30 by 30 units the text is "30.000000 30.000000 ", whatever the density.
    std::string size = std::to_string(width_) + " " + std::to_string(height_) + " ";
    png_text note{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = size.data()};
    png_set_text(writer, info, &note, 1);
    png_write_info(writer, info);

    const auto [table, stream] = packedRows();
    // The small first letter of the chunk's name marks it as one that a decoder may skip if it
    // does not know it. It goes before the rows, so a reader has the table by the time they come.
    png_write_chunk(writer, reinterpret_cast<png_const_bytep>(kStripChunk),
                    reinterpret_cast<png_const_bytep>(table.data()), table.size());
    png_write_chunk(writer, reinterpret_cast<png_const_bytep>("IDAT"), reinterpret_cast<png_const_bytep>(stream.data()),
                    stream.size());
    // Written by hand like the rows: png_write_end would complain that libpng has written no image
    // data.
    png_write_chunk(writer, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    png_destroy_write_struct(&writer, &info);
    return bytes;
}

std::pair<std::string, std::string> Canvas::packedRows() const {
    const int width = pixelWidth();
    const int height = pixelHeight();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // At most eight strips, none of less than 128 KiB unpacked.
    constexpr int kMostStrips = 8;
    constexpr size_t kLeastStripBytes = 1 << 17;
    // A picture of 600 by 500 has 2400 bytes a row: eight strips need 63 rows each, 128 KiB needs
    // 55, so 63 it is and the last strip gets 59. One of 60 by 60 would need 547 rows and stays in
    // one strip.
    const int stripRows = std::max((height + kMostStrips - 1) / kMostStrips,
                                   static_cast<int>((kLeastStripBytes + rowBytes - 1) / rowBytes));

    // Straight colours, each row as its difference from the one above (the filter quickest to undo), but the first
    // row of a strip as it is, so that no strip needs another.
    std::vector<png_byte> rows(height * (rowBytes + 1));
    std::vector<png_byte> above(rowBytes);
    for (int y = 0; y < height; ++y) {
        const uint32_t* pixel = row(y);
        png_byte* out = &rows[y * (rowBytes + 1)];
        const bool alone = y % stripRows == 0;
        *out++ = alone ? kNoFilter : kUpFilter;
        for (size_t x = 0; x < rowBytes; x += 4, ++pixel) {
            const uint32_t alpha = *pixel >> 24;
            size_t channel = x;
            // Cairo keeps alpha in the top byte, then red, green and blue; PNG wants red, green,
            // blue, alpha.
            for (const int shift : {16, 8, 0, 24}) {
                const uint32_t value = *pixel >> shift & 255;
                // Cairo's colours are already multiplied by alpha, PNG's are not. With alpha 128 a
                // stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 is left out because it
                // would divide by zero.
                const auto straight = static_cast<png_byte>(shift == 24 || alpha == 0 || alpha == 255
                                                                ? value
                                                                : std::min(255u, (value * 255 + alpha / 2) / alpha));
                // The difference wraps at 256: 10 below 250 is stored as 16, and 250 + 16 gives 10
                // again. What is kept for the next row is the colour itself, not the difference.
                out[channel] = alone ? straight : static_cast<png_byte>(straight - above[channel]);
                above[channel++] = straight;
            }
        }
    }

    // Each strip but the last ends with a full flush: on a whole byte, and with nothing after it looking back.
    std::string table = bigEndian(stripRows);
    std::string stream = "\x78\x01";
    z_stream zip{};
    constexpr int kLevel = 4;
    constexpr int kWindowBits = 15;
    constexpr int kMemoryLevel = 8;
    // The negative window size asks for bare deflate data, so the header before the strips and the
    // checksum after them are added here.
    if (deflateInit2(&zip, kLevel, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot pack a picture");
    for (int first = 0; first < height; first += stripRows) {
        const size_t begin = first * (rowBytes + 1);
        const size_t end = std::min(first + stripRows, height) * (rowBytes + 1);
        const bool last = first + stripRows >= height;
        const size_t before = stream.size();
        // deflateBound reckons with a stream finished in one go, and the 16 bytes leave room for
        // the flush marker. An output filled to the brim may be cut short and counts as a failure
        // below.
        std::string packed(deflateBound(&zip, end - begin) + 16, '\0');
        zip.next_in = &rows[begin];
        zip.avail_in = static_cast<uInt>(end - begin);
        zip.next_out = reinterpret_cast<Bytef*>(packed.data());
        zip.avail_out = static_cast<uInt>(packed.size());
        const int result = deflate(&zip, last ? Z_FINISH : Z_FULL_FLUSH);
        if (zip.avail_out == 0 || result != (last ? Z_STREAM_END : Z_OK)) {
            deflateEnd(&zip);
            throw std::runtime_error("cannot pack a picture");
        }
        stream.append(packed.data(), packed.size() - zip.avail_out);
        // The table holds lengths, not offsets. The two header bytes belong to no strip, so the
        // first one starts at byte 2 of the stream.
        table += bigEndian(stream.size() - before);
    }
    deflateEnd(&zip);
    // The checksum covers the unpacked rows of the whole picture, with their filter bytes, as a
    // zlib stream requires.
    stream += bigEndian(adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size())));
    return {table, stream};
}

}  // namespace bake
