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
    /// How far a fish swims from one turn to the next.
    float leg() const { return right.x - left.xAfterTurning; }
};
/// The home tank's, for fish at their own size.
inline constexpr Lane kTankLane{{30, 200}, {950, 770}};
/// In the home tank's lane.
Vec2 anyPlaceInTank();
/// Makes a fish look sick and swim slowly.
void swimSick(Yu& fish, const Lane& lane = kTankLane);
/// Lets a fish swim briskly, and ask for food when its clock has run on from `hungerTime`. Given the time for a length
/// of the lane, it keeps to that rather than dawdling now and then.
void swimHealthy(Yu& fish, float hungerTime, const Lane& lane = kTankLane,
                 std::optional<float> lengthSeconds = std::nullopt);
/// One or the other; a healthy fish gets a hunger clock by chance, which is stored.
void settleInTank(Yu& fish, bool sick);
/// A brisk fish's time for one length of its lane, a little different for each.
float briskLengthSeconds();
/// From end to end of the lane for ever, at its present height: in `lengthSeconds` a length, if given.
void swimForever(Yu& fish, bool slowly, const Lane& lane = kTankLane,
                 std::optional<float> lengthSeconds = std::nullopt);
/// From end to end of the lane for ever at its present height, as the half-size swim of a fed fish goes, but turning
/// about itself at the ends as at the lane's walls. Its move state stays as it is.
void swimWhileFed(Yu& fish, const Lane& lane);
/// How far a fish's mouth moves as it turns about the middle of its body, as it is drawn now: twice the way from its
/// mouth to that middle, in its holder's space. None for a fish with no body.
float turningOf(const Yu& fish);
/// The lane with its walls where they are, and the turns at them as long as the fish's own, so that it turns about
/// itself there whatever its species.
Lane laneFor(const Yu& fish, const Lane& lane);
/// Turns a fish to face a point, about itself: its mouth goes to the other end of its body, which stays where it is.
void turnAboutTowards(Yu& fish, float x);
/// Swims on to a height, and from there from end to end of the lane, in `lengthSeconds` a length. Given the other fish
/// that shares the height and the pace, it turns to swim the other way from that one.
void returnToLane(Yu& fish, float height, float lengthSeconds, const Lane& lane, const Yu* partner = nullptr);

}  // namespace game
