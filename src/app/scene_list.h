#pragma once

namespace game {

/// Tells the core which view each scene has, and whatever else it needs from the scenes.
void connectScenes();

}  // namespace game
