#pragma once

#include "engine/scene/grid_node.h"
#include "frame/base_view.h"

namespace game {

/// The curtain between two scenes. Nothing behind it can be touched.
class LoadingView : public GridNode {
public:
    /// Lays the logo's picture, which is its own, whole under it once the old scene has gone, so that nothing shows
    /// through while it is still fading in.
    void coverClearedScene();
    /// Dissolves and goes.
    void onClear();

    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onEnter() override;
};

/// The first thing on screen; it moves on to the title by itself.
class LogoView : public BaseView {
    void onRun() override;
};

}  // namespace game
