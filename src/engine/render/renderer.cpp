#include "engine/render/renderer.h"

#include <SDL.h>

#include <stdexcept>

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

void Renderer::drawFrame(const std::function<void()>& draw) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    const Size screen{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    use({nullptr, letterbox(gameSize_, screen), Rect::from({}, gameSize_)});
    clear({0, 0, 0, 255});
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
    draw();
    use(outer);
}

void Renderer::drawClipped(const Rect& box, const std::function<void()>& draw) {
    const Target outer = target_;
    if (!box.intersects(outer.clip)) return;
    use({outer.texture, outer.toPixels, box.intersection(outer.clip)});
    draw();
    use(outer);
}

void Renderer::use(const Target& target) {
    flush();
    if (target.texture != target_.texture) SDL_SetRenderTarget(device_.get(), target.texture);
    target_ = target;

    const Rect clip = target.toPixels.apply(target.clip);
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect pixels{pixel(clip.left), pixel(clip.bottom), pixel(clip.right) - pixel(clip.left),
                          pixel(clip.top) - pixel(clip.bottom)};
    SDL_RenderSetClipRect(device_.get(), &pixels);
}

void Renderer::clear(Pixel color) {
    flush();
    SDL_SetRenderDrawColor(device_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(device_.get());
}

Image Renderer::readBack(Texture& target) {
    Image image(static_cast<int>(target.size().width), static_cast<int>(target.size().height));
    drawInto(target, [&] {
        SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(), image.width() * 4);
    });
    for (Pixel& pixel : image.pixels()) makeAlphaStraight(pixel);
    return image;
}

void Renderer::drawPicture(const Texture& texture, const Rect& source, const Affine& transform, const Tint& tint,
                           Blend blend) {
    const Rect part = source.intersection(texture.storedArea());
    if (part.isEmpty() || !transform.apply(part).intersects(target_.clip)) return;
    const auto corner = [&](float x, float y) { return Vertex{transform.apply(Vec2{x, y}), {x, y}, tint}; };
    drawQuad(&texture,
             {corner(part.left, part.bottom), corner(part.right, part.bottom), corner(part.right, part.top),
              corner(part.left, part.top)},
             blend);
}

void Renderer::drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, Blend blend) {
    if (texture && !texture->handle()) return;

    // Blending is most of the cost of a full-window background on software OpenGL, and an opaque one needs none.
    const bool opaque = texture && texture->isOpaque() && blend == Blend::Normal &&
                        std::ranges::all_of(corners, [](const Vertex& corner) { return corner.tint.a >= 1; });
    SDL_Texture* handle = texture ? texture->handle() : nullptr;
    if (handle != batchTexture_ || opaque != batchIsOpaque_) flush();
    batchTexture_ = handle;
    batchIsOpaque_ = opaque;

    const Rect stored = texture ? texture->storedArea() : Rect{0, 0, 1, 1};
    std::array<DeviceVertex, 4> ready;
    std::ranges::transform(corners, ready.begin(), [&](const Vertex& corner) {
        const Vec2 uv{std::clamp((corner.picturePoint.x - stored.left) / stored.size().width, 0.0f, 1.0f),
                      std::clamp((stored.top - corner.picturePoint.y) / stored.size().height, 0.0f, 1.0f)};
        return DeviceVertex{target_.toPixels.apply(corner.position), vertexColor(corner.tint, blend), uv};
    });
    batch_.insert(batch_.end(), {ready[0], ready[1], ready[2], ready[0], ready[2], ready[3]});
}

void Renderer::flush() {
    static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
    if (batch_.empty()) return;
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchIsOpaque_ ? SDL_BLENDMODE_NONE : premultipliedBlend());
    SDL_RenderGeometry(device_.get(), batchTexture_, reinterpret_cast<const SDL_Vertex*>(batch_.data()),
                       static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

}  // namespace engine
