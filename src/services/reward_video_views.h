#pragma once

#include "frame/base_view.h"

namespace game {

/// The badge on a locked item.
class RewardVideoLockView : public BaseView {
    void onRun() override { addLockPng(); }
    void addLockPng();
};

/// The spinner that covers the game from the tap on a locked item until its video has closed.
class RewardVideoLoadingView : public SUIView {
public:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onRun() override;
};

/// Says that no video is ready.
class RewardVideoFailView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    void onRun() override;
};

}  // namespace game
