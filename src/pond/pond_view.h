#pragma once

#include "frame/base_view.h"
#include "tank/fish.h"

namespace game {

/// A pond, where the girl in the boat casts her line at whatever the player taps. The level that the farm chooser has
/// stored decides its scenery and its species.
class KELVOYuTangView : public BaseView {
public:
    /// A pond level starts the game.
    void callback(int code) override;
    void game_start();

    /// Each starts an endless stream: of puffer fish, eels and crabs.
    void addHeTun() { startHazardStream(kPufferFish); }
    void addDianMan() { startHazardStream(kEel); }
    void addPangXie() { startHazardStream(kCrab); }

    // Casting, in pond_casting.cpp

    bool onTouchBegan(const Touch& touch) override;
    /// What happens to the creature on the hook once it is out of the water, and how many seconds that takes.
    void playAnimWithYuTag(int tag);
    static float getAnimTimeWithTag(int tag);
    static void saveGame();

private:
    void onRun() override;
    void rigRod();
    void startHazardStream(Hazard hazard);

    void castAt(Yu& creature);
    void castIntoWater(Vec2 worldPoint);
    /// Turns the line to the point, and answers the action that lets it out so far.
    Action aimAt(Vec2 worldPoint);
    void swingIntoBucket(Node& fish);
    void shakeOff(Node& hazard);
    void book(int tag);
    void awaitNextCast();
    /// The girl makes a face for a moment, with its sound.
    Action emote(const char* picture, const char* voice);

    Node& water() const { return ui().at("yu"); }
    Node& line() const { return ui().at("di/ewq_yugan/yuxian"); }
    Node& hook() const { return line().at("yugou"); }
    Node& bucket() const { return ui().at("di/ewq_tong"); }
    static Action lineSway();

    /// The line's y scale between casts.
    static constexpr float kRestingLength = 0.2f;

    bool canFish_ = false;
};

}  // namespace game
