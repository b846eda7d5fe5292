#pragma once

#include "frame/prelude.h"

namespace game {

enum MOVE_STATE : int {
    MOVE_STATE_NONE = 0,
    /// On its way to a fixed point.
    MOVE_STATE_TARGET = 3,
    MOVE_STATE_SWIM = 4,
};

enum JIE_STATE : int {
    /// Not hungry yet: the hunger clock runs.
    JIE_STATE_NONE,
    JIE_STATE_HUNGRY,
    /// Passes at once to `JIE_STATE_NONE`.
    JIE_STATE_FED,
};

/// What a fish is doing, which picks its armature.
enum FishMotion : int { kSwimming, kHooked, kFleeing };

/// The tags of the pond creatures that are not worth catching. Lower tags are species.
enum Hazard : int { kPufferFish = 31, kEel, kCrab };

/// The sides for `Yu::fanzhuan`.
enum Facing : int { kFacingRight, kFacingLeft };

/// A living fish, in the tank or a pond. Its origin is its mouth, and its tag its species.
class Yu : public Node {
public:
    static constexpr int kFoodCount = 5;
    static constexpr int kSecondsUntilHungry = 30;
    /// The node's name tells how the fish is.
    static constexpr const char* kHealthy = "yu";
    static constexpr const char* kSick = "bingyu";

    /// Also the number of pearls that a meal pays.
    int fishLevel = 0;
    MOVE_STATE moveState = MOVE_STATE_NONE;
    JIE_STATE hungerState = JIE_STATE_NONE;
    /// Without this the fish grows hungry with no bubble, and asks for no food.
    bool hungerShown = false;
    float hungerTime = 0;
    /// The food that the bubble asks for, from 1; 0 until the first bubble.
    int foodType = 0;

    void initWithTag(int tag, int kind);

    void setJiEState(JIE_STATE state);
    bool isHungry() const { return hungerState == JIE_STATE_HUNGRY; }
    static std::string foodPicture(int food) { return numbered("ewq_guochang/yushiwei", food, ".png"); }

    /// Also stops whatever the fish was doing.
    void setMoveState(MOVE_STATE state);
    /// Swims to and fro across its parent at half size, for ever.
    void YuGangState();
    /// A length of that swim takes from 8 to 15 whole seconds, drawn anew for each way.
    static float fedLengthSeconds();
    /// Drops everything and swims straight to a point.
    void GuDingMoveState(float time, Vec2 from, Vec2 to);
    /// Turns to a `Facing`.
    void fanzhuan(int side);
    bool facesLeft() const { return scaleX() > 0; }

    /// Names the fish as sick, and stops it.
    void fallSick();
    bool isSick() const { return name() == kSick; }

    static Size getYuSize() { return {245, 210}; }
    /// The sprites of its body, fins and eye.
    std::vector<Node*> parts() const;
    /// Whether a world point lies on any of those.
    bool isHit(Vec2 worldPoint) const;
    /// Gives every part that opacity, and fades the fish as one picture by it, so that no fin or stripe shows through
    /// the body.
    void fadeAsOne(int opacity);

    // Hooks for a change of surroundings. No fish needs them yet.
    void stayState() {}
    void BingState() {}
    void YuTangState() {}

private:
    /// The node whose children are the parts; none if the armature could not be built.
    Node* armature() const;
    void update(float seconds) override;
};

/// Makes the fish, and knows what each species is worth.
class KELVOYuManager : public Node, public Singleton<KELVOYuManager> {
public:
    /// `kind` is a `FishMotion`.
    static Ref<Yu> createYuByTag(int tag, int kind = kSwimming);
    /// The large still fish that the clinic treats.
    static Ref<Node> createStudioYuByTag(int tag);

    /// From 1 to 3; 0 for a hazard.
    static int getLevelByTag(int tag);
    /// What catching or curing a fish pays: 1, 3 or 5 by its level, and nothing for a hazard.
    static int pearlsFor(int tag);
};

/// The name that a fish or a piece takes when it is deleted, while it shrinks away.
inline constexpr const char* kDeletedName = "deleted";

/// The fish among a node's children, but for those that have been deleted and are still shrinking away.
std::vector<Yu*> fishIn(const Node& holder);

}  // namespace game
