#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PaintedCells;

/// A picture on the graphics card, with premultiplied alpha.
class Texture {
public:
    /// Holds the whole image, so that `update` can change any part of it.
    static Ref<Texture> fromImage(const Image& image);
    /// Leaves out the clear margins, which then cost neither memory nor drawing time. `shownDensity` is the most of the
    /// window's pixels that a design unit of the picture will cover. A picture packed at least twice that densely is
    /// kept at half its size, each pixel the mean of four: the window loses nothing by it, and drawing the picture
    /// reads a quarter of the memory, which on software OpenGL is much of what a busy scene costs.
    static Ref<Texture> trimmedFrom(const Image& image, float shownDensity = std::numeric_limits<float>::infinity());
    /// A texture to draw into.
    static Ref<Texture> target(int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Takes over what `other` stores and shows, which then has what this had.
    void swapPictures(Texture& other);

    /// Shows a changed part of the image that the texture was made from with `fromImage`.
    void update(const Image& image, const PixelRect& changed);

    /// The picture's size in design units.
    Size size() const { return size_; }
    /// The part of the picture that is stored, in design units.
    const Rect& storedArea() const { return storedArea_; }
    size_t bytes() const { return bytes_; }
    bool isOpaque() const { return opaque_; }
    SDL_Texture* handle() const { return handle_; }
    /// Whether it was kept at half the size of its picture.
    bool isHalved() const { return halved_; }
    /// Stored pixels along a design unit.
    float density() const;
    /// The parts of the stored area that hold paint, in design units, where leaving out the clear cells between them
    /// saves enough drawing; empty when the whole stored area is to be drawn. They never overlap.
    const std::vector<Rect>& paintedParts() const { return paintedParts_; }

private:
    Texture(Size size, const Rect& storedArea, int width, int height, int access);
    /// Answers whether every pixel sent was opaque. A `halved` source has an even width and height. Each row sent
    /// goes to `cells` as well, when there are any.
    bool upload(const Image& image, const PixelRect& source, int x, int y, bool halved = false,
                PaintedCells* cells = nullptr);

    std::weak_ptr<SDL_Renderer> device_;
    SDL_Texture* handle_ = nullptr;
    Size size_;
    Rect storedArea_;
    size_t bytes_ = 0;
    int pixelWidth_ = 0;
    bool opaque_ = false;
    bool halved_ = false;
    std::vector<Rect> paintedParts_;
};

}  // namespace engine
