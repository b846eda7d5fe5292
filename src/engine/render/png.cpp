#include "engine/render/png.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Byte = std::uint8_t;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kRgba8 = "\x08\x06\0\0\0"sv;
constexpr std::string_view kDesignSizeKey = "DesignSize\0"sv;
constexpr Byte kUpFilter = 2;
constexpr size_t kLongestSide = 16384;

size_t numberAt(std::string_view bytes, size_t offset) {
    size_t number = 0;
    for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<Byte>(byte);
    return number;
}

std::string fourBytes(size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string chunk(const std::string& type, const std::string& content) {
    const std::string body = type + content;
    return fourBytes(content.size()) + body + fourBytes(libdeflate_crc32(0, body.data(), body.size()));
}

struct Chunks {
    std::string_view header;
    std::string_view designSize;
    /// The baker's list of the strips of rows that it packed apart, if it did.
    std::string_view strips;
    std::string pixels;
};

Chunks readChunks(std::string_view rest) {
    constexpr size_t kFraming = 12;
    Chunks chunks;
    while (true) {
        const size_t length = numberAt(rest, 0);
        if (rest.size() < kFraming + length) throw std::runtime_error("the picture is cut short");
        const std::string_view type = rest.substr(4, 4);
        const std::string_view content = rest.substr(8, length);
        if (type == "IEND") return chunks;
        if (type == "IHDR") chunks.header = content;
        if (type == "IDAT") chunks.pixels += content;
        if (type == "stRP") chunks.strips = content;
        if (type == "tEXt" && content.starts_with(kDesignSizeKey))
            chunks.designSize = content.substr(kDesignSizeKey.size());
        rest.remove_prefix(kFraming + length);
    }
}

std::string pngFile(const Image& image, const std::string& packed) {
    return std::string(kSignature) +
           chunk("IHDR", fourBytes(image.width()) + fourBytes(image.height()) + std::string(kRgba8)) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

void addRow(Byte* __restrict row, const Byte* __restrict above, size_t length) {
    for (size_t i = 0; i < length; ++i) row[i] += above[i];
}

/// Runs `work` on each of `items` at once, each on a thread of its own but the first, which runs here, as does any
/// whose thread cannot be started. Returns when all are done.
template <class Item, class Work>
void runAtOnce(std::vector<Item>& items, const Work& work) {
    std::vector<std::jthread> helpers;
    helpers.reserve(items.size());
    for (size_t i = 1; i < items.size(); ++i) {
        try {
            helpers.emplace_back(work, std::ref(items[i]));
        } catch (const std::system_error&) {
            work(items[i]);
        }
    }
    if (!items.empty()) work(items.front());
}

/// Undoes the filters of `count` rows as they are stored, each `rowBytes` long after its filter's number; a first row
/// stored as its difference from the one above stands alone. Answers whether every filter was one that the baker uses.
bool undoFilters(Byte* rows, size_t rowBytes, size_t count) {
    const size_t stored = rowBytes + 1;
    for (size_t y = 0; y < count; ++y) {
        Byte* row = rows + y * stored;
        if (*row != kUpFilter && *row != 0) return false;
        if (*row == kUpFilter && y > 0) addRow(row + 1, row + 1 - stored, rowBytes);
    }
    return true;
}

using Inflater = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

Inflater newInflater() {
    return {libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
}

/// Unpacks into `rows`, and undoes the filters of, rows that the baker packed in strips apart as `table` lists them,
/// each strip on a thread of its own. Answers whether all of it was whole.
bool unpackStrips(std::string_view stream, std::string_view table, size_t rowBytes, size_t height, Byte* rows) {
    constexpr size_t kHeader = 2;
    constexpr size_t kChecksum = 4;
    const size_t stripRows = table.size() >= 4 ? numberAt(table, 0) : 0;
    if (stripRows == 0 || stream.size() < kHeader + kChecksum) return false;
    // The baker writes at most eight; a damaged list must not start thousands of threads.
    constexpr size_t kMostStrips = 16;
    const size_t count = (height + stripRows - 1) / stripRows;
    if (count > kMostStrips || table.size() != 4 * (count + 1)) return false;

    struct Strip {
        std::string_view packed;
        Byte* rows = nullptr;
        size_t count = 0;
        std::uint32_t checksum = 0;
        bool whole = false;
    };
    const size_t stored = rowBytes + 1;
    std::vector<Strip> strips(count);
    size_t offset = kHeader;
    for (size_t i = 0; i < count; ++i) {
        const size_t length = numberAt(table, 4 * (i + 1));
        if (length > stream.size() - kChecksum - offset) return false;
        strips[i] = {stream.substr(offset, length), rows + i * stripRows * stored,
                     std::min(stripRows, height - i * stripRows)};
        offset += length;
    }
    if (offset != stream.size() - kChecksum) return false;

    const auto unpack = [&](Strip& strip) {
        try {
            // Every strip but the last stops short of the final block that ends a stream; an empty one closes it.
            constexpr std::string_view kEmptyFinalBlock = "\x03\x00"sv;
            const std::string closed =
                std::string(strip.packed) + std::string(&strip == &strips.back() ? "" : kEmptyFinalBlock);
            const size_t size = strip.count * stored;
            const Inflater inflater = newInflater();
            strip.whole = inflater && libdeflate_deflate_decompress(inflater.get(), closed.data(), closed.size(),
                                                                    strip.rows, size, nullptr) == LIBDEFLATE_SUCCESS;
            if (!strip.whole) return;
            strip.checksum = libdeflate_adler32(1, strip.rows, size);
            strip.whole = undoFilters(strip.rows, rowBytes, strip.count);
        } catch (const std::bad_alloc&) {
            strip.whole = false;
        }
    };
    runAtOnce(strips, unpack);
    uLong checksum = adler32(0, nullptr, 0);
    for (const Strip& strip : strips) {
        if (!strip.whole) return false;
        checksum = adler32_combine(checksum, strip.checksum, static_cast<z_off_t>(strip.count * stored));
    }
    return checksum == numberAt(stream, stream.size() - kChecksum);
}

}  // namespace

std::optional<Image> decodeBakedPng(std::string_view file) {
    if (!file.starts_with(kSignature)) return std::nullopt;
    const Chunks chunks = readChunks(file.substr(kSignature.size()));
    if (chunks.designSize.empty() || chunks.header.size() != 8 + kRgba8.size() || !chunks.header.ends_with(kRgba8))
        return std::nullopt;

    const auto require = [](bool holds) {
        if (!holds) throw std::runtime_error("the picture is damaged");
    };
    const size_t width = numberAt(chunks.header, 0);
    const size_t height = numberAt(chunks.header, 4);
    Size size;
    std::istringstream(std::string(chunks.designSize)) >> size.width >> size.height;
    require(width <= kLongestSide && height <= kLongestSide && size.width > 0 && size.height > 0);

    // Each stored row has its filter's number before it. The rows are unpacked and unfiltered with those, and then
    // copied out without them; a buffer that need not be cleared first is quicker than closing them up in place.
    const size_t rowBytes = width * sizeof(Pixel);
    const std::unique_ptr<Byte[]> storedRows(new Byte[(rowBytes + 1) * height]);
    Byte* bytes = storedRows.get();
    if (chunks.strips.empty()) {
        const Inflater inflater = newInflater();
        require(inflater && libdeflate_zlib_decompress(inflater.get(), chunks.pixels.data(), chunks.pixels.size(),
                                                       bytes, (rowBytes + 1) * height, nullptr) == LIBDEFLATE_SUCCESS);
        if (!undoFilters(bytes, rowBytes, height)) return std::nullopt;
    } else {
        require(unpackStrips(chunks.pixels, chunks.strips, rowBytes, height, bytes));
    }
    std::vector<Pixel> pixels;
    pixels.reserve(width * height);
    for (size_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(bytes + y * (rowBytes + 1) + 1);
        pixels.insert(pixels.end(), row, row + width);
    }
    return Image(static_cast<int>(width), static_cast<int>(height), size, std::move(pixels));
}

namespace {

/// Packs bytes into a deflate stream, in steps, with zlib's quickest setting.
struct Packer {
    z_stream zip{};
    std::string packed;

    /// A raw stream has no header and no checksum, so that several can be joined.
    explicit Packer(bool raw) {
        constexpr int kQuickest = 1;
        constexpr int kWindowBits = 15;
        constexpr int kMemoryLevel = 8;
        if (deflateInit2(&zip, kQuickest, Z_DEFLATED, raw ? -kWindowBits : kWindowBits, kMemoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("cannot start a picture");
    }
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;
    ~Packer() { deflateEnd(&zip); }

    void pack(const Byte* bytes, size_t size, int flush) {
        constexpr size_t kStep = 1 << 16;
        zip.next_in = const_cast<Byte*>(bytes);
        zip.avail_in = static_cast<uInt>(size);
        int result = Z_OK;
        do {
            const size_t used = packed.size();
            packed.resize(used + kStep);
            zip.next_out = reinterpret_cast<Bytef*>(packed.data() + used);
            zip.avail_out = kStep;
            result = deflate(&zip, flush);
            packed.resize(used + kStep - zip.avail_out);
        } while (zip.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }
};

/// Row `y` of the image's bytes as the "up" filter stores it, less the row above it, into `out`.
void filterRow(const Byte* bytes, size_t rowBytes, int y, Byte* out) {
    const Byte* row = bytes + y * rowBytes;
    if (y > 0) {
        std::transform(row, row + rowBytes, row - rowBytes, out, std::minus<Byte>());
    } else {
        std::copy_n(row, rowBytes, out);
    }
}

}  // namespace

std::string encodePng(const Image& image) {
    const size_t rowBytes = image.width() * sizeof(Pixel);
    const auto* bytes = reinterpret_cast<const Byte*>(image.pixels().data());
    std::vector<Byte> rows((rowBytes + 1) * image.height(), kUpFilter);

    // A photo is saved in the frame of the tap, so it is filtered and packed in strips of rows at once, as many as
    // there are cores. Each strip but the last ends on a whole byte with an empty block, so that they join into the one
    // stream that a PNG holds; the checksum of the whole is worked out from theirs.
    struct Strip {
        int firstRow = 0;
        int endRow = 0;
        std::string packed;
        uLong checksum = 0;
        std::exception_ptr failure;
    };
    constexpr size_t kLeastStripBytes = 1 << 18;
    constexpr size_t kMostStrips = 16;
    const size_t count = std::clamp<size_t>(
        std::min<size_t>(std::thread::hardware_concurrency(), rows.size() / kLeastStripBytes), 1, kMostStrips);
    const int stripRows = static_cast<int>((image.height() + count - 1) / count);
    std::vector<Strip> strips(count);
    for (size_t i = 0; i < count; ++i) {
        strips[i].firstRow = std::min(static_cast<int>(i) * stripRows, image.height());
        strips[i].endRow = std::min(strips[i].firstRow + stripRows, image.height());
    }
    const auto packStrip = [&](Strip& strip) {
        try {
            for (int y = strip.firstRow; y < strip.endRow; ++y)
                filterRow(bytes, rowBytes, y, &rows[y * (rowBytes + 1) + 1]);
            const Byte* begin = &rows[strip.firstRow * (rowBytes + 1)];
            const size_t size = (strip.endRow - strip.firstRow) * (rowBytes + 1);
            Packer packer(true);
            packer.pack(begin, size, &strip == &strips.back() ? Z_FINISH : Z_SYNC_FLUSH);
            strip.packed = std::move(packer.packed);
            strip.checksum = adler32(adler32(0, nullptr, 0), begin, static_cast<uInt>(size));
        } catch (...) {
            strip.failure = std::current_exception();
        }
    };
    runAtOnce(strips, packStrip);

    constexpr std::string_view kZlibHeader = "\x78\x01";
    std::string stream(kZlibHeader);
    uLong checksum = adler32(0, nullptr, 0);
    for (const Strip& strip : strips) {
        if (strip.failure) std::rethrow_exception(strip.failure);
        stream += strip.packed;
        const auto size = static_cast<z_off_t>((strip.endRow - strip.firstRow) * (rowBytes + 1));
        checksum = adler32_combine(checksum, strip.checksum, size);
    }
    return pngFile(image, stream + fourBytes(checksum));
}

// zlib's stream can stop after any row and go on later.
struct PngEncoder::Stream {
    Packer packer{false};
    Image image;
    int nextRow = 0;
    std::vector<Byte> row;
};

PngEncoder::PngEncoder(Image image) : stream_(std::make_unique<Stream>()) {
    stream_->image = std::move(image);
    stream_->row.resize(stream_->image.width() * sizeof(Pixel) + 1, kUpFilter);
}

PngEncoder::~PngEncoder() = default;

void PngEncoder::encodeRows(int rows) {
    Stream& stream = *stream_;
    const Image& image = stream.image;
    const size_t rowBytes = image.width() * sizeof(Pixel);
    const auto* bytes = reinterpret_cast<const Byte*>(image.pixels().data());
    for (const int end = std::min(stream.nextRow + std::max(rows, 0), image.height()); stream.nextRow < end;
         ++stream.nextRow) {
        filterRow(bytes, rowBytes, stream.nextRow, &stream.row[1]);
        stream.packer.pack(stream.row.data(), stream.row.size(), Z_NO_FLUSH);
    }
}

std::string PngEncoder::finish() {
    encodeRows(stream_->image.height());
    stream_->packer.pack(nullptr, 0, Z_FINISH);
    return pngFile(stream_->image, std::exchange(stream_->packer.packed, {}));
}

}  // namespace engine
