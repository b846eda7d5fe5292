#pragma once

#include <filesystem>

#include "engine/render/png.h"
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
    /// Gets a PNG of the picture ready bit by bit, one call a frame, so that saving it later has little left to do.
    /// The first call reads the picture back, and each later one encodes a band of its rows.
    void encodeAhead();
    /// Makes ready the memory that saving the picture takes, so that the first save does not wait for fresh pages.
    void prepareToSave();
    /// Writes the picture with its alpha to exactly this path, encoded as its extension says. False if that fails.
    bool printSaveToFile(const std::filesystem::path& path);

    /// The child that shows the picture; its anchor decides which point lies on this node's origin.
    Sprite& sprite() const { return *sprite_; }

private:
    void onCreate() override;
    /// Reads the picture back into the memory kept for saving it.
    const Image& readForSaving();

    Size pictureSize_;
    Ref<Sprite> sprite_;
    Image saving_;
    /// Of `saving_`, while that is the picture as it is now; dropped whenever the picture changes.
    std::unique_ptr<PngEncoder> encoder_;
};

}  // namespace engine
