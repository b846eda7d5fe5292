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
    SDL_SetRenderDrawBlendMode(device, premultipliedBlend());
}

Size Renderer::screenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Renderer::largestPixelsPerUnit() const {
    const Size screen = screenSize();
    return std::max(screen.width / gameSize_.width, screen.height / gameSize_.height);
}

void Renderer::drawFrame(const std::function<void()>& draw) {
    use({nullptr, letterbox(gameSize_, screenSize()), Rect::from({}, gameSize_)});
    clearToBackdrop();
    draw();
    flush();
}

void Renderer::present() {
    SDL_RenderPresent(device_.get());
}

void Renderer::drawInto(Texture& target, const std::function<void()>& draw) {
    if (!target.handle()) return;
    const Target outer = target_;
    use({target.handle(), letterbox(target.size(), target.size()), Rect::from({}, target.size())});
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

void Renderer::use(const Target& target) {
    flush();
    target_ = target;
    setDrawTarget(device_.get(), target.texture, pixelClip());
}

PixelRect Renderer::pixelClip() const {
    const Rect clip = target_.toPixels.apply(target_.clip);
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    return {pixel(clip.left), pixel(clip.bottom), pixel(clip.right) - pixel(clip.left),
            pixel(clip.top) - pixel(clip.bottom)};
}

void Renderer::clear(Pixel color) {
    flush();
    if (!target_.texture) {
        windowCleared_ = color;
        windowBatchSent_ = false;
    }
    SDL_SetRenderDrawColor(device_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(device_.get());
}

void Renderer::clearToBackdrop() {
    constexpr Pixel kBlack{0, 0, 0, 255};
    clear(kBlack);
    if (backdrop_ == kBlack) return;
    if (!target_.texture) windowCleared_ = backdrop_;
    // Unlike a clear, a fill keeps to the clip, which is the game's area.
    SDL_SetRenderDrawColor(device_.get(), backdrop_.r, backdrop_.g, backdrop_.b, 255);
    SDL_RenderFillRect(device_.get(), nullptr);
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
    if (!target_.texture && !std::exchange(windowBatchSent_, true)) {
        const Size screen = screenSize();
        still_.standIn(waiting_, {.device = device_.get(),
                                  .width = static_cast<int>(screen.width),
                                  .height = static_cast<int>(screen.height),
                                  .clip = pixelClip(),
                                  .cleared = windowCleared_,
                                  .draw = [this](std::vector<DeviceQuad>& quads) { submit(quads); }});
    }
    submit(waiting_);
    waiting_.clear();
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
