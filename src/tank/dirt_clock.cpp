/*
 * Counts tenths of a second on the running scene's root, and after 3000 of them marks the tank
 * dirty and starts again from zero.
 */
#include "tank/dirt_clock.h"

#include "services/data_manager.h"

namespace game {
namespace {

constexpr int kTickTag = 123;
constexpr float kTickSeconds = 0.1f;
constexpr int kTicksUntilDirty = 3000;

}  // namespace

bool TimeManager::timeStart() {
    Node* root = director().scene();
    if (!root) return false;
    // Without this, a second call would leave two ticks running and double the count.
    root->stopAction(kTickTag);
    root->run(tagged(kTickTag, forever(after(kTickSeconds, [this] { time_update(); }))));
    return true;
}

void TimeManager::time_update() {
    if (++ticks_ < kTicksUntilDirty) return;
    reset();
    gameData().setYuGangStateKELVO(1);
}

float TimeManager::elapsed() const {
    return static_cast<float>(ticks_) * kTickSeconds;
}

void TimeManager::onExit() {
    if (Node* root = director().scene()) root->stopAction(kTickTag);
}

}  // namespace game
