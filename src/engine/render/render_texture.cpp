/*
 * Draws nodes into the texture of a child sprite and saves that picture, at once or from a PNG
 * begun in earlier frames. `clear` and `capture` drop the encoder before they draw, so one that is
 * left still matches the texture. `onCreate` must come first, as it makes the sprite.
 */
#include "engine/render/render_texture.h"

#include "engine/render/renderer.h"

namespace engine {

void RenderTexture::onCreate() {
    sprite_ =
        create<Sprite>(Texture::target(static_cast<int>(pictureSize_.width), static_cast<int>(pictureSize_.height)));
    add(sprite_);
    setTintsChildren(true);
    clear();
}

void RenderTexture::clear() {
    encoder_.reset();
    renderer().drawInto(*sprite_->texture(), [] { renderer().clear({}); });
}

void RenderTexture::capture(Node& node) {
    encoder_.reset();
    const Affine onScreen = node.parent() ? node.parent()->worldTransform() : Affine{};
    renderer().drawInto(*sprite_->texture(), [&] { node.render(renderer(), onScreen, {}); });
}

Image RenderTexture::readImage() const {
    return renderer().readBack(*sprite_->texture());
}

void RenderTexture::prepareToSave() {
    const Size size = sprite_->texture()->size();
    if (saving_.width() == 0) saving_ = Image(static_cast<int>(size.width), static_cast<int>(size.height));
}

const Image& RenderTexture::readForSaving() {
    // The encoder needs `saving_` unchanged, so it goes before the pixels are overwritten.
    encoder_.reset();
    renderer().readBack(*sprite_->texture(), saving_);
    return saving_;
}

void RenderTexture::encodeAhead() {
    // A band a frame keeps each frame's share small, and still has a large window's picture ready within half a second.
    constexpr int kRowsAFrame = 48;
    // For 1080 rows, one call reads back and 23 more encode, the last only 24 rows.
    if (encoder_) {
        encoder_->encodeRows(kRowsAFrame);
    } else {
        encoder_ = std::make_unique<PngEncoder>(readForSaving());
    }
}

bool RenderTexture::printSaveToFile(const std::filesystem::path& path) {
    if (!encoder_ || isJpegPath(path)) return readForSaving().save(path);
    // `finish` uses the encoder up; with null left behind, another save reads the picture anew.
    return writePicture(path, std::exchange(encoder_, nullptr)->finish());
}

}  // namespace engine
