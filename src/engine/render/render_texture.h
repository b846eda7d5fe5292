#pragma once

#include <filesystem>

#include "engine/scene/sprite.h"

namespace engine {

/// An off-screen picture that nodes are drawn into. As a node it shows that picture centred on its own origin.
class RenderTexture : public Node {
public:
    /// Fully clear, with the size cut to whole points.
    explicit RenderTexture(Size size) : pictureSize_(size) {}

    void clear();
    /// Draws the subtree on top of what is there, at the place and size it has on screen.
    void capture(Node& node);

    Image readImage() const;
    /// Writes the picture with its alpha to exactly this path, encoded as its extension says. False if that fails.
    bool printSaveToFile(const std::filesystem::path& path) const { return readImage().save(path); }

    /// The child that shows the picture; its anchor decides which point lies on this node's origin.
    Sprite& sprite() const { return *sprite_; }

private:
    void onCreate() override;

    Size pictureSize_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
