/*
 * Draws the node's subtree once per tile of a grid over the window, each copy clipped to its
 * shrinking tile. The action stores grid and progress in the node for the drawing override to
 * read; nothing here clears them afterwards.
 */
#include "engine/scene/grid_node.h"

#include "engine/actions/easing.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {

Action GridNode::fadeOutTiles(float seconds, int columns, int rows) {
    return tween(seconds, [=](Node& node, float t) { dynamic_cast<GridNode&>(node).fade_ = Fade{columns, rows, t}; });
}

void GridNode::drawSubtree(Renderer& renderer, const Affine& transform, const Tint& tint) {
    if (!fade_) return Node::drawSubtree(renderer, transform, tint);

    const Size window = windowSize();
    constexpr float kShrinkingShare = 0.35f;  // of the whole fade, for one tile
    const Size tile{window.width / static_cast<float>(fade_->columns), window.height / static_cast<float>(fade_->rows)};
    const auto lastDiagonal = static_cast<float>(std::max(fade_->columns + fade_->rows - 2, 1));
    for (int row = 0; row < fade_->rows; ++row) {
        for (int column = 0; column < fade_->columns; ++column) {
            // With 4 columns and 3 rows the last diagonal is 5, so tile (1, 1) starts at 2 / 5 *
            // 0.65 = 0.26 and finishes at 0.61. The last tile starts at 0.65 and finishes at 1.
            const float start = static_cast<float>(column + row) / lastDiagonal * (1 - kShrinkingShare);
            const float scale = 1 - easing::sine(std::clamp((fade_->progress - start) / kShrinkingShare, 0.0f, 1.0f));
            const Rect source = Rect::from(tile.at(static_cast<float>(column), static_cast<float>(row)), tile);
            // The offset keeps the tile's centre still: at scale 0.5, a centre at 100 maps to 50 +
            // 50.
            const Affine shrinking = Affine::placing(source.center() * (1 - scale), 0, {scale, scale});
            renderer.drawClipped(shrinking.apply(source),
                                 [&] { Node::drawSubtree(renderer, shrinking * transform, tint); });
        }
    }
}

}  // namespace engine
