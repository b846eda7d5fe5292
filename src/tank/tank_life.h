#pragma once

#include "tank/fish.h"

namespace game {

// The rules of life in the home tank, for all the scenes that show it.

bool isTankDirty();

/// Whether a fish is sick on this visit. Dirt makes it far likelier.
bool rollSickness();

/// A fish of the stored tank.
struct Resident {
    int species;
    bool sick;
};

/// The stored fish, oldest first. Only species are stored, so the sick ones of a species are taken to be its oldest.
std::vector<Resident> storedResidents();
/// Enters a fish in the game data, as the youngest.
void storeResident(Resident resident);
/// Takes the oldest entry of the fish's species out of the game data, and a sick entry too if the fish is sick.
void forgetResident(const Yu& fish);
/// Stores the fish's hunger clocks in the order of `storedResidents`.
void storeHungerClocks(std::vector<Yu*> fish);

/// Where a fish's mouth turns as it swims to and fro. The mouth is a fish's origin, so one that turns there jumps back
/// to `xAfterTurning`, about where its tail was.
struct Wall {
    float x;
    float xAfterTurning;
};
/// The two ends of the stretch that fish swim along, in their holder's space.
struct Lane {
    Wall left;
    Wall right;

    float width() const { return right.x - left.x; }
    /// The point that lies as far across this lane as `x` does across `other`.
    float across(float x, const Lane& other) const { return left.x + (x - other.left.x) / other.width() * width(); }
};
/// The home tank's, for fish at their own size.
inline constexpr Lane kTankLane{{30, 200}, {950, 770}};
/// The whole width of a holder, for fish at half their size, who turn in half the room.
inline Lane halfSizeLane(float width) {
    const float turnAtLeft = (kTankLane.left.xAfterTurning - kTankLane.left.x) / 2;
    const float turnAtRight = (kTankLane.right.x - kTankLane.right.xAfterTurning) / 2;
    return {{0, turnAtLeft}, {width, width - turnAtRight}};
}

/// In the home tank's lane.
Vec2 anyPlaceInTank();
/// Makes a fish look sick and swim slowly.
void swimSick(Yu& fish, const Lane& lane = kTankLane);
/// Lets a fish swim briskly, and ask for food when its clock has run on from `hungerTime`.
void swimHealthy(Yu& fish, float hungerTime, const Lane& lane = kTankLane);
/// One or the other; a healthy fish gets a hunger clock by chance, which is stored.
void settleInTank(Yu& fish, bool sick);
/// From end to end of the lane for ever, at its present height.
void swimForever(Yu& fish, bool slowly, const Lane& lane = kTankLane);

}  // namespace game
