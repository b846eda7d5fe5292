#pragma once

#include "frame/base_view.h"
#include "tank/fish.h"

namespace game {

/// Dims the view for about four seconds, and shows the girl close up as the hazard pricks, shocks or pinches her.
void playStartledGirl(BaseView& view, Hazard hazard);

/// Her close-ups are large, so they are loaded before the curtain opens.
void preloadStartledGirl(BaseView& view);

}  // namespace game
