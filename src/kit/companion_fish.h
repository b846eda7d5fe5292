#pragma once

#include "frame/prelude.h"

namespace game {

/// Sets the mermaid's three fish, "yu1" to "yu3" of `bowl`, swimming to and fro for ever.
void startCompanionFish(const Node& bowl);

}  // namespace game
