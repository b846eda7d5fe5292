/*
 * Builds a fish from a skeleton armature and a hunger bubble, then runs its hunger clock and its
 * movements. Once built, a fish counts seconds in `update`, which moves it to the hungry state
 * through `setJiEState`; being fed resets the clock and starts the count again. Movement is done
 * by actions, and `setMoveState` clears the running ones, so a new movement is started after it.
 * The sign of the x scale is the one record of which way a fish faces. The manager's functions
 * create fish and turn a species tag into a level and a price.
 */
#include "tank/fish.h"

#include "engine/scene/layout.h"
#include "kit/par_manager.h"
#include "services/local_manager.h"
#include "services/random.h"
#include "services/skeleton_manager.h"

namespace game {
namespace {

constexpr const char* kBubbleLayout = "ewq_csb/hungry_icon.csb";
constexpr float kScale = 0.35f;
constexpr int kArmatureTag = 1;
/// A part of exactly this size is the frame that the fish was drawn in.
constexpr Size kDrawingFrame{700, 600};

// The column is the motion and the row is the tag less 31, so an eel (32) that is hooked (1) gives
// "dianman_zhengzha". A tag above the crab or a motion out of range gives an empty name.
std::string armatureName(int tag, int motion) {
    static constexpr const char* kSuffixes[] = {"", "_D", "_W"};
    static constexpr const char* kHazards[][3] = {{"hetun_youdong", "hetun_zhengzha", "hetun_guqi"},
                                                  {"dianman", "dianman_zhengzha", "dianman"},
                                                  {"pangxie", "pangxie_zhengzha", "pangxie"}};
    if (tag > kCrab || motion < kSwimming || motion > kFleeing) return "";
    return tag < kPufferFish ? numbered("yu_", tag, kSuffixes[motion]) : kHazards[tag - kPufferFish][motion];
}

}  // namespace

void Yu::initWithTag(int tag, int kind) {
    fishLevel = KELVOYuManager::getLevelByTag(tag);
    setName(kHealthy);
    setTag(tag);

    Node& display = add(DragonBonesManager::getInstance().getActionNodeFromDragonBones(armatureName(tag, kind)));
    display.setName("yu_node");
    // `armature()` finds the skeleton by this tag under "yu_node". Without it `parts()` would be
    // empty, and hit tests and fades would do nothing.
    for (Node* armature : display.children()) armature->setTag(kArmatureTag);
    for (Node* part : parts()) {
        if (part->size() == kDrawingFrame) part->setVisible(false);
    }
    if (tag <= kSpeciesCount) ParManager::addNodeParticle("Dunmarrow/particle_pppg.plist", *this);
    if (tag == kEel) ParManager::addNodeParticle("Dunmarrow/particle_dy.plist", *this);

    // A positive x scale faces left, so a fish that faces left starts at 705 and one that faces
    // right at 245, each heading towards the other's starting side.
    const bool left = randomBelow(2) == 1;
    setScale(left ? kScale : -kScale, kScale);
    setPosition({left ? 705.0f : 245.0f, 210 + randomFloatBelow(30)});

    Node& bubble = add(loadLayout(kBubbleLayout));
    bubble.setName("hungry_node");
    bubble.setPosition({});
    setUpdating(true);
}

void Yu::update(float seconds) {
    if (hungerState != JIE_STATE_NONE) return;
    hungerTime += seconds;
    if (hungerTime < kSecondsUntilHungry) return;
    // The clock is held at 30 and stands still until the fish is fed. A fish given a clock of 30
    // turns hungry on its first update.
    hungerTime = kSecondsUntilHungry;
    setJiEState(JIE_STATE_HUNGRY);
}

void Yu::setJiEState(JIE_STATE state) {
    if (state == hungerState) return;
    hungerState = state;
    Node* bubble = find("hungry_node");
    if (!bubble) return;

    const auto play = [bubble](const char* clip) {
        bubble->stopAction(kTimelineTag);
        bubble->run(tagged(kTimelineTag, timeline(kBubbleLayout, {.clip = clip})));
    };
    // With `hungerShown` unset the fish still counts as hungry, but no clip plays and `foodType`
    // keeps its old value.
    if (state == JIE_STATE_HUNGRY && hungerShown) {
        play("start_anim");
        foodType = 1 + randomBelow(kFoodCount);
        bubble->at<Sprite>("paopao/yushi").setPicture(foodPicture(foodType));
    } else if (state == JIE_STATE_FED) {
        // The state falls through to none here, so callers never see a fed fish stay fed, and
        // `update` starts counting from 0 again.
        play("end_anim");
        hungerTime = 0;
        hungerState = JIE_STATE_NONE;
    }
}

// Call this before running a new action, since it would stop that action too.
void Yu::setMoveState(MOVE_STATE state) {
    moveState = state;
    stopActions();
}

void Yu::YuGangState() {
    const bool left = facesLeft();
    setScale(left ? kScale / 2 : -kScale / 2, kScale / 2);

    // Each duration is drawn when the action is built, so the endless loop repeats the same two
    // times. The fish turns on arrival, which leaves it facing the right way for the other
    // crossing.
    const auto crossing = [this](bool leftwards) {
        return sequence(moveTo(fedLengthSeconds(), {leftwards ? 0 : parent()->size().width, y()}),
                        call([this, leftwards] { fanzhuan(leftwards ? kFacingRight : kFacingLeft); }));
    };
    Action there = crossing(left);
    run(forever(std::move(there), crossing(!left)));
}

float Yu::fedLengthSeconds() {
    constexpr float kShortest = 8;
    constexpr int kWholeSecondsMore = 8;
    return kShortest + randomFloatBelow(kWholeSecondsMore);
}

// `from` only decides the facing; the swim starts wherever the fish is. With equal x values it
// faces left.
void Yu::GuDingMoveState(float time, Vec2 from, Vec2 to) {
    setMoveState(MOVE_STATE_TARGET);
    fanzhuan(to.x > from.x ? kFacingRight : kFacingLeft);
    run(sequence(moveTo(time, to), call([this] { moveState = MOVE_STATE_NONE; })));
}

void Yu::fanzhuan(int side) {
    // Taking the absolute value first keeps the size and makes a repeated turn to the same side
    // harmless.
    setScaleX(std::abs(scaleX()) * (side == kFacingLeft ? 1.0f : -1.0f));
}

// The new name is what `isSick` reads. The fish is left without an action, so the caller has to
// start its swim afterwards, as `swimSick` does.
void Yu::fallSick() {
    BingState();
    setName(kSick);
    setMoveState(MOVE_STATE_SWIM);
}

Node* Yu::armature() const {
    return at("yu_node").childWithTag(kArmatureTag);
}

std::vector<Node*> Yu::parts() const {
    const Node* skeleton = armature();
    return skeleton ? skeleton->children() : std::vector<Node*>{};
}

void Yu::fadeAsOne(int opacity) {
    Node* skeleton = armature();
    if (!skeleton) return;
    skeleton->setFadesChildrenAsOne(true);
    for (Node* part : skeleton->children()) part->setOpacity(opacity);
}

bool Yu::isHit(Vec2 worldPoint) const {
    return BaseView::firstHit(parts(), worldPoint) != nullptr;
}

Ref<Yu> KELVOYuManager::createYuByTag(int tag, int kind) {
    Ref<Yu> fish = create<Yu>();
    fish->initWithTag(tag, kind);
    return fish;
}

Ref<Node> KELVOYuManager::createStudioYuByTag(int tag) {
    // `initWithTag` is not run for this node, so it gets no bubble and no hunger clock.
    Ref<Node> fish = loadLayout(numbered("ewq_csb/yu_node_", tag, ".csb"));
    fish->setTag(tag);
    return fish;
}

int KELVOYuManager::getLevelByTag(int tag) {
    if (tag > kSpeciesCount) return 0;
    // Tags up to 8 are level 1, 9 to 18 level 2, and the remaining species level 3. Tag 18 is
    // therefore worth 3 pearls and tag 19 is worth 5.
    return tag <= 8 ? 1 : tag <= 18 ? 2 : 3;
}

int KELVOYuManager::pearlsFor(int tag) {
    static constexpr int kByLevel[] = {0, 1, 3, 5};
    return kByLevel[getLevelByTag(tag)];
}

std::vector<Yu*> fishIn(const Node& holder) {
    // The pointers do not own the fish, so they hold only while the fish stay in the scene.
    std::vector<Yu*> found;
    for (Node* child : holder.children()) {
        auto* fish = dynamic_cast<Yu*>(child);
        if (fish && fish->name() != kDeletedName) found.push_back(fish);
    }
    return found;
}

}  // namespace game
