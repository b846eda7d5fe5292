#include "engine/render/png.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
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
    /// The packed rows: the one chunk that holds them, or `joinedPixels` if there are several.
    std::string_view pixels;
    std::string joinedPixels;
};

void readChunks(std::string_view rest, Chunks& chunks) {
    constexpr size_t kFraming = 12;
    while (true) {
        const size_t length = numberAt(rest, 0);
        if (rest.size() < kFraming + length) throw std::runtime_error("the picture is cut short");
        const std::string_view type = rest.substr(4, 4);
        const std::string_view content = rest.substr(8, length);
        if (type == "IEND") return;
        if (type == "IHDR") chunks.header = content;
        if (type == "IDAT" && chunks.pixels.empty()) {
            chunks.pixels = content;
        } else if (type == "IDAT") {
            if (chunks.joinedPixels.empty()) chunks.joinedPixels = chunks.pixels;
            chunks.joinedPixels += content;
            chunks.pixels = chunks.joinedPixels;
        }
        if (type == "stRP") chunks.strips = content;
        if (type == "tEXt" && content.starts_with(kDesignSizeKey))
            chunks.designSize = content.substr(kDesignSizeKey.size());
        rest.remove_prefix(kFraming + length);
    }
}

/// Reads the file's chunks, and answers its sizes if it is of the kind that the baker writes.
std::optional<PngShape> readShape(std::string_view file, Chunks& chunks) {
    if (!file.starts_with(kSignature)) return std::nullopt;
    readChunks(file.substr(kSignature.size()), chunks);
    if (chunks.designSize.empty() || chunks.header.size() != 8 + kRgba8.size() || !chunks.header.ends_with(kRgba8))
        return std::nullopt;
    PngShape shape{{}, numberAt(chunks.header, 0), numberAt(chunks.header, 4)};
    std::istringstream(std::string(chunks.designSize)) >> shape.designSize.width >> shape.designSize.height;
    return shape;
}

