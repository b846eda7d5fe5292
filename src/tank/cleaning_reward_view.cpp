#include "tank/cleaning_reward_view.h"

#include <algorithm>

#include "kit/pearls.h"

namespace game {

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
    const std::vector<Node*> pearls = ui().at("zhenzhu").children();
    // A level-up waits for the last pearl to land, as the shell starts to close: the shell lies above the level-up
    // pop-up and would hide it. Held back by the last pearl instead, it would never come at all.
    const int lastTag = pearls.empty() ? 0 : std::ranges::max(pearls, {}, &Node::tag)->tag();
    for (Node* pearl : pearls) {
        pearl->run(sequence(delay(0.25f * static_cast<float>(pearl->tag() + 1)),
                            flyToLevelBar(*pearl, pearl->tag() != lastTag)));
    }
    ui().run(sequence(delay(3.5f), scaleTo(0.5f, 0), call([this] { removeFromParent(); })));
}

}  // namespace game
