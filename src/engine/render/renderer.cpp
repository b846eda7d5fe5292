#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

SDL_BlendMode premultipliedBlend() {
    static const SDL_BlendMode kMode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return kMode;
}

/// Page heights go up in steps, so that a scene whose pictures grow a little does not need a new page each frame.
int roundedUp(int pixels) {
    constexpr int kStep = 64;
    return (pixels + kStep - 1) / kStep * kStep;
}

constexpr Pixel kOpaqueBlack{0, 0, 0, 255};

/// The pixels that a box in a target's pixels covers most of.
PixelRect pixelsOf(const Rect& box) {
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    return {pixel(box.left), pixel(box.bottom), pixel(box.right) - pixel(box.left), pixel(box.top) - pixel(box.bottom)};
}

std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction * 256, 0.0f, 255.0f));
}

/// With premultiplied alpha, light is added by a colour that covers nothing; so both blends share one batch.
Pixel vertexColor(const Tint& tint, Blend blend) {
    return {toByte(tint.r * tint.a), toByte(tint.g * tint.a), toByte(tint.b * tint.a),
            blend == Blend::Additive ? std::uint8_t{0} : toByte(tint.a)};
}

void makeAlphaStraight(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (std::uint8_t* value : {&pixel.r, &pixel.g, &pixel.b}) {
        *value = static_cast<std::uint8_t>(std::min(255, (*value * 255 + pixel.a / 2) / pixel.a));
    }
}

/// Says where drawings are put off for as long as it lives.
class PutOffScope {
public:
    using Drawings = std::vector<std::function<void()>>;
    PutOffScope(Drawings*& current, Drawings* inner) : current_(current), outer_(std::exchange(current, inner)) {}
    PutOffScope(const PutOffScope&) = delete;
    PutOffScope& operator=(const PutOffScope&) = delete;
    ~PutOffScope() { current_ = outer_; }

private:
    Drawings*& current_;
    Drawings* outer_;
};

}  // namespace

Affine letterbox(Size game, Size screen) {
    const float scale = std::min(screen.width / game.width, screen.height / game.height);
    return {scale,
            0,
            0,
            -scale,
            std::round((screen.width - game.width * scale) / 2),
            std::round((screen.height + game.height * scale) / 2)};
}

Renderer::Renderer(SDL_Window* window, Size gameSize, bool waitsForDisplay) : gameSize_(gameSize) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* device = SDL_CreateRenderer(window, -1, flags);
    if (!device) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    device_.reset(device, SDL_DestroyRenderer);
    // For the quads drawn without a texture, whose colours are premultiplied as a texture's are.
    SDL_SetRenderDrawBlendMode(device, premultipliedBlend());
}

Size Renderer::screenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Renderer::largestPixelsPerUnit() const {
    return letterbox(gameSize_, screenSize()).a;
}

Renderer::Target Renderer::windowTarget() const {
    return {nullptr, letterbox(gameSize_, screenSize()), Rect::from({}, gameSize_)};
}

void Renderer::drawFrame(const std::function<void()>& draw) {
    use(windowTarget());
    windowStartDue_ = true;
    draw();
    flush();
    // A frame that drew nothing has the window cleared all the same.
    if (std::exchange(windowStartDue_, false)) startWindowFrame();
    keepPagesForNextFrame();
}

void Renderer::present() {
    SDL_RenderPresent(device_.get());
}

void Renderer::drawInto(Texture& target, const std::function<void()>& draw) {
    drawInto(target, target.size(), draw);
}

void Renderer::drawInto(Texture& target, Size game, const std::function<void()>& draw) {
    if (!target.handle()) return;
    const Target outer = target_;
    use({target.handle(), letterbox(game, target.size()), Rect::from({}, game)});
    {
        const PutOffScope nothingPutOff(putOff_, nullptr);
        draw();
    }
    use(outer);
    target.drawnInto();
}

void Renderer::drawClipped(const Rect& box, const std::function<void()>& draw) {
    const Target outer = target_;
    if (!box.intersects(outer.clip)) return;
    use({outer.texture, outer.toPixels, box.intersection(outer.clip)});
    {
        const PutOffScope nothingPutOff(putOff_, nullptr);
        draw();
    }
    use(outer);
}

