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

Vec2 anyPlaceInTank();
/// Makes a fish look sick and swim slowly.
void swimSick(Yu& fish);
/// Lets a fish swim briskly, and ask for food when its clock has run on from `hungerTime`.
void swimHealthy(Yu& fish, float hungerTime);
/// One or the other; a healthy fish gets a hunger clock by chance, which is stored.
void settleInTank(Yu& fish, bool sick);
/// From wall to wall for ever, at its present height.
void swimForever(Yu& fish, bool slowly);

}  // namespace game
