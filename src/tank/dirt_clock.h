#pragma once

#include "frame/prelude.h"

namespace game {

/// Turns the tank dirty after every five minutes of play, whatever scene the player is in.
class TimeManager : public Node, public Singleton<TimeManager> {
public:
    /// Starts the tick afresh, keeping the time counted so far. False if there is no scene to run it on.
    bool timeStart();
    void time_update();

    /// Seconds since the tank was cleaned or last turned dirty.
    float elapsed() const;
    void reset() { ticks_ = 0; }

private:
    void onExit() override;

    // Counted in whole ticks: three thousand tenths of a second do not add up to 300 in floats.
    int ticks_ = 0;
};

}  // namespace game
