#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, anchored at its centre and stretched over the content box.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }
    explicit Sprite(const std::string& picture) : Sprite() { setPicture(picture); }
    explicit Sprite(Ref<Texture> texture) : Sprite() { setTexture(std::move(texture)); }

    /// Shows an asset and takes its size.
    void setPicture(const std::string& path);
    /// The path last given to `setPicture`.
    const std::string& picture() const { return picture_; }

    /// Shows a whole texture, or nothing for null, and takes its size.
    void setTexture(Ref<Texture> texture);
    /// Shows a part of a texture and takes that part's size.
    void setTexture(Ref<Texture> texture, const Rect& region);
    const Ref<Texture>& texture() const { return texture_; }

protected:
    void draw(Renderer& renderer, const Affine& transform, const Tint& tint) override;
    /// Draws the picture from its left edge up to a fraction of its width.
    void drawLeftPart(Renderer& renderer, const Affine& transform, const Tint& tint, float fraction) const;

private:
    std::string picture_;
    Ref<Texture> texture_;
    Rect region_;
};

}  // namespace engine
