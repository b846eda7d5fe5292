#pragma once

#include "tank/fish.h"

namespace game {

// The life of a pond. `water` is its fish layer, whose origin is the middle of the window's bottom edge.

inline bool isHazard(int tag) {
    return tag >= kPufferFish;
}

/// Whether the creature's head points right. Fish are drawn facing left, and hazards facing right.
bool headsRight(const Node& creature);

/// The first of the fish that has a part at the world point, or null.
Yu* firstFishHit(const std::vector<Yu*>& fish, Vec2 worldPoint);

/// Any of the species that live in the pond of that level, from 1 to 3.
int anySpeciesOf(int pondLevel);

/// A fish or a hazard swims in from one side, and is gone when it has left by the other.
void sendAcross(Node& water, int tag);

/// A second creature of the same kind, size and facing, with another motion.
Ref<Yu> twinOf(const Node& creature, FishMotion motion);

/// Replaces the creature, wherever it hangs or swims, by one that darts out of the pond.
void putToFlight(Node& water, Node& creature);

/// The fish and puffer fish near a splash flee. Eels and crabs are not afraid.
void startleAround(Node& water, Vec2 worldPoint);

}  // namespace game
