/*
 * Draws a region of a texture stretched over the content box. Every setter ends in the
 * two-argument `setTexture`, which resets the size, so a custom `setSize` has to come after it.
 */
#include "engine/scene/sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

void Sprite::setPicture(const std::string& path) {
    picture_ = path;
    setTexture(textures().get(path));
}

void Sprite::setTexture(Ref<Texture> texture) {
    const Rect whole = texture ? Rect::from({}, texture->size()) : Rect{};
    setTexture(std::move(texture), whole);
}

void Sprite::setTexture(Ref<Texture> texture, const Rect& region) {
    texture_ = std::move(texture);
    region_ = region;
    setSize(region.size());
}

void Sprite::draw(Renderer& renderer, const Affine& transform, const Tint& tint) {
    drawLeftPart(renderer, transform, tint, 1);
}

void Sprite::drawLeftPart(Renderer& renderer, const Affine& transform, const Tint& tint, float fraction) const {
    if (!texture_ || region_.isEmpty()) return;
    // The region's corner moves to the origin before scaling: with a region 50 wide starting at
    // 100 and a box 100 wide, x = 125 lands at 50.
    const Affine toContent =
        Affine::scaling(size().width / region_.size().width, size().height / region_.size().height) *
        Affine::translation({-region_.left, -region_.bottom});
    // Only the right edge moves while the mapping still spans the whole region, so a partial
    // picture is cut, not squeezed.
    Rect shown = region_;
    shown.right = std::lerp(region_.left, region_.right, fraction);
    renderer.drawPicture(*texture_, shown, transform * toContent, tint);
}

}  // namespace engine
