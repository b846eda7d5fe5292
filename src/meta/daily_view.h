#pragma once

#include "frame/base_view.h"

namespace game {

/// The calendar of seven daily rewards.
class DailyView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    void onRun() override;
    /// Ticks off the collected days, and marks the last of them as today.
    void initFlag();
};

}  // namespace game
