#include "tank/cleaning_reward_view.h"

#include "kit/pearls.h"

namespace game {
namespace {

/// The pearl, counted from 1, that holds a level-up pop-up back.
constexpr int kDeferringPearl = 9;

}  // namespace

void KELVOQingLiJiangLiView::onRun() {
    Node& prize = addUI("ewq_csb/fushi_jiangli.csb");
    prize.run(sequence(scaleTo(0.5f, prize.scaleX()), call([this] { ready_ = true; })));
    prize.setScale(0);
    prize.at("guang").run(repeatForever(rotateBy(12, 360)));
}

bool KELVOQingLiJiangLiView::onTouchBegan(const Touch&) {
    // Once only: flights add up, so a second order would send the pearls past the bar.
    if (std::exchange(ready_, false)) payOut();
    return true;
}

void KELVOQingLiJiangLiView::payOut() {
    int count = 0;
    for (Node* pearl : ui().at("zhenzhu").children()) {
        pearl->run(sequence(delay(0.25f * static_cast<float>(pearl->tag() + 1)),
                            flyToLevelBar(*pearl, ++count == kDeferringPearl)));
    }
    ui().run(sequence(delay(3.5f), scaleTo(0.5f, 0), call([this] { removeFromParent(); })));
}

}  // namespace game
