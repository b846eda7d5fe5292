#pragma once

#include "frame/base_view.h"

namespace game {

/// The trophy room, where the player arranges what she has earned.
class TrophyView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    void onRun() override;
    /// Shows each earned trophy, and the outline of each other one.
    void showOpenTrophy();
    void placeTrophies();

    Vec2 lastTouch_;
};

/// Presents a new trophy, and then leads to the trophy room.
class TrophyOpenView : public BaseView {
public:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onRun() override;
    /// Brings in the new trophy and hides the rest.
    void onJiangBei();
};

}  // namespace game
