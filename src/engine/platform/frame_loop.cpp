/*
 * Plays the game in real time: each pass handles the waiting SDL events, turns the time since the
 * last pass into whole steps, and presents once if there were any. Mouse events go through the
 * left button's state, which decides whether a touch begins, ends or does both, and reach the
 * director's input in the game's coordinates. Window events also move the game between foreground
 * and background.
 */
#include "engine/platform/frame_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/storage/settings.h"

namespace engine {

int FrameClock::stepsAfter(double seconds) {
    constexpr double kStall = 0.1;
    // A display at 60 Hz is a little early as often as late; without slack it would get 0 and 2 steps by turns.
    constexpr double kSlack = 0.1 * kFrameSeconds;
    // After more than 0.1 s exactly one step is due and any earlier remainder is dropped.
    // Otherwise, with 0.95 of a frame owed, the slack makes it 1.05, so one step runs and -0.05 is
    // carried over, which the next frame pays back.
    owed_ = seconds > kStall ? kFrameSeconds : owed_ + seconds;
    const int steps = static_cast<int>((owed_ + kSlack) / kFrameSeconds);
    owed_ -= steps * kFrameSeconds;
    return steps;
}

double FrameClock::secondsUntilNextStep() const {
    return kFrameSeconds - owed_;
}

LeftButton::Touch LeftButton::check(bool recordedHeld, bool reallyHeld) {
    if (down_) return Touch::None;
    // The flag outlasts this call: one event may find the button up against the record, and a
    // later one, with the button really down, then begins the touch. Once begun, `down_` keeps
    // further motions from beginning it again.
    if (recordedHeld && !reallyHeld) stale_ = true;
    if (!stale_ || !reallyHeld) return Touch::None;
    down_ = true;
    return Touch::Began;
}

LeftButton::Touch LeftButton::pressed() {
    down_ = true;
    stale_ = false;
    return Touch::Began;
}

LeftButton::Touch LeftButton::released() {
    // If check() has already begun the dropped press, this release just ends it; if not, the
    // caller must send both the beginning and the end.
    const bool dropped = stale_ && !down_;
    down_ = false;
    stale_ = false;
    return dropped ? Touch::Tapped : Touch::Ended;
}

void FrameLoop::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    present_();
    FrameClock frames;
    Clock::time_point last = Clock::now();
    while (!director().isQuitting()) {
        SDL_Event event;
        if (director().isFrameLoopStopped()) {
            // Blocks until an event comes instead of spinning. `last` stays as it was, so after a
            // long stop stepsAfter() sees a stall and gives one step.
            if (SDL_WaitEvent(&event)) handle(event);
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);

        const Clock::time_point now = Clock::now();
        const int steps = frames.stepsAfter(Seconds(now - std::exchange(last, now)).count());
        for (int i = 0; i < steps; ++i) director().step();
        if (steps > 0) {
            present_();
        } else {
            std::this_thread::sleep_for(Seconds(frames.secondsUntilNextStep()));
        }
    }
}

namespace {

bool reallyHeld() {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

}  // namespace

void FrameLoop::handle(const SDL_Event& event) {
    InputDispatcher& input = director().input();
    const auto point = [this](int x, int y) { return window_.toGame({static_cast<float>(x), static_cast<float>(y)}); };
    const auto touch = [&](LeftButton::Touch what, Vec2 at) {
        const bool inside = Rect::from({}, windowSize()).contains(at);
        // A press outside the rectangle begins no touch, but a release is passed on wherever it
        // lands, so a touch dragged out still ends.
        if ((what == LeftButton::Touch::Began || what == LeftButton::Touch::Tapped) && inside) input.touchBegan(at);
        if (what == LeftButton::Touch::Ended || what == LeftButton::Touch::Tapped) input.touchEnded(at);
    };
    switch (event.type) {
        case SDL_QUIT:
            director().quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) touch(left_.pressed(), point(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Only a record that says held can be stale, and asking the pointer is a round trip to the display; a
            // finger on a touch screen has no such record.
            if (event.motion.which != SDL_TOUCH_MOUSEID && !left_.isDown() && (event.motion.state & SDL_BUTTON_LMASK)) {
                touch(left_.check(true, reallyHeld()), point(event.motion.x, event.motion.y));
            }
            input.touchMoved(point(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touch(left_.released(), point(event.button.x, event.button.y));
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input.keyReleased(Key::Back);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                left_.cancelled();
                input.touchCancelled();
            }
            if (int x = 0, y = 0; event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                const bool recordedHeld = (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) != 0;
                touch(left_.check(recordedHeld, reallyHeld()), point(x, y));
            }
            // Asked after every window event, since setInBackground() ignores a state that has not
            // changed.
            setInBackground((SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
            break;
        default:
            break;
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    if (inBackground == std::exchange(inBackground_, inBackground)) return;
    audio().setPaused(inBackground);
    if (inBackground) {
        left_.cancelled();
        director().input().touchCancelled();
        application_.onBackground();
        // Comes after onBackground(), so that settings the application changes there are already
        // in place.
        settings().keepSafe();
    } else {
        application_.onForeground();
    }
}

}  // namespace engine
