/*
 * Moves creatures through a pond's water layer. The sign of the x scale holds a creature's facing,
 * and from it headsRight derives where the creature enters, where it leaves and how it turns.
 * sendAcross and putToFlight both hand over to swimOut, whose action removes the creature once it
 * is outside. A change of motion is made by replacing the creature with a twin, so pointers to the
 * old one must not be kept.
 */
#include "pond/creatures.h"

#include "frame/screen_manager.h"
#include "services/random.h"

namespace game {
namespace {

constexpr const char* kFleeingName = "paolu_yu";
constexpr float kFleeingSpeed = 500;
constexpr float kStartleRadius = 200;

/// Whole numbers from `least`, `count` of them.
struct Range {
    int least;
    int count;

    int any() const { return least + randomBelow(count); }
};

// One row for each pond level, giving species 1 to 8, 9 to 18 and 19 to 30.
constexpr Range kSpeciesByPond[] = {{1, 8}, {9, 10}, {19, 12}};
constexpr Range kSwimmingHeights{100, 330};
constexpr Range kWalkingHeights{10, 100};

/// The x of the window's edge that the creature is heading for.
float edgeAhead(const Node& creature) {
    return visibleDesignSize().width / (headsRight(creature) ? 2.0f : -2.0f);
}

/// Where its mouth is when its tail has left the window too.
float exitOf(const Node& creature) {
    constexpr float kHazardExtraLength = 100;
    const float length = Yu::getYuSize().width + (isHazard(creature.tag()) ? kHazardExtraLength : 0);
    return edgeAhead(creature) + (headsRight(creature) ? length : -length);
}

void swimOut(Node& creature, float seconds) {
    creature.run(sequence(moveTo(seconds, {exitOf(creature), creature.y()}), removeSelf()));
}

}  // namespace

bool headsRight(const Node& creature) {
    // Right if both answers agree: a hazard with a positive x scale, or a fish mirrored by a
    // negative one.
    return (creature.scaleX() > 0) == isHazard(creature.tag());
}

Yu* firstFishHit(const std::vector<Yu*>& fish, Vec2 worldPoint) {
    const auto hit = std::ranges::find_if(fish, [&](const Yu* one) { return one->isHit(worldPoint); });
    return hit == fish.end() ? nullptr : *hit;
}

int anySpeciesOf(int pondLevel) {
    // The level serves as an index unchecked, so callers must keep within the three rows.
    return kSpeciesByPond[pondLevel - 1].any();
}

void sendAcross(Node& water, int tag) {
    Yu& creature = water.add(KELVOYuManager::createYuByTag(tag));
    creature.YuTangState();
    // Resets a hazard's size to 1 but keeps the sign, and with it the direction.
    if (isHazard(tag)) creature.setScale(std::copysign(1.0f, creature.scaleX()), 1);
    const int height = (tag == kCrab ? kWalkingHeights : kSwimmingHeights).any();
    creature.setPosition({-edgeAhead(creature), static_cast<float>(height)});
    // A window 1000 wide is crossed in 10 to 12 seconds.
    swimOut(creature, 0.01f * visibleDesignSize().width + 0.1f * randomFloatBelow(20));
}

Ref<Yu> twinOf(const Node& creature, FishMotion motion) {
    Ref<Yu> twin = KELVOYuManager::createYuByTag(creature.tag(), motion);
    twin->setScale(creature.scaleX(), creature.scaleY());
    return twin;
}

void putToFlight(Node& water, Node& creature) {
    Yu& runaway = water.add(twinOf(creature, kFleeing));
    runaway.setName(kFleeingName);
    // Goes through world coordinates because the creature may hang from the hook, and must be read
    // before the creature is removed.
    runaway.setPosition(water.toLocal(creature.worldPosition()));
    creature.removeFromParent();
    // Constant speed whatever the distance: 750 units to go take 1.5 seconds.
    swimOut(runaway, std::abs(exitOf(runaway) - runaway.x()) / kFleeingSpeed);
}

void startleAround(Node& water, Vec2 worldPoint) {
    const float radius = kStartleRadius * ScreenManager::getScreenSmallScale();
    for (Yu* creature : fishIn(water)) {
        // Skips those already fleeing, which would otherwise be replaced and started afresh by
        // another splash.
        const bool timid = creature->tag() <= kPufferFish && creature->name() != kFleeingName;
        if (timid && distance(creature->worldPosition(), worldPoint) < radius) putToFlight(water, *creature);
    }
}

}  // namespace game
