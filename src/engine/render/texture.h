#pragma once

#include <memory>

#include "engine/base/handle.h"
#include "engine/render/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture on the graphics card, with premultiplied alpha.
class Texture {
public:
    /// Holds the whole image, so that `update` can change any part of it.
    static Ref<Texture> fromImage(const Image& image);
    /// Leaves out the clear margins, which then cost neither memory nor drawing time.
    static Ref<Texture> trimmedFrom(const Image& image);
    /// A texture to draw into.
    static Ref<Texture> target(int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Shows a changed part of the image that the texture was made from with `fromImage`.
    void update(const Image& image, const PixelRect& changed);

    /// The picture's size in design units.
    Size size() const { return size_; }
    /// The part of the picture that is stored, in design units.
    const Rect& storedArea() const { return storedArea_; }
    size_t bytes() const { return bytes_; }
    bool isOpaque() const { return opaque_; }
    SDL_Texture* handle() const { return handle_; }

private:
    Texture(Size size, const Rect& storedArea, int width, int height, int access);
    /// Answers whether every pixel sent was opaque.
    bool upload(const Image& image, const PixelRect& source, int x, int y);

    std::weak_ptr<SDL_Renderer> device_;
    SDL_Texture* handle_ = nullptr;
    Size size_;
    Rect storedArea_;
    size_t bytes_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
