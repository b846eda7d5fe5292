/*
 * Shows hands on the effect layer that hint at a tap, a slide, a circling or a target. The class
 * keeps no pointers: each kind of hand has a fixed name, by which the remove methods find it
 * again. Tapping hints and two-point slides first clear the earlier taps, slides and guides. Guide
 * hands may stand side by side, told apart by the tag of their target.
 */
#include "kit/head_manager.h"

#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "kit/motions.h"

namespace game {
namespace {

constexpr const char* kTapping = "click_head";
constexpr const char* kSliding = "move_head";
constexpr const char* kCircling = "circle_head";
constexpr const char* kGuide = "tishiquan_head";
constexpr float kGuideHopSeconds = 0.8f;

Sprite& addHand(const char* name, const char* picture, Vec2 anchor, Vec2 place) {
    Sprite& hand = EffectLayer::getInstance().add(create<Sprite>(picture), EffectLayer::kHandZ);
    hand.setName(name);
    hand.setAnchor(anchor);
    hand.setPosition(place);
    hand.setScale(ScreenManager::getScreenSmallScale());
    return hand;
}

Sprite& addMovingHand(const char* name, Vec2 place) {
    return addHand(name, "head_move.png", {0, 1}, place);
}

Sprite& addGuideHand(const Node& target, Vec2 anchor) {
    Sprite& hand = addHand(kGuide, "head_guide.png", anchor, target.worldPosition());
    // The tag is what lets `removeGuideHead` find the hand of one target.
    hand.setTag(target.tag());
    // Shrinks the window scale that `addHand` has set: 0.5 becomes 0.4.
    hand.setScale(0.8f * hand.scaleX());
    return hand;
}

// A circling hand is not among these and stays until `removeCircleHead`.
void removeEarlierHints() {
    HeadManager::removeClickHead();
    HeadManager::removeMoveHead();
    HeadManager::removeGuideHead();
}

// Each leg takes the same time whatever its length. The repeat leads from the last point back to
// the first.
Action walkThrough(const std::vector<Vec2>& points, float secondsEach) {
    std::vector<Action> steps;
    steps.reserve(points.size());
    for (const Vec2 point : points) steps.push_back(moveTo(secondsEach, point));
    return repeatForever(sequence(std::move(steps)));
}

// The offset is in the parent's space, so the node must have a parent.
Vec2 worldOffsetFrom(const Node& node, Vec2 offset) {
    return node.parent()->toWorld(node.position() + offset);
}

}  // namespace

void HeadManager::addClickHead(const Node& node, HEADPOSITION where) {
    removeEarlierHints();
    Vec2 fraction = node.anchor();
    if (where == HEAD_ABOVE) fraction = {0, 0};
    if (where == HEAD_RIGHT) fraction = {1, 0.5f};
    if (where == HEAD_CENTER) fraction = {0.5f, 0.5f};
    // The node's position is its anchor, so the offset is measured from there. For `HEAD_RIGHT`, a
    // node of 200 by 100 at scale 0.5, anchored in its middle, gives (0.5, 0) and thus 50 to the
    // right. Positions not listed above leave the hand at the anchor.
    const Vec2 fromAnchor = fraction - node.anchor();
    const Vec2 place =
        worldOffsetFrom(node, node.size().at(fromAnchor.x * node.scaleX(), fromAnchor.y * node.scaleY()));
    addHand(kTapping, "head_click1.png", {0.25f, 0.7f}, place)
        .run(forever(animate({"head_click1.png", "head_click2.png"}, 0.3f)));
}

void HeadManager::removeClickHead() {
    EffectLayer::getInstance().removeChild(kTapping);
}

void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
    removeEarlierHints();
    // A scene may hide the hand for the rest of one slide by giving it this opacity.
    constexpr int kHiddenUntilNextSlide = 1;
    const auto reappear = [](Node& hand) {
        if (hand.opacity() != kHiddenUntilNextSlide) return;
        hand.setOpacity(255);
        hand.setVisible(true);
    };
    // Slides for three seconds, jumps back to the start and only then looks for the marker
    // opacity, so a hidden hand returns with the next slide.
    addMovingHand(kSliding, from).run(forever(easeExponentialOut(moveTo(3, to)), place(from), callWithNode(reappear)));
}

void HeadManager::addMoveHead(const std::vector<Vec2>& points) {
    // Replaces only an earlier slide; other hints stay. An empty path just removes the hand.
    removeMoveHead();
    if (!points.empty()) addMovingHand(kSliding, points.front()).run(walkThrough(points, 0.3f));
}

void HeadManager::setMoveHeadVisible(bool visible) {
    if (Node* hand = EffectLayer::getInstance().find(kSliding)) hand->setVisible(visible);
}

void HeadManager::removeMoveHead() {
    EffectLayer::getInstance().removeChild(kSliding);
}

void HeadManager::addCircleHead(const Node& node) {
    constexpr Vec2 kLap[] = {{-0.25f, 0.25f}, {-0.5f, 0}, {-0.25f, -0.25f}, {0, -0.5f},
                             {0.25f, -0.25f}, {0.5f, 0},  {0.25f, 0.25f},   {0, 0.5f}};
    std::vector<Vec2> points;
    for (const Vec2 fraction : kLap) points.push_back(worldOffsetFrom(node, node.size().at(fraction.x, fraction.y)));
    // Starting at the last point makes the first leg a real move. Eight legs of 0.1 seconds make a
    // lap of 0.8.
    addMovingHand(kCircling, points.back()).run(walkThrough(points, 0.1f));
}

void HeadManager::removeCircleHead() {
    EffectLayer::getInstance().removeChild(kCircling);
}

void HeadManager::addGuideHead(const Node& target, HEADPOSITION how) {
    // The other positions get a still hand, centred on the target.
    const bool hops = how == HEAD_ABOVE || how == HEAD_BELOW;
    Sprite& hand = addGuideHand(target, {0.5f, hops ? 0 : 0.5f});
    if (how == HEAD_BELOW) hand.setRotation(180);
    // From below, the hand is upside down and hops by -50, away from the target.
    if (hops) hand.run(hop(hand.position(), how == HEAD_BELOW ? -50 : 50, kGuideHopSeconds));
}

void HeadManager::addGuideHeadWithRotate(const Node& target, float angle) {
    Sprite& hand = addGuideHand(target, {0.5f, 0});
    hand.setRotation(angle);
    // Each hop aims at the target afresh, which is what keeps the steady backing-off from carrying the hand away.
    hand.run(hop(hand.position(), 50, kGuideHopSeconds));
    // Backs off along the hand's own direction: an angle of 30 gives about (25, 43) every half
    // second.
    hand.run(forever(moveBy(0.5f, Vec2{std::sin(radians(angle)), std::cos(radians(angle))} * 50)));
}

void HeadManager::removeGuideHead() {
    for (Node* hand : EffectLayer::getInstance().childrenNamed(kGuide)) hand->removeFromParent();
}

void HeadManager::removeGuideHead(const Node& target) {
    const std::vector<Node*> hands = EffectLayer::getInstance().childrenNamed(kGuide);
    // Takes away one hand at most, the first with this tag, so targets that share a tag are not
    // told apart.
    if (const auto hand = std::ranges::find(hands, target.tag(), &Node::tag); hand != hands.end())
        (*hand)->removeFromParent();
}

}  // namespace game
