#pragma once

#include <map>
#include <ostream>
#include <random>
#include <set>

#include "drive/driver.h"
#include "frame/scenes.h"

namespace game {

/// A rough pair of hands: taps, drags, scribbles, presses back, leaves scenes and sends callbacks at any moment. It
/// plays only by the driver's commands, so its log replays a run exactly.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed, std::ostream& log) : driver_(driver), random_(seed), log_(log) {}

    /// A save to start from: none for some seeds, and for the others a player some way into the game.
    static std::string saveFor(unsigned seed);

    /// Throws at the first engine error, or if the map can no longer be reached.
    void play(double gameSeconds);

    /// How far into the game it got.
    const std::map<int, double>& secondsInScene() const { return secondsInScene_; }
    const std::set<std::string>& soundsHeard() const { return soundsHeard_; }

private:
    void misbehave();
    void interrupt();
    /// Does what a patient grown-up would: dismisses what is in the way, goes to the map and enters a room.
    void proveTheMapCanBeReached();

    void tap(Vec2 point);
    void drag();
    void wait(double seconds);
    void touch(const char* phase, Vec2 point);
    void send(const std::string& command, double seconds = kFrameSeconds);

    /// Usually a point on something in the scene, sometimes any point at all.
    Vec2 aim();
    float upTo(float limit) { return limit * static_cast<float>(random_() % 10000) / 10000; }
    bool onceIn(unsigned times) { return random_() % times == 0; }

    Driver& driver_;
    std::mt19937 random_;
    std::ostream& log_;
    double played_ = 0;
    /// Where a touch last made something happen.
    Vec2 luckySpot_;
    std::map<int, double> secondsInScene_;
    std::set<std::string> soundsHeard_;
};

}  // namespace game
