#pragma once

#include "frame/base_view.h"

namespace game {

/// The title: the game's name writes itself, then a jellyfish offers to start. It also loads the player's progress.
class HomeView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { onStart(); }

private:
    void onRun() override;
    void addCornerButtons();
    void addAnimate();
    /// Writes one more percent of the name.
    void update(float) override;
    void offerStart();
    void onStart();
};

}  // namespace game
