#pragma once

#include "kit/drop_view.h"

namespace game {

enum CleaningStep : int { kNetStep = 1, kSiphonStep, kTweezersStep, kTowelStep, kTapStep };

/// The tank from above, cleaned with one tool after another. There is no count of steps: each ends by revealing the
/// next tool, and a tool that is not shown cannot be picked up.
class KELVOQingLiView : public DropView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Reveals the tool of a `CleaningStep`, and hides what the steps before it have left.
    void addTiShi(int step);
    /// A looping skeletal animation.
    static Ref<Node> getNodeWithPlayAction(const std::string& name);

private:
    void onRun() override;
    void onExit() override;

    /// A node of the layout, by its path below "root_node".
    Node& part(const std::string& path) const { return ui().at("root_node/" + path); }
    std::vector<Node*> waterLayers() const { return {&part("ewq_shui"), &part("ewq_bowen")}; }
    void revealAfter(float seconds, CleaningStep step);
    void pickUp(Node& tool, const Touch& touch, const std::string& picture = "");
    /// Sends the dragged tool's place off screen, so that the tool flies away when let go, and goes on to `next`.
    void retireTool(CleaningStep next);

    // cleaning_net.cpp. The hand net follows the finger; the tool net lies ready and carries the fish.
    Node& handNet() const { return part("wang"); }
    Node& toolNet() const { return part("sy/wang"); }
    void addSwimmingFish();
    void pickUpNet(const Touch& touch);
    void moveNet(const Touch& touch);
    void releaseNet();
    void putDownHandNet();
    void carryToDish(Node& fish);
    void tipIntoDish(const std::string& fish);
    void settleInDish(const std::string& fish);
    void netIsHome();

    // cleaning_water.cpp
    void dropSiphon(const Touch& touch);
    void bringInTap();
    void openTap(Node& handle);
    void finish();

    // cleaning_dirt.cpp
    void moveTweezers(const Touch& touch);
    void pickDebris(Vec2 tip);
    void dropDebris();
    void releaseTweezers();
    void pickUpTowel(const Touch& touch);
    void moveTowel(const Touch& touch);
    void releaseTowel();
    static void forgetWiping();

    Vec2 handNetHome_;
    Vec2 toolNetHome_;
    Vec2 dishHome_;
};

}  // namespace game
