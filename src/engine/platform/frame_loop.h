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

/// The finger as the mouse's left button. A button let go while another window has the focus stays pressed in SDL's
/// record, and SDL then drops the next press as a repeat; this tells from the pointer's real state that the record is
/// stale, and turns the press it dropped into a touch all the same.
class LeftButton {
public:
    enum class Touch { None, Began, Ended, Tapped };

    /// Compares SDL's record with the pointer's real state, on a motion or when the focus comes back. A motion with
    /// the button really held, while the record is stale and no touch is down, is the press that SDL dropped.
    Touch check(bool recordedHeld, bool reallyHeld);
    Touch pressed();
    /// A release with no press before it, while the record is stale, ends a press that SDL dropped: a tap.
    Touch released();
    void cancelled() { down_ = false; }
    bool isDown() const { return down_; }

private:
    bool down_ = false;
    bool stale_ = false;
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
    LeftButton left_;
};

}  // namespace engine
