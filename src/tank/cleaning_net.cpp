// The first step of the very first cleaning: six fish are netted into a dish.

#include "frame/screen_manager.h"
#include "kit/effect_manager.h"
#include "kit/par_manager.h"
#include "services/random.h"
#include "services/sound_manager.h"
#include "tank/cleaning_view.h"

namespace game {
namespace {

constexpr int kFishCount = 6;
constexpr int kLapLength = 320;
constexpr float kLapSeconds = 5;
constexpr int kCarryTag = 1000;
constexpr int kFlyHomeTag = 1001;

std::string fishAnimation(int tag) {
    return numbered("fushi_yu_", tag);
}

/// Up and down the tank. A move may outlast its lap, which rounds off the turns and lets the fish drift apart.
void swimLaps(Node& fish) {
    const float heading = randomBelow(2) == 0 ? 1 : -1;
    // The distance to the wall ahead, with the walls at +160 and -160. At y = 60 a fish heading up
    // has 100 left and takes 100 / 320 * 5, about 1.56 seconds; heading down it has 220 and takes
    // about 3.44.
    const float toWall = kLapLength / 2.0f - heading * fish.y();
    const float seconds = toWall / kLapLength * kLapSeconds;
    const auto nextLap = [&fish] {
        // The vertical scale is both the way the fish faces and the sign of the next move, so it
        // has to stay 1 or -1; any other value would change the length of the lap.
        fish.setScaleY(-fish.scaleY());
        fish.run(easeInOut(moveBy(kLapSeconds + 0.1f * randomFloatBelow(20), {0, kLapLength * fish.scaleY()}), 2));
    };
    fish.setScaleY(heading);
    fish.run(moveBy(seconds + 0.1f * randomFloatBelow(10), {0, toWall * heading}));
    fish.run(sequence(delay(seconds), forever(call(nextLap), delay(kLapSeconds))));
}

}  // namespace

void KELVOQingLiView::addSwimmingFish() {
    for (int i = 0; i < kFishCount; ++i) {
        Node& fish = part("yu").add(getNodeWithPlayAction(fishAnimation(i + 1)));
        // The tag is the number in the animation's name, from which carryToDish() builds the same
        // fish again for the net and the dish.
        fish.setTag(i + 1);
        fish.setPosition({-200 + 70 * static_cast<float>(i), kLapLength / 2.0f - randomFloatBelow(kLapLength)});
        swimLaps(fish);
    }
}

void KELVOQingLiView::pickUpNet(const Touch& touch) {
    // The net may be pulsing as a hint or flying home after an earlier release; either action
    // would go on moving or scaling it behind the hand net.
    toolNet().stopActions();
    toolNet().setScale(1);  // It may have been snatched while still growing in.
    toolNet().setVisible(false);
    setClickNode(&handNet());
    handNet().setVisible(true);
    handNet().setAnchor(kGrip);
    handNet().setPosition(handNet().toParent(touch.location));
}

void KELVOQingLiView::moveNet(const Touch& touch) {
    handNet().setPosition(handNet().toParent(touch.location));
    for (Node* fish : part("yu").children()) {
        // The loop must end here, because carryToDish() removes the fish from the children being
        // walked. It also hides the hand net, so onTouchMoved() stops calling this method and a
        // drag catches at most one fish.
        if (getIsClickNode(&handNet(), fish->worldPosition())) return carryToDish(*fish);
    }
}

void KELVOQingLiView::releaseNet() {
    putDownHandNet();
    toolNet().run(tagged(kFlyHomeTag, moveTo(0.5f, toolNetHome_)));
}

void KELVOQingLiView::putDownHandNet() {
    Node& hand = handNet();
    // The two nets can have different parents, so the point goes through world coordinates. The
    // tool net then takes over where the hand net was, shifted by 0.3 of its size to the left and
    // up.
    const Vec2 mouth = hand.parent()->toWorld(hand.position() + hand.size().at(-0.3f, 0.3f));
    toolNet().setPosition(toolNet().toParent(mouth));
    toolNet().setVisible(true);
    hand.setVisible(false);
    hand.setPosition(handNetHome_);
}

void KELVOQingLiView::carryToDish(Node& fish) {
    sound().playEffect("Dunmarrow/rushui_shuihua.mp3");
    // The name is copied out first, since the fish may be gone once it has left its parent.
    const std::string name = fishAnimation(fish.tag());
    fish.removeFromParent();
    putDownHandNet();

    Node& net = toolNet();
    net.at("yu").add(getNodeWithPlayAction(name));
    // A busy net fails the opacity test in onTouchBegan(), so it cannot be grabbed again until
    // netIsHome() makes it usable.
    net.setOpacity(kBusy);
    const Vec2 dish = EffectManager::getNodeVec2(net, part("sy/panzi"));
    // Half a second of rest and 1.5 seconds of travel bring the net to the dish. The splash shows
    // for another 0.5 seconds before the fish settles, and the way home takes 1 second, 3.5 in
    // all.
    net.run(tagged(kCarryTag,
                   sequence(delay(0.5f), easeInOut(moveTo(1.5f, dish), 4), call([this, name] { tipIntoDish(name); }),
                            after(0.5f, [this, name] { settleInDish(name); }), moveTo(1, toolNetHome_),
                            call([this] { netIsHome(); }))));
}

void KELVOQingLiView::tipIntoDish(const std::string& fish) {
    ParManager::addNodeParticle("Dunmarrow/particle_lr.plist", part("sy/panzi"));
    sound().playEffect("Dunmarrow/rushui.mp3");
    toolNet().at("yu").removeChildren();
    Node& splash = part("sy/panzi_yu");
    splash.removeChildren();
    splash.add(getNodeWithPlayAction(fish)).setName("panzi_yu_anim");
}

void KELVOQingLiView::settleInDish(const std::string& fish) {
    part("sy/panzi_yu").removeChildren();
    Node& inDish = part("sy/panzi/yu");
    inDish.removeChildren();
    // The fish is drawn behind its siblings at -1, and removing the children first means that the
    // dish shows just the latest catch.
    inDish.add(getNodeWithPlayAction(fish), -1);
    sound().playAddTool();
}

void KELVOQingLiView::netIsHome() {
    // While fish are left, the net is merely released for the next catch. After the last one, net
    // and dish leave and the siphon follows.
    if (!part("yu").children().empty()) return toolNet().setOpacity(kUsable);
    EffectManager::playByBigToSmall(toolNet(), 1, 1);
    sound().playClickTool();
    sound().playAddTool();
    part("sy/panzi").run(sequence(moveBy(0.5f, {-visibleDesignSize().width, 0}), hide()));
    revealAfter(0.5f, kSiphonStep);
}

}  // namespace game
