#pragma once

#include "kit/move_tool_view.h"
#include "tank/save_face_view.h"

namespace game {

/// The tray of the five foods.
class KELVOWeiShiToolView : public MoveToolView {
public:
    static Ref<KELVOWeiShiToolView> create() { return engine::create<KELVOWeiShiToolView>(); }

    /// From 1; 0 until the player has chosen.
    int currentFood() const { return currentFood_; }

private:
    void onRun() override;
    void onToolClick(const Touch& touch) override;

    int currentFood_ = 0;
};

/// The button that brings the food tray and sends it away.
class KELVOWeiShiAnNiuView : public BaseView {
public:
    explicit KELVOWeiShiAnNiuView(ToolView& tray) : tray_(tray) {}

    void popIn();
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;

    Weak<ToolView> tray_;
};

/// The tank from close by. A tap on the water drops a pellet; a fish that is asking for that food chases it, and pays
/// for its meal in pearls.
class KELVOWeiShiView : public SaveFaceView {
public:
    /// The tank is shown this many times larger here than in the other tank scenes.
    static constexpr float kTankZoom = 2;

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    /// Sends hungry fish after their food.
    void update(float seconds) override;

    Node& water() const { return ui().at("gang/shui"); }
    std::vector<Yu*> allFish() const { return fishIn(ui().at("gang/yu_area")); }
    void dropPellet(int food, Vec2 worldPoint);
    void chase(Yu& fish, Node& pellet);
    void eat(Yu& fish, Node& pellet);
    /// The place that the fish was given among the others, if it was given one.
    const FeedingSchool::Place* placeOf(const Yu& fish) const;
    const Yu* sharingHeightWith(const Yu& fish) const;
    /// Swims on at its present height once it has eaten or given up.
    void swimWhileFed(Yu& fish) const;

    Weak<KELVOWeiShiToolView> foodTray_;
    Weak<KELVOWeiShiAnNiuView> feedButton_;
    std::optional<FeedingSchool> school_;
    /// Every fish of the scene, with its place.
    std::vector<std::pair<Weak<Yu>, FeedingSchool::Place>> places_;
};

}  // namespace game
