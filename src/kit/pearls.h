#pragma once

#include "frame/prelude.h"

namespace game {

/// Which pearls of a batch hold a level-up pop-up back.
enum class DeferPopup { AllButLast, OnlyLast };

/// Pearls grow at a world point, half a second apart, and fly to the level bar. They are children of `view`, so those
/// still on their way when the scene is left are not credited.
void payPearls(Node& view, Vec2 from, int count, DeferPopup defer = DeferPopup::AllButLast);

/// For a pearl to run: a second's flight from where it is now, then a sparkle and its credit.
Action flyToLevelBar(const Node& pearl, bool deferPopup);

}  // namespace game
