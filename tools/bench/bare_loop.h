/*
 * Draws a fixed load of blended layers and moving sprites with plain SDL calls, as the yardstick
 * for the engine. A window can draw frames as soon as it is made; addContent then adds the load,
 * so the cost of the empty window can be read in between.
 */
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace game {

/// Waits until the graphics driver has really drawn what it was given.
inline void finishDrawing(SDL_Renderer* renderer) {
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    // Even one pixel can only be read back once the drawing before it is done.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

/// What the game is measured against: a window made with SDL and nothing else.
class BareWindow {
public:
    static constexpr int kLayers = 3;
    static constexpr int kSprites = 500;
    static constexpr int kSpriteSide = 32;
    /// Layers and sprites are all of this colour, which needs blending.
    static constexpr Uint32 kColor = 0xc0806040;

    BareWindow(int width, int height, const char* videoDriver) : width_(width), height_(height) {
        // The hints come before SDL_Init and the making of the renderer, which read them.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDriver);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Init(SDL_INIT_VIDEO);
        // The final 0 asks for no vertical sync, which would otherwise set the frame time. A
        // window that failed also ends in the check below, since no renderer can be made for it.
        renderer_ = SDL_CreateRenderer(SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL), -1, 0);
        if (!renderer_) throw std::runtime_error(SDL_GetError());
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    // Ends SDL for the whole process, so two of these windows must not overlap in time.
    ~BareWindow() { SDL_Quit(); }

    void addContent() {
        for (int i = 0; i < kLayers; ++i) layers_.push_back(plainTexture(width_, height_));
        sprite_ = plainTexture(kSpriteSide, kSpriteSide);
    }

    void drawFrame(int frame) const {
        SDL_RenderClear(renderer_);
        for (SDL_Texture* layer : layers_) SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
        // Before addContent there are no layers and no sprite, and the frame is only cleared.
        for (int i = 0; sprite_ && i < kSprites; ++i) {
            // Moves half a pixel a frame, from 0 to 29.5, and jumps back at every sixtieth frame.
            const SDL_FRect place{spriteX(i, width_) + static_cast<float>(frame % 60) / 2, spriteY(i, height_),
                                  kSpriteSide, kSpriteSide};
            SDL_RenderCopyF(renderer_, sprite_, nullptr, &place);
        }
        SDL_RenderPresent(renderer_);
        finishDrawing(renderer_);
    }

    // Scatters the sprites in a repeatable way: at a width of 1024, index 10 gives 1370 % 960 =
    // 410. The width must exceed 64, and the height below 32, or the divisor is not positive. The
    // second sprite side leaves room for the movement.
    static float spriteX(int index, int width) { return static_cast<float>(index * 137 % (width - 2 * kSpriteSide)); }
    static float spriteY(int index, int height) { return static_cast<float>(index * 89 % (height - kSpriteSide)); }

private:
    SDL_Texture* plainTexture(int width, int height) const {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, std::vector<Uint32>(static_cast<size_t>(width) * height, kColor).data(),
                          width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    int width_;
    int height_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> layers_;
    SDL_Texture* sprite_ = nullptr;
};

}  // namespace game
