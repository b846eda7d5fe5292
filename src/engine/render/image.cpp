#include "engine/render/image.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/errors.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The baker's "DesignSize" text chunk, which it puts ahead of the pixels.
std::optional<Size> notedSize(std::string_view png) {
    using namespace std::string_view_literals;
    constexpr std::string_view kMarker = "tEXtDesignSize\0"sv;
    const size_t marker = png.substr(0, png.find("IDAT")).find(kMarker);
    if (marker == std::string_view::npos) return std::nullopt;

    std::istringstream text{std::string(png.substr(marker + kMarker.size(), 40))};
    Size size;
    if (!(text >> size.width >> size.height) || size.width <= 0 || size.height <= 0) {
        throw std::runtime_error("its design size is damaged");
    }
    return size;
}

}  // namespace

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      size_{static_cast<float>(width), static_cast<float>(height)},
      pixels_(static_cast<size_t>(width) * height) {}

std::optional<Image> Image::load(const std::string& path) {
    Image image;
    const bool loaded = files().read(path, [&](const std::string& bytes) {
        Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
        if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        if (!surface) throw std::runtime_error(std::string("not a whole picture: ") + SDL_GetError());

        const auto* first = static_cast<const Pixel*>(surface->pixels);
        image.width_ = surface->w;
        image.height_ = surface->h;
        image.pixels_.assign(first, first + static_cast<size_t>(surface->w) * surface->h);
        image.size_ = notedSize(bytes).value_or(Size{static_cast<float>(surface->w), static_cast<float>(surface->h)});
    });
    if (!loaded) return std::nullopt;
    return image;
}

bool Image::save(const std::filesystem::path& path) const {
    constexpr int kJpegQuality = 92;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                                             width_ * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Encoded in memory first, since the encoders do not notice a full disk.
    std::string bytes(pixels_.size() * 5 + 4096, '\0');
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool jpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
    const bool encoded = surface && (jpeg ? IMG_SaveJPG_RW(surface.get(), memory, 0, kJpegQuality)
                                          : IMG_SavePNG_RW(surface.get(), memory, 0)) == 0;
    const auto length = static_cast<std::streamsize>(SDL_RWtell(memory));
    SDL_RWclose(memory);

    if (encoded && std::ofstream(path, std::ios::binary).write(bytes.data(), length).flush()) return true;
    reportError(path.string() + ": the picture cannot be written");
    return false;
}

}  // namespace engine
