#pragma once

#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture as `Texture::prepare` makes it ready for the graphics card, on any thread.
struct PreparedPicture {
    Size size;
    Rect storedArea;
    int width = 0;
    int height = 0;
    /// The rows to store, premultiplied.
    std::vector<Pixel> pixels;
    bool opaque = false;
    bool halved = false;
    std::vector<Rect> paintedParts;
};

/// A picture on the graphics card, with premultiplied alpha.
class Texture {
public:
    /// Holds the whole image, so that `update` can change any part of it.
    static Ref<Texture> fromImage(const Image& image);
    /// Leaves out the clear margins, which then cost neither memory nor drawing time. `shownDensity` is the most of the
    /// window's pixels that a design unit of the picture will cover. A picture packed at least twice that densely is
    /// kept at half its size, each pixel the mean of four: the window loses nothing by it, and drawing the picture
    /// reads a quarter of the memory, which on software OpenGL is much of what a busy scene costs.
    static Ref<Texture> trimmedFrom(Image image, float shownDensity = std::numeric_limits<float>::infinity());
    /// All of `trimmedFrom` that does not need the graphics card, which may be done on any thread.
    static PreparedPicture prepare(Image image, float shownDensity);
    /// A texture of that size, whose picture is being prepared elsewhere. It is finished when first used, or at
    /// `finishIfReady` once the picture is ready. One whose picture could not be prepared is reported under `name`,
    /// and is empty.
    static Ref<Texture> later(Size size, std::future<PreparedPicture> picture, std::string name);
    /// A texture to draw into.
    static Ref<Texture> target(int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Takes over what `other` stores and shows, which then has what this had.
    void swapPictures(Texture& other);

    /// Shows a changed part of the image that the texture was made from with `fromImage`.
    void update(const Image& image, const PixelRect& changed);

    /// Whether its picture is still being prepared elsewhere.
    bool isPending() const { return pending_ != nullptr; }
    /// Waits for its picture, if that is still being prepared, and stores it.
    void finish();
    /// Finishes it if its picture is ready, without waiting; answers whether it is finished.
    bool finishIfReady();

    /// The picture's size in design units.
    Size size() const { return size_; }
    /// The part of the picture that is stored, in design units.
    const Rect& storedArea() const { return finished().storedArea_; }
    size_t bytes() const { return finished().bytes_; }
    bool isOpaque() const { return finished().opaque_; }
    SDL_Texture* handle() const { return finished().handle_; }
    /// Whether it was kept at half the size of its picture.
    bool isHalved() const { return finished().halved_; }
    /// Names the pixels that it holds now. No other texture has had that name, nor has this one before its last change.
    std::uint64_t content() const { return finished().content_; }
    /// Tells it that its pixels have been drawn over.
    void drawnInto() { content_ = newContent(); }
    /// Stored pixels along a design unit.
    float density() const;
    /// The parts of the stored area that hold paint, in design units, where leaving out the clear cells between them
    /// saves enough drawing; empty when the whole stored area is to be drawn. They never overlap.
    const std::vector<Rect>& paintedParts() const { return finished().paintedParts_; }

private:
    struct Pending {
        std::future<PreparedPicture> picture;
        std::string name;
    };

    Texture(Size size, const Rect& storedArea, int width, int height, int access);
    static std::uint64_t newContent();
    static Ref<Texture> fromPrepared(const PreparedPicture& picture);
    /// This, once its picture has been waited for and stored.
    const Texture& finished() const {
        if (pending_) const_cast<Texture*>(this)->finish();
        return *this;
    }

    std::weak_ptr<SDL_Renderer> device_;
    SDL_Texture* handle_ = nullptr;
    Size size_;
    Rect storedArea_;
    size_t bytes_ = 0;
    int pixelWidth_ = 0;
    bool opaque_ = false;
    bool halved_ = false;
    std::vector<Rect> paintedParts_;
    std::uint64_t content_ = newContent();
    std::unique_ptr<Pending> pending_;
};

}  // namespace engine
