#include "services/random.h"

#include <random>

#include "engine/base/per_run.h"

namespace game {
namespace {

// Not the C library's generator: drivers draw from that one too, and a seed would no longer replay a run.
engine::PerRun<std::mt19937> generator;

}  // namespace

void seedRandom(unsigned seed) {
    generator->seed(seed);
}

int randomBelow(int limit) {
    return static_cast<int>((*generator)() % static_cast<unsigned>(limit));
}

}  // namespace game
