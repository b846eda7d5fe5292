#pragma once

#include "frame/prelude.h"

namespace game {

/// Sets the stones "shi", corals "shanhu" and weeds "cao" among the node's children moving, each in its own time.
void swayScenery(const Node& bed);

/// Sets a pond's fish schools, shimmer, clouds and boat moving.
void animatePond(const Node& ground);

/// The button to the next scene rises to its place from so far below, and then pulses.
void offerNextStep(Node& button, float rise);

}  // namespace game
