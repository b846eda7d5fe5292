#pragma once

#include "kit/drop_view.h"

namespace game {

/// The shell of pearls that a finished cleaning earns. Nothing else can be touched until a tap has sent them to the
/// level bar.
class KELVOQingLiJiangLiView : public DropView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void payOut();

    bool ready_ = false;
};

}  // namespace game
