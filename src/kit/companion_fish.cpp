/*
 * Starts three endless swims between two points of the bowl. Each fish reaches its first point in
 * its own time, then mirrors itself before every five-second leg.
 */
#include "kit/companion_fish.h"

namespace game {

void startCompanionFish(const Node& bowl) {
    constexpr Vec2 kLeft{318, 445};
    constexpr Vec2 kRight{512, 445};
    const auto facing = [](float scaleX) { return callWithNode([scaleX](Node& fish) { fish.setScaleX(scaleX); }); };
    const auto swim = [&](const char* name, float firstSeconds, Vec2 first, Vec2 other) {
        bowl.at(name).run(
            sequence(moveTo(firstSeconds, first), forever(facing(-1), moveTo(5, other), facing(1), moveTo(5, first))));
    };
    swim("yu1", 3, kRight, kLeft);
    swim("yu2", 1, kRight, kLeft);
    swim("yu3", 2, kLeft, kRight);
}

}  // namespace game
