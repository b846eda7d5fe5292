#pragma once

#include "frame/prelude.h"

namespace game {

/// Pearls grow at a world point, half a second apart, and fly to the level bar. They are children of `view`, so those
/// still on their way when the scene is left are not credited. Every pearl but the last holds a level-up pop-up back,
/// so that the pop-up comes with the last pearl, whichever of them filled the bar.
void payPearls(Node& view, Vec2 from, int count);

/// For a pearl to run: a second's flight from where it is now, then a sparkle and its credit.
Action flyToLevelBar(const Node& pearl, bool deferPopup);

}  // namespace game