/// The whole file of a picture whose packed rows are `stream`'s pieces one after another, made in one piece of memory.
std::string pngFile(const Image& image, const std::vector<std::string_view>& stream) {
    const std::string header =
        chunk("IHDR", fourBytes(image.width()) + fourBytes(image.height()) + std::string(kRgba8));
    const std::string end = chunk("IEND", "");
    size_t length = 0;
    for (const std::string_view piece : stream) length += piece.size();
    constexpr size_t kFraming = 12;
    std::string file;
    file.reserve(kSignature.size() + header.size() + kFraming + length + end.size());
    file.append(kSignature).append(header).append(fourBytes(length));
    const size_t typeAt = file.size();
    file.append("IDAT");
    for (const std::string_view piece : stream) file.append(piece);
    file.append(fourBytes(libdeflate_crc32(0, file.data() + typeAt, file.size() - typeAt))).append(end);
    return file;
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

std::optional<PngShape> bakedPngShape(std::string_view file) {
    Chunks chunks;
    return readShape(file, chunks);
}

std::optional<Image> decodeBakedPng(std::string_view file) {
    Chunks chunks;
    const std::optional<PngShape> shape = readShape(file, chunks);
    if (!shape) return std::nullopt;

    const auto require = [](bool holds) {
        if (!holds) throw std::runtime_error("the picture is damaged");
    };
    const size_t width = shape->width;
    const size_t height = shape->height;
    const Size size = shape->designSize;
    require(width <= kLongestSide && height <= kLongestSide && size.width > 0 && size.height > 0);

    // Each stored row has its filter's number before it. The rows are unpacked into the picture's own memory, with
    // room for those numbers, are unfiltered there, and are then closed up, so that the picture is never held twice.
    const size_t rowBytes = width * sizeof(Pixel);
    const size_t storedBytes = (rowBytes + 1) * height;
    std::vector<Pixel> pixels((storedBytes + sizeof(Pixel) - 1) / sizeof(Pixel));
    auto* bytes = reinterpret_cast<Byte*>(pixels.data());
    if (chunks.strips.empty()) {
        const Inflater inflater = newInflater();
        require(inflater && libdeflate_zlib_decompress(inflater.get(), chunks.pixels.data(), chunks.pixels.size(),
                                                       bytes, storedBytes, nullptr) == LIBDEFLATE_SUCCESS);
        if (!undoFilters(bytes, rowBytes, height)) return std::nullopt;
    } else {
        require(unpackStrips(chunks.pixels, chunks.strips, rowBytes, height, bytes));
    }
    for (size_t y = 0; y < height; ++y) std::memmove(bytes + y * rowBytes, bytes + y * (rowBytes + 1) + 1, rowBytes);
    pixels.resize(width * height);
    return Image(static_cast<int>(width), static_cast<int>(height), size, std::move(pixels));
}

namespace {

/// Packs bytes into a deflate stream, in steps, with zlib's quickest setting.
struct Packer {
    z_stream zip{};
    /// What has been packed is the first `used` bytes; the rest is room for more.
    std::string packed;
    size_t used = 0;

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
        constexpr size_t kLeastRoom = 1 << 12;
        constexpr size_t kFirstRoom = 1 << 16;
        zip.next_in = const_cast<Byte*>(bytes);
        zip.avail_in = static_cast<uInt>(size);
        int result = Z_OK;
        do {
            if (packed.size() - used < kLeastRoom) packed.resize(std::max(2 * packed.size(), kFirstRoom));
            zip.next_out = reinterpret_cast<Bytef*>(packed.data() + used);
            zip.avail_out = static_cast<uInt>(packed.size() - used);
            result = deflate(&zip, flush);
            used = packed.size() - zip.avail_out;
        } while (zip.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }

    /// Hands over what has been packed, and starts a new stream.
    std::string take() {
        packed.resize(std::exchange(used, 0));
        deflateReset(&zip);
        return std::exchange(packed, {});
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

    // A photo is saved in the frame of the tap, so its rows are filtered and packed in bands on every core at once,
    // each core taking the next band as soon as it is done with one: the busy middle of a scene takes longer to pack
    // than its edges. Each band but the last ends on a whole byte with an empty block, so that they join into the one
    // stream that a PNG holds; the checksum of the whole is worked out from theirs.
    struct Band {
        int firstRow = 0;
        int endRow = 0;
        std::string packed;
        std::uint32_t checksum = 1;
    };
    constexpr size_t kBandBytes = 1 << 17;
    const int bandRows = static_cast<int>(std::max<size_t>(1, kBandBytes / std::max<size_t>(rowBytes, 1)));
    std::vector<Band> bands;
    for (int row = 0; row < image.height(); row += bandRows)
        bands.push_back({.firstRow = row, .endRow = std::min(row + bandRows, image.height())});

    struct Packing {
        std::exception_ptr failure;
    };
    constexpr size_t kMostThreads = 16;
    std::vector<Packing> packings(
        std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(), bands.size()), 1, kMostThreads));
    std::atomic<size_t> nextBand = 0;
    const auto packBands = [&](Packing& packing) {
        try {
            Packer packer(true);
            std::vector<Byte> row(rowBytes + 1, kUpFilter);
            for (size_t i = nextBand++; i < bands.size(); i = nextBand++) {
                Band& band = bands[i];
                const int last = &band == &bands.back() ? Z_FINISH : Z_SYNC_FLUSH;
                for (int y = band.firstRow; y < band.endRow; ++y) {
                    filterRow(bytes, rowBytes, y, &row[1]);
                    band.checksum = libdeflate_adler32(band.checksum, row.data(), row.size());
                    packer.pack(row.data(), row.size(), y + 1 < band.endRow ? Z_NO_FLUSH : last);
                }
                band.packed = packer.take();
            }
        } catch (...) {
            packing.failure = std::current_exception();
        }
    };
    runAtOnce(packings, packBands);
    for (const Packing& packing : packings) {
        if (packing.failure) std::rethrow_exception(packing.failure);
    }

    constexpr std::string_view kZlibHeader = "\x78\x01";
    std::vector<std::string_view> stream{kZlibHeader};
    uLong checksum = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
        stream.emplace_back(band.packed);
        const auto size = static_cast<z_off_t>((band.endRow - band.firstRow) * (rowBytes + 1));
        checksum = adler32_combine(checksum, band.checksum, size);
    }
    const std::string ending = fourBytes(checksum);
    stream.emplace_back(ending);
    return pngFile(image, stream);
}

// zlib's stream can stop after any row and go on later.
struct PngEncoder::Stream {
    explicit Stream(const Image& image) : image(&image), row(image.width() * sizeof(Pixel) + 1, kUpFilter) {}

    Packer packer{false};
    const Image* image;
    int nextRow = 0;
    std::vector<Byte> row;
};

PngEncoder::PngEncoder(const Image& image) : stream_(std::make_unique<Stream>(image)) {}

PngEncoder::~PngEncoder() = default;

void PngEncoder::encodeRows(int rows) {
    Stream& stream = *stream_;
    const Image& image = *stream.image;
    const size_t rowBytes = image.width() * sizeof(Pixel);
    const auto* bytes = reinterpret_cast<const Byte*>(image.pixels().data());
    for (const int end = std::min(stream.nextRow + std::max(rows, 0), image.height()); stream.nextRow < end;
         ++stream.nextRow) {
        filterRow(bytes, rowBytes, stream.nextRow, &stream.row[1]);
        stream.packer.pack(stream.row.data(), stream.row.size(), Z_NO_FLUSH);
    }
}

std::string PngEncoder::finish() {
    encodeRows(stream_->image->height());
    stream_->packer.pack(nullptr, 0, Z_FINISH);
    const std::string packed = stream_->packer.take();
    return pngFile(*stream_->image, {packed});
}

}  // namespace engine
