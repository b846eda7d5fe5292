#include "tank/tank_life.h"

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
    const auto legSeconds = [&] { return lengthSeconds.value_or(seconds + dawdling()); };
    const Wall ahead = fish.facesLeft() ? lane.left : lane.right;
    const Wall behind = fish.facesLeft() ? lane.right : lane.left;
    const float toWall = std::abs(ahead.x - fish.x());

    // At a pace of its own a fish keeps one speed throughout, so that another at that pace stays as far round.
    const float firstSeconds =
        lengthSeconds ? toWall / lane.leg() * *lengthSeconds : toWall / lane.width() * seconds + dawdling();
    Action first = moveTo(firstSeconds, {ahead.x, fish.y()});
    Action back = crossing(ahead, behind, fish.y(), legSeconds());
    Action forth = crossing(behind, ahead, fish.y(), legSeconds());
    fish.setMoveState(MOVE_STATE_SWIM);
    fish.run(sequence(std::move(first), forever(std::move(back), std::move(forth))));
}

void turnAboutTowards(Yu& fish, float x, const Lane& lane) {
    const bool leftwards = x < fish.x();
    if (leftwards == fish.facesLeft()) return;
    const float turning = lane.left.xAfterTurning - lane.left.x;
    fish.setX(fish.x() + (leftwards ? -turning : turning));
    fish.fanzhuan(leftwards ? kFacingLeft : kFacingRight);
}

void returnToLane(Yu& fish, float height, float lengthSeconds, const Lane& lane, const Yu* partner) {
    if (partner) {
        // Against the way the other swims, or away from it while it swims elsewhere, so that at the same pace the two
        // only ever meet head on.
        const bool leftwards = partner->moveState == MOVE_STATE_SWIM ? !partner->facesLeft() : partner->x() > fish.x();
        turnAboutTowards(fish, leftwards ? lane.left.x : lane.right.x, lane);
    }
    const float rise = std::abs(height - fish.y());
    const Vec2 there{std::clamp(fish.x() + (fish.facesLeft() ? -rise : rise), lane.left.x, lane.right.x), height};
    const float speed = lane.width() / lengthSeconds;
    fish.setMoveState(MOVE_STATE_SWIM);
    fish.run(sequence(moveTo(distance(fish.position(), there) / speed, there),
                      callWithNode([lane, lengthSeconds](Node& node) {
                          swimForever(static_cast<Yu&>(node), false, lane, lengthSeconds);
                      })));
}

}  // namespace game
