#pragma once

#include "frame/base_view.h"

namespace game {

/// The bay with the three fish farms, each the way into a pond. The second and third open as the player's level rises.
class KELVOXuanZeView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void unlockEarnedFarms();

    bool farmsEnabled_ = false;
};

/// The sign that tells, for a second, what level a locked farm needs. It takes no touches.
class KELVOXuanZeTiShiView : public BaseView {
public:
    /// Tag 1 is the second farm's sign, and tag 2 the third's.
    void showWithTag(int tag);

private:
    void onRun() override;
};

}  // namespace game
