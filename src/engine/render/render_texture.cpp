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
    renderer().drawInto(*sprite_->texture(), [] { renderer().clear({}); });
}

void RenderTexture::capture(Node& node) {
    const Affine onScreen = node.parent() ? node.parent()->worldTransform() : Affine{};
    renderer().drawInto(*sprite_->texture(), [&] { node.render(renderer(), onScreen, {}); });
}

Image RenderTexture::readImage() const {
    return renderer().readBack(*sprite_->texture());
}

}  // namespace engine
