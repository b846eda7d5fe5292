#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/platform/application.h"

struct SDL_Window;

namespace engine {

enum class Display {
    Window,
    /// Covers the display, which shapes the game as a window of its size would.
    Fullscreen,
    /// No display and no loudspeaker, for the driver, the tests and the tools.
    Headless,
};

/// The program's one window. Throws if it cannot be opened.
class Window {
public:
    Window(const Application& application, Size size, Display display);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return window_; }
    /// The size that the game has for its whole run: the landscape shape of the window it opened in.
    Size gameSize() const { return gameSize_; }
    /// The window's size now, in the units of mouse events.
    Size screenSize() const;
    /// The game's point under a mouse position, through the letterbox.
    Vec2 toGame(Vec2 screenPoint) const;
    /// The mouse position over a game's point.
    Vec2 toScreen(Vec2 gamePoint) const;

private:
    SDL_Window* window_ = nullptr;
    Size gameSize_;
};

/// Shows the words in a box of their own, for someone who has no terminal to read them in, and waits until it is
/// closed. Needs no window of the program's; where there is no display it shows nothing.
void showMessageBox(const std::string& title, const std::string& words);

/// The game is played in landscape. A window of 4:3 or wider gives the game its own shape; a taller one gives it 4:3
/// of its full width, which leaves bars above and below, since the scenes are laid out for no narrower shape.
Size landscapeIn(Size window);

/// Reads "1024x768". Throws unless both are whole numbers from 240 to 8192.
Size parseWindowSize(const std::string& text);

}  // namespace engine
