#pragma once

#include "frame/base_view.h"

namespace game {

/// The bar at the top of every play scene that pearls fill, level after level.
class level : public BaseView {
public:
    static constexpr int kHighest = 30;

    /// The bar of the current scene; null in a scene that has none.
    static level* current();
    /// A bar that has no layout and is never shown. Scenes want `current()`.
    static level& getInstance();

    /// Credits pearls with their sound, and answers the level. With `deferPopup` a level-up is celebrated only at the
    /// next credit without it.
    int addZhenZhu(int pearls, bool deferPopup);
    int addExp(int pearls, bool deferPopup);
    void level_up();

    /// Where pearls fly to, in the world.
    Vec2 pearlTarget() const { return ui().at("level").worldPosition(); }

private:
    void onRun() override;
    void showProgress();

    bool pendingLevelUp_ = false;
};

/// The pop-up that celebrates a new level.
class level_up : public BaseView {
public:
    bool onTouchBegan(const Touch&) override;

private:
    void onRun() override;

    bool touchEnabled_ = false;
};

}  // namespace game
