#pragma once

#include "support/play_test.h"

namespace game {

// What a player does with a dragged tool or piece, in any scene.

/// Moves the finger, which is down, in one step so that the tip of what it holds is at the target, and answers where
/// the finger is then. `tip` counts from the finger, in fractions of what is held.
Vec2 aimTip(PlayTest& play, Vec2 target, Vec2 tip = {-0.3f, 0.3f});
/// Lifts the finger and waits until what it held has flown home.
void letGo(PlayTest& play, Vec2 finger);

}  // namespace game
