/*
 * Brings pictures into and out of memory as straight RGBA pixels. Decoding tries the baker's PNG
 * first, which carries a design size, and falls back on SDL_image, where one pixel is one design
 * unit. Saving picks the encoder by the path's extension and hands the bytes to writePicture(),
 * which takes an empty string as a failed encoding.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "engine/base/errors.h"
#include "engine/render/png.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Image decodeAnyPicture(const std::string& bytes) {
    const Surface found(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
    const Surface rgba(found ? SDL_ConvertSurfaceFormat(found.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(std::string("not a picture: ") + SDL_GetError());
    Image image(rgba->w, rgba->h);
    // RGBA32 keeps the bytes in Pixel's order on any machine, and four-byte pixels need no padding
    // at a row's end, so one copy does.
    std::copy_n(static_cast<const Pixel*>(rgba->pixels), image.pixels().size(), image.pixels().begin());
    return image;
}

/// Empty if that fails.
std::string encodeJpeg(const Image& image) {
    constexpr int kQuality = 92;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels().data()), image.width(), image.height(), 32,
                                           image.width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The room is fixed beforehand: 100 by 50 pixels get 20000 + 4096 bytes, the extra being for
    // headers, which can outweigh a tiny picture.
    std::string bytes(image.pixels().size() * sizeof(Pixel) + 4096, '\0');
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 leaves `memory` open, so that its position can still tell the length.
    const bool encoded = surface && IMG_SaveJPG_RW(surface.get(), memory, 0, kQuality) == 0;
    bytes.resize(encoded ? SDL_RWtell(memory) : 0);
    SDL_RWclose(memory);
    return bytes;
}

}  // namespace

Image::Image(int width, int height)
    : Image(width, height, {static_cast<float>(width), static_cast<float>(height)},
            std::vector<Pixel>(static_cast<size_t>(width) * height)) {}

std::optional<Image> Image::load(const std::string& path) {
    std::optional<Image> image;
    files().read(path, [&](const std::string& bytes) { image = decode(bytes); });
    return image;
}

Image Image::decode(const std::string& bytes) {
    if (std::optional<Image> baked = decodeBakedPng(bytes)) return std::move(*baked);
    return decodeAnyPicture(bytes);
}

bool writePicture(const std::filesystem::path& path, const std::string& bytes) {
    // Empty bytes are refused before the file is opened, which would truncate it. The flush brings
    // out write errors that buffering would hide.
    if (!bytes.empty() && (std::ofstream(path, std::ios::binary) << bytes).flush()) return true;
    reportError(path.string() + ": the picture cannot be written");
    return false;
}

bool isJpegPath(const std::filesystem::path& path) {
    return path.extension() == ".jpg" || path.extension() == ".jpeg";
}

bool Image::save(const std::filesystem::path& path) const {
    return writePicture(path, isJpegPath(path) ? encodeJpeg(*this) : encodePng(*this));
}

}  // namespace engine
