#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/still_layer.h"
#include "engine/render/texture.h"

struct SDL_Window;

namespace engine {

enum class Blend { Normal, Additive };

struct Vertex {
    /// In window points.
    Vec2 position;
    /// The point of the picture, in its design units.
    Vec2 picturePoint;
    Tint tint;
};

/// Draws textured quads, gathered into as few calls as their order allows.
class Renderer {
public:
    /// Throws if the window has no OpenGL. `gameSize` is what the window shows, whatever its real size.
    Renderer(SDL_Window* window, Size gameSize, bool waitsForDisplay);

    /// Runs `draw` letterboxed at the window's real resolution, clearing the window as the first of it goes out, and
    /// leaves the frame to `present`.
    void drawFrame(const std::function<void()>& draw);
    void present();

    /// Runs `draw` with the texture standing in for the window.
    void drawInto(Texture& target, const std::function<void()>& draw);
    /// The same, with the texture standing in for a window of its size that shows a game of that size letterboxed.
    void drawInto(Texture& target, Size game, const std::function<void()>& draw);
    /// Fills the current target; in the window, in place of the frame's own clearing.
    void clear(Pixel color);
    /// What the game's area shows where nothing is drawn; black unless set. The bars of a letterbox stay black.
    void setBackdrop(Pixel color) { backdrop_ = color; }
    /// Clears the current target to black and its drawing area to the backdrop, as a frame of the window does.
    void clearToBackdrop();
    /// The target's pixels, with straight alpha.
    Image readBack(Texture& target);
    /// The same into a picture that is kept for it, which is made again only if the target's size has changed.
    void readBack(Texture& target, Image& into);

    /// Draws the part `source` of the picture; `transform` takes its design units to window points.
    void drawPicture(const Texture& texture, const Rect& source, const Affine& transform, const Tint& tint,
                     Blend blend = Blend::Normal);
    /// Corners in order around the quad. Without a texture it is filled with the tints.
    void drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, Blend blend = Blend::Normal);
    /// Runs `draw` with everything outside the box, in window points, cut away.
    void drawClipped(const Rect& box, const std::function<void()>& draw);
    /// Runs `draw`, and after it whatever that put off with `putOff`, in the order put off, so that all of that lies
    /// above the rest.
    void drawPuttingOff(const std::function<void()>& draw);
    /// Keeps a drawing for the end of the `drawPuttingOff` that is running, and answers false, keeping nothing, where
    /// none is, or within a clip, a texture or another drawing put off, which would not reach that far.
    bool putOff(std::function<void()> draw);
    /// Lays down a picture of what `draw` draws, with the tint, so that what it puts one over another is faded as a
    /// whole. `box` holds all that it draws, in window points; `draw` is given the transform that takes window points
    /// into the picture. It runs later in the frame, before what is drawn now reaches the target, so that the target
    /// need not be left for it in the middle of a batch; it keeps by value what it needs.
    void drawAsOne(const Rect& box, const Tint& tint, std::function<void(const Affine&)> draw);

    /// How many of the window's pixels a design unit covers as the letterbox shows the game; its bars add none.
    float largestPixelsPerUnit() const;

    /// How many of the quads of the window's last frame were shown by a copy of still ones.
    size_t quadsShownStill() const { return still_.quadsShown(); }

    const std::shared_ptr<SDL_Renderer>& device() const { return device_; }

private:
    struct Target {
        SDL_Texture* texture = nullptr;
        Affine toPixels;
        Rect clip;
    };

    /// A picture of `drawAsOne` that the waiting quads show, and that has yet to be drawn.
    struct Whole {
        /// Where it lies in its page, in the page's points.
        Rect area;
        Affine intoPicture;
        std::function<void(const Affine&)> draw;
    };
    /// A texture that the pictures of `drawAsOne` are packed into side by side, to be drawn into in one go.
    struct Page {
        Ref<Texture> texture;
        std::vector<Whole> toDraw;
        /// Where the next picture goes, in pixels from the top-left corner, and the height of the row it starts.
        int x = 0;
        int y = 0;
        int row = 0;
        bool drawing = false;
        bool usedInFrame = false;
        /// The most of its height that the frame has filled.
        int filled = 0;

        /// Room for a picture of that many pixels, counted from the top-left corner, which it then holds; none if it
        /// has no more room.
        std::optional<PixelRect> place(int width, int height);
    };

    Size screenSize() const;
    /// The whole window, drawn into with the game's area as its clip.
    Target windowTarget() const;
    PixelRect pixelClip() const;
    void use(const Target& target);
    void flush();
    /// Readies the window for the frame's first batch, which is waiting.
    void startWindowFrame();
    /// Clears the target, `whole`, to black, and `area` within it to the backdrop unless `areaHidden`.
    void paintBackdrop(const PixelRect& area, const PixelRect& whole, bool areaHidden);
    /// Draws the pictures that the waiting quads show.
    void drawWholes();
    void drawPage(Page& page);
    void keepPagesForNextFrame();
    /// Sends the quads to the graphics card, leaving out what the first one hides.
    void submit(std::vector<DeviceQuad>& quads);

    std::shared_ptr<SDL_Renderer> device_;
    std::vector<std::function<void()>>* putOff_ = nullptr;
    Size gameSize_;
    Target target_;
    Pixel backdrop_{0, 0, 0, 255};
    /// From `drawFrame` until the window's first batch goes out.
    bool windowStartDue_ = false;
    std::vector<DeviceQuad> waiting_;
    std::vector<DeviceVertex> triangles_;
    StillLayer still_;
    /// Kept from frame to frame while each frame uses them.
    std::vector<Page> pages_;
};

Renderer& renderer();

/// Takes window points (y up) to the pixels (y down) of a screen that shows the game as large as fits, centred.
Affine letterbox(Size game, Size screen);

}  // namespace engine
