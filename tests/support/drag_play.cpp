/*
 * Places a held piece by subtracting the tip's offset, scaled like the piece, from the target, and
 * ends a drag by waiting until no dragged copy is left.
 */
#include "support/drag_play.h"

namespace game {

Vec2 aimTip(PlayTest& play, Vec2 target, Vec2 tip) {
    const Node& held = play.node("drop_view");
    const Vec2 finger = target - held.size().at(tip.x * held.scaleX(), tip.y * held.scaleY());
    EXPECT_TRUE(play.isOnScreen(finger)) << "no tip reaches " << testing::PrintToString(target);
    play.driver().move(finger);
    return finger;
}

void letGo(PlayTest& play, Vec2 finger) {
    play.driver().up(finger);
    play.waitUntil([&] { return play.nodes("drop_view").empty(); });
}

}  // namespace game
