#include "tank/tank_life.h"

#include <limits>

#include "kit/par_manager.h"
#include "services/data_manager.h"
#include "services/random.h"

namespace game {
namespace {

constexpr int kSickPercentWhenDirty = 81;
constexpr int kSickPercentWhenClean = 31;

constexpr float kBriskCrossingSeconds = 10;
constexpr float kSlowCrossingSeconds = 50;

constexpr DataProperty<DataManager::Numbers> kResidents{&DataManager::getAddYuKELVO, &DataManager::setAddYuKELVO};
constexpr DataProperty<DataManager::Numbers> kSickResidents{&DataManager::getBingYuTagKELVO,
                                                            &DataManager::setBingYuTagKELVO};
constexpr DataProperty<DataManager::Seconds> kHungerClocks{&DataManager::getEYuTimeKELVO,
                                                           &DataManager::setEYuTimeKELVO};

/// Answers whether the list held the value.
bool takeFirst(std::vector<int>& list, int value) {
    const auto entry = std::ranges::find(list, value);
    if (entry == list.end()) return false;
    list.erase(entry);
    return true;
}

void takeFirst(const DataProperty<DataManager::Numbers>& property, int value) {
    std::vector<int> list = property.get();
    if (takeFirst(list, value)) property.set(std::move(list));
}

/// Up to three seconds, so that no two fish keep in step.
float dawdling() {
    return 0.1f * randomFloatBelow(30);
}

Action crossing(Wall from, Wall to, float y, float seconds) {
    const auto turn = [from](Node& fish) {
        fish.setScaleX(-fish.scaleX());
        fish.setX(from.xAfterTurning);
    };
    return sequence(callWithNode(turn), moveTo(seconds, {to.x, y}));
}

/// On to the wall ahead, and then from end to end of the lane for ever, at the fish's present height.
Action laps(const Yu& fish, const Lane& lane, float firstSeconds, float backSeconds, float forthSeconds) {
    const Wall ahead = fish.facesLeft() ? lane.left : lane.right;
    const Wall behind = fish.facesLeft() ? lane.right : lane.left;
    Action first = moveTo(firstSeconds, {ahead.x, fish.y()});
    Action back = crossing(ahead, behind, fish.y(), backSeconds);
    Action forth = crossing(behind, ahead, fish.y(), forthSeconds);
    return sequence(std::move(first), forever(std::move(back), std::move(forth)));
}

}  // namespace

bool isTankDirty() {
    return gameData().getYuGangStateKELVO() == 1;
}

bool rollSickness() {
    return randomBelow(100) < (isTankDirty() ? kSickPercentWhenDirty : kSickPercentWhenClean);
}

std::vector<Resident> storedResidents() {
    std::vector<int> sick = kSickResidents.get();
    std::vector<Resident> residents;
    for (const int species : kResidents.get()) residents.push_back({species, takeFirst(sick, species)});
    return residents;
}

void storeResident(Resident resident) {
    kResidents.append(resident.species);
    if (resident.sick) kSickResidents.append(resident.species);
}

void forgetResident(const Yu& fish) {
    takeFirst(kResidents, fish.tag());
    if (fish.isSick()) takeFirst(kSickResidents, fish.tag());
}

void storeHungerClocks(std::vector<Yu*> fish) {
    std::stable_partition(fish.begin(), fish.end(), [](const Yu* one) { return one->isSick(); });
    DataManager::Seconds clocks;
    for (const int species : kResidents.get()) {
        const auto match = std::ranges::find(fish, species, &Node::tag);
        clocks.push_back(match == fish.end() ? 0 : (*match)->hungerTime);
        if (match != fish.end()) fish.erase(match);
    }
    kHungerClocks.set(std::move(clocks));
}

Vec2 anyPlaceInTank() {
    return {270 + randomFloatBelow(500), 220 + randomFloatBelow(330)};
}

void swimSick(Yu& fish, const Lane& lane) {
    fish.fallSick();
    ParManager::addNodeParticle("Dunmarrow/particle_sb.plist", fish);
    swimForever(fish, true, lane);
}

void swimHealthy(Yu& fish, float hungerTime, const Lane& lane, std::optional<float> lengthSeconds) {
    fish.hungerShown = true;
    fish.hungerTime = hungerTime;
    swimForever(fish, false, lane, lengthSeconds);
}

void settleInTank(Yu& fish, bool sick) {
    if (sick) return swimSick(fish);
    swimHealthy(fish, randomFloatBelow(Yu::kSecondsUntilHungry));
    kHungerClocks.append(fish.hungerTime);
}

float briskLengthSeconds() {
    return kBriskCrossingSeconds + dawdling();
}

void swimForever(Yu& fish, bool slowly, const Lane& lane, std::optional<float> lengthSeconds) {
    const float seconds = slowly ? kSlowCrossingSeconds : kBriskCrossingSeconds;
    const auto legSeconds = [&] { return lengthSeconds ? *lengthSeconds : seconds + dawdling(); };
    const float toWall = std::abs((fish.facesLeft() ? lane.left : lane.right).x - fish.x());

    // At a pace of its own a fish keeps one speed throughout, so that another at that pace stays as far round.
    const float firstSeconds =
        lengthSeconds ? toWall / lane.leg() * *lengthSeconds : toWall / lane.width() * seconds + dawdling();
    const float backSeconds = legSeconds();
    const float forthSeconds = legSeconds();
    fish.setMoveState(MOVE_STATE_SWIM);
    fish.run(laps(fish, lane, firstSeconds, backSeconds, forthSeconds));
}

void swimWhileFed(Yu& fish, const Lane& lane) {
    // As the half-size swim goes: a length each way in a time of its own, drawn once, the first length from here.
    const float thereSeconds = Yu::fedLengthSeconds();
    const float backSeconds = Yu::fedLengthSeconds();
    fish.stopActions();
    fish.run(laps(fish, lane, thereSeconds, backSeconds, thereSeconds));
}

float turningOf(const Yu& fish) {
    const Node& holder = *fish.parent();
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();
    for (const Node* part : fish.parts()) {
        const Rect box = part->worldBox();
        if (!part->isVisible() || box.isEmpty()) continue;
        for (const float x : {holder.toLocal({box.left, box.bottom}).x, holder.toLocal({box.right, box.top}).x}) {
            least = std::min(least, x);
            most = std::max(most, x);
        }
    }
    if (least > most) return 0;
    const float middle = (least + most) / 2;
    return 2 * (fish.facesLeft() ? middle - fish.x() : fish.x() - middle);
}

Lane laneFor(const Yu& fish, const Lane& lane) {
    const float turning = turningOf(fish);
    if (turning <= 0) return lane;
    return {{lane.left.x, lane.left.x + turning}, {lane.right.x, lane.right.x - turning}};
}

void turnAboutTowards(Yu& fish, float x) {
    // As a fish that swims to a point decides which way to face.
    const bool leftwards = !(x > fish.x());
    if (leftwards == fish.facesLeft()) return;
    const float turning = turningOf(fish);
    fish.setX(fish.x() + (leftwards ? -turning : turning));
    fish.fanzhuan(leftwards ? kFacingLeft : kFacingRight);
}

void returnToLane(Yu& fish, float height, float lengthSeconds, const Lane& lane, const Yu* partner) {
    if (partner) {
        // Against the way the other swims, or away from it while it swims elsewhere, so that at the same pace the two
        // only ever meet head on.
        const bool leftwards = partner->moveState == MOVE_STATE_SWIM ? !partner->facesLeft() : partner->x() > fish.x();
        turnAboutTowards(fish, leftwards ? lane.left.x : lane.right.x);
    }
    const float rise = std::abs(height - fish.y());
    const Vec2 there{std::clamp(fish.x() + (fish.facesLeft() ? -rise : rise), lane.left.x, lane.right.x), height};
    // The pace of its swim from end to end, which the fish keeps from here on.
    const float speed = lane.leg() / lengthSeconds;
    fish.setMoveState(MOVE_STATE_SWIM);
    fish.run(sequence(moveTo(distance(fish.position(), there) / speed, there),
                      callWithNode([lane, lengthSeconds](Node& node) {
                          swimForever(static_cast<Yu&>(node), false, lane, lengthSeconds);
                      })));
}

}  // namespace game