void Renderer::drawPuttingOff(const std::function<void()>& draw) {
    std::vector<std::function<void()>> later;
    {
        const PutOffScope scope(putOff_, &later);
        draw();
    }
    const PutOffScope nothingPutOff(putOff_, nullptr);
    for (const auto& each : later) each();
}

bool Renderer::putOff(std::function<void()> draw) {
    if (!putOff_) return false;
    putOff_->push_back(std::move(draw));
    return true;
}

std::optional<PixelRect> Renderer::Page::place(int width, int height) {
    const auto side = [this](float Size::*along) { return static_cast<int>(texture->size().*along); };
    if (drawing || width > side(&Size::width)) return std::nullopt;
    if (x + width > side(&Size::width)) {
        x = 0;
        y += std::exchange(row, 0);
    }
    if (y + height > side(&Size::height)) return std::nullopt;
    const PixelRect placed{x, y, width, height};
    x += width;
    row = std::max(row, height);
    usedInFrame = true;
    filled = std::max(filled, y + row);
    return placed;
}

void Renderer::drawAsOne(const Rect& box, const Tint& tint, std::function<void(const Affine&)> draw) {
    const Rect shown = box.intersection(target_.clip);
    if (shown.isEmpty()) return;
    // On whole pixels of the target, so that the picture is laid down one to one, exactly as it would have been drawn.
    const Rect pixels = target_.toPixels.apply(shown);
    const float left = std::floor(pixels.left);
    const float top = std::floor(pixels.bottom);
    const int width = static_cast<int>(std::ceil(pixels.right) - left);
    const int height = static_cast<int>(std::ceil(pixels.top) - top);

    Page* page = nullptr;
    std::optional<PixelRect> placed;
    for (Page& candidate : pages_) {
        if ((placed = candidate.place(width, height))) {
            page = &candidate;
            break;
        }
    }
    if (!placed) {
        // As wide as the target, since what is drawn as one lies within it; the frame's end makes it taller if need be.
        const auto across = static_cast<int>(std::ceil(target_.toPixels.apply(target_.clip).size().width));
        page = &pages_.emplace_back(Page{.texture = Texture::target(std::max(width, across), roundedUp(height))});
        placed = page->place(width, height);
    }
    if (!page->texture->handle()) return;
    page->texture->drawnInto();  // A quad that shows it never stands for the same pixels twice.

    // A page's points are its pixels, y up.
    const auto pageHeight = page->texture->size().height;
    const auto across = static_cast<float>(placed->x);
    const auto down = static_cast<float>(placed->y);
    const Affine intoPicture = Affine{1, 0, 0, -1, across - left, pageHeight - down + top} * target_.toPixels;
    const Rect area{across, pageHeight - down - static_cast<float>(height), across + static_cast<float>(width),
                    pageHeight - down};
    drawPicture(*page->texture, area, intoPicture.inverse(), tint);
    page->toDraw.push_back({area, intoPicture, std::move(draw)});
}

void Renderer::keepPagesForNextFrame() {
    // Those that the frame did not need are let go, as the scene that needed them may have gone.
    std::erase_if(pages_, [](const Page& page) { return !page.usedInFrame; });
    // Those that it filled become one, so that the next frame changes its target once for all of them.
    constexpr int kTallest = 4096;
    int width = 0;
    int height = 0;
    for (const Page& page : pages_) {
        width = std::max(width, static_cast<int>(page.texture->size().width));
        height += page.filled;
    }
    if (pages_.size() > 1 && height <= kTallest) {
        pages_.clear();
        pages_.push_back({.texture = Texture::target(width, roundedUp(height))});
    }
    for (Page& page : pages_) {
        page.usedInFrame = false;
        page.filled = 0;
    }
}

void Renderer::drawWholes() {
    if (std::ranges::none_of(pages_, [](const Page& page) { return !page.toDraw.empty(); })) return;
    const Target outer = target_;
    std::vector<DeviceQuad> showing = std::exchange(waiting_, {});
    // By index: a picture within a picture may add a page.
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].toDraw.empty() && !pages_[i].drawing) drawPage(pages_[i]);
    }
    use(outer);
    waiting_ = std::move(showing);
}

