#pragma once

namespace game {

void seedRandom(unsigned seed);

/// A whole number from 0 up to, but not including, `limit`. All of the game's luck comes from here.
int randomBelow(int limit);

/// The same, for times and distances.
inline float randomFloatBelow(int limit) {
    return static_cast<float>(randomBelow(limit));
}

}  // namespace game
