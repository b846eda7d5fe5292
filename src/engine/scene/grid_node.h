#pragma once

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {

/// A node whose content can dissolve in tiles.
class GridNode : public Node {
public:
    /// For a grid node to run: cuts the window into tiles and shrinks them away in a wave from
    /// the bottom-left corner to the top-right.
    static Action fadeOutTiles(float seconds, int columns, int rows);

private:
    struct Fade {
        int columns;
        int rows;
        float progress;
    };

    void drawSubtree(Renderer& renderer, const Affine& transform, const Tint& tint) override;

    std::optional<Fade> fade_;
};

}  // namespace engine