void Renderer::drawPage(Page& page) {
    page.drawing = true;
    const Ref<Texture> texture = page.texture;
    const Size size = texture->size();
    use({texture->handle(), letterbox(size, size), Rect::from({}, size)});
    clear({});
    for (const Whole& whole : std::exchange(page.toDraw, {})) whole.draw(whole.intoPicture);
    flush();
    // `pages_` may have grown, so the page is found again.
    for (Page& same : pages_) {
        if (same.texture == texture) same.drawing = false;
    }
}

void Renderer::use(const Target& target) {
    flush();
    target_ = target;
    setDrawTarget(device_.get(), target.texture, pixelClip());
}

PixelRect Renderer::pixelClip() const {
    return pixelsOf(target_.toPixels.apply(target_.clip));
}

void Renderer::clear(Pixel color) {
    flush();
    if (!target_.texture) windowStartDue_ = false;
    SDL_SetRenderDrawColor(device_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(device_.get());
}

void Renderer::clearToBackdrop() {
    flush();
    if (!target_.texture) {
        windowStartDue_ = true;
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(target_.texture, nullptr, nullptr, &width, &height);
    paintBackdrop(pixelClip(), {0, 0, width, height}, false);
}

// The window's frame starts here, with its first batch about to go out, rather than as `drawFrame` begins: software
// OpenGL finishes all that a target has been given whenever another target is drawn into, and the pictures drawn as one
// are drawn into theirs as the first batch is flushed. The still copy takes the place of what it shows in the batch.
// Then the bars of a letterbox, if there are any, are cleared to black, and the game's area to the backdrop, unless the
// batch's first quad hides the whole of it, as a scene's background or the still copy does: software OpenGL clears and
// fills pixel by pixel, which would cost a frame about as much as a layer of pictures. The game's area is the window's,
// whatever the clip of the batch, which is a tile's when a grid fades or a table view's when one is drawn first.
void Renderer::startWindowFrame() {
    const Size screen = screenSize();
    const int width = static_cast<int>(screen.width);
    const int height = static_cast<int>(screen.height);
    still_.standIn(waiting_, {.device = device_.get(),
                              .width = width,
                              .height = height,
                              .clip = pixelClip(),
                              .cleared = backdrop_,
                              .draw = [this](std::vector<DeviceQuad>& quads) { submit(quads); }});
    const Target window = windowTarget();
    const PixelRect area = pixelsOf(window.toPixels.apply(window.clip));
    const Rect hidden = waiting_.empty() ? Rect{} : waiting_.front().cover();
    paintBackdrop(area, {0, 0, width, height}, hidden.intersection(boxOf(area)) == boxOf(area));
}

void Renderer::paintBackdrop(const PixelRect& area, const PixelRect& whole, bool areaHidden) {
    const bool bars = area != whole;
    if (areaHidden && !bars) return;
    SDL_Renderer* device = device_.get();
    // A clear takes in the whole target, whatever the clip.
    const Pixel cleared = bars ? kOpaqueBlack : backdrop_;
    SDL_SetRenderDrawColor(device, cleared.r, cleared.g, cleared.b, 255);
    SDL_RenderClear(device);
    if (areaHidden || !bars || backdrop_ == kOpaqueBlack) return;
    // The backdrop is opaque, and blending it would read every pixel for nothing.
    const SDL_Rect pixels{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(device, &pixels);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device, backdrop_.r, backdrop_.g, backdrop_.b, 255);
    SDL_RenderFillRect(device, nullptr);
    SDL_SetRenderDrawBlendMode(device, premultipliedBlend());
    setDrawTarget(device, target_.texture, pixelClip());
}

Image Renderer::readBack(Texture& target) {
    Image image;
    readBack(target, image);
    return image;
}

void Renderer::readBack(Texture& target, Image& into) {
    const int width = static_cast<int>(target.size().width);
    const int height = static_cast<int>(target.size().height);
    if (into.width() != width || into.height() != height) into = Image(width, height);
    // SDL reads through a buffer of its own as large as what is asked for. A band at a time keeps that buffer small
    // enough for the heap to have it ready, where a whole large window would wait for fresh memory.
    constexpr int kBandRows = 64;
    drawInto(target, [&] {
        for (int top = 0; top < height; top += kBandRows) {
            const SDL_Rect band{0, top, width, std::min(kBandRows, height - top)};
            Pixel* first = &into.at(0, top);
            SDL_RenderReadPixels(device_.get(), &band, SDL_PIXELFORMAT_RGBA32, first, width * 4);
            std::for_each(first, first + static_cast<ptrdiff_t>(band.w) * band.h, makeAlphaStraight);
        }
    });
}

void Renderer::drawPicture(const Texture& texture, const Rect& source, const Affine& transform, const Tint& tint,
                           Blend blend) {
    const auto draw = [&](const Rect& part) {
        if (part.isEmpty() || !transform.apply(part).intersects(target_.clip)) return;
        const auto corner = [&](float x, float y) { return Vertex{transform.apply(Vec2{x, y}), {x, y}, tint}; };
        drawQuad(&texture,
                 {corner(part.left, part.bottom), corner(part.right, part.bottom), corner(part.right, part.top),
                  corner(part.left, part.top)},
                 blend);
    };
    const Rect stored = source.intersection(texture.storedArea());
    // Only an upright picture is cut, so that the parts' shared edges fall on the same pixels.
    const bool upright = transform.b == 0 && transform.c == 0;
    if (texture.paintedParts().empty() || !upright) {
        draw(stored);
        return;
    }
    for (const Rect& painted : texture.paintedParts()) draw(painted.intersection(stored));
}

void Renderer::drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, Blend blend) {
    if (texture && !texture->handle()) return;

    // Blending is most of the cost of a full-window background on software OpenGL, and an opaque one needs none.
    const bool opaque = texture && texture->isOpaque() && blend == Blend::Normal &&
                        std::ranges::all_of(corners, [](const Vertex& corner) { return corner.tint.a >= 1; });
    DeviceQuad& quad = waiting_.emplace_back(
        DeviceQuad{texture ? texture->handle() : nullptr, texture ? texture->content() : 0, opaque, {}});

    const Rect stored = texture ? texture->storedArea() : Rect{0, 0, 1, 1};
    std::ranges::transform(corners, quad.corners.begin(), [&](const Vertex& corner) {
        const Vec2 uv{std::clamp((corner.picturePoint.x - stored.left) / stored.size().width, 0.0f, 1.0f),
                      std::clamp((stored.top - corner.picturePoint.y) / stored.size().height, 0.0f, 1.0f)};
        return DeviceVertex{target_.toPixels.apply(corner.position), vertexColor(corner.tint, blend), uv};
    });
}

void Renderer::flush() {
    if (waiting_.empty()) return;
    // Before any of the batch reaches the target: a picture drawn between the target's batches made software OpenGL
    // finish all that the target had so far, for each picture, which cost a tank of faded fish 60 ms a frame.
    drawWholes();
    if (!target_.texture && std::exchange(windowStartDue_, false)) startWindowFrame();
    submit(waiting_);
    waiting_.clear();
    // The quads sent show the pictures, and the graphics card draws in order: the pages may be filled anew, unless
    // these quads were drawn into one, for a picture within a picture.
    if (std::ranges::none_of(pages_, &Page::drawing)) {
        for (Page& page : pages_) page.x = page.y = page.row = 0;
    }
}

void Renderer::submit(std::vector<DeviceQuad>& quads) {
    static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
    spareHiddenBackground(quads);
    for (auto quad = quads.begin(); quad != quads.end();) {
        const DeviceQuad& first = *quad;
        triangles_.clear();
        for (; quad != quads.end() && quad->texture == first.texture && quad->opaque == first.opaque; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) triangles_.push_back(quad->corners[corner]);
        }
        if (first.texture)
            SDL_SetTextureBlendMode(first.texture, first.opaque ? SDL_BLENDMODE_NONE : premultipliedBlend());
        SDL_RenderGeometry(device_.get(), first.texture, reinterpret_cast<const SDL_Vertex*>(triangles_.data()),
                           static_cast<int>(triangles_.size()), nullptr, 0);
    }
}

}  // namespace engine
