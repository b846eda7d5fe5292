#pragma once

#include <functional>

#include "engine/platform/window.h"

union SDL_Event;

namespace engine {

/// Turns real time into steps of the game.
class FrameClock {
public:
    /// How many steps are due after this much more real time. A stall is forgotten rather than caught up on.
    int stepsAfter(double seconds);
    double secondsUntilNextStep() const;

private:
    double owed_ = 0;
};

/// Feeds the window's events and real time to the director.
class FrameLoop {
public:
    FrameLoop(const Window& window, Application& application, std::function<void()> present)
        : window_(window), application_(application), present_(std::move(present)) {}

    void run();

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);

    const Window& window_;
    Application& application_;
    std::function<void()> present_;
    bool inBackground_ = false;
};

}  // namespace engine
