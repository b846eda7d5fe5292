#include "engine/platform/window.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/render/renderer.h"

#ifdef __SANITIZE_ADDRESS__
// A graphics driver that is unloaded at exit takes its pointers with it, and LeakSanitizer would blame us for its
// caches.
extern "C" int dlclose(void*) {
    return 0;
}
// The message bus's library keeps its connection error for good when there is no bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// Watching the graphics driver's thread-local blocks, this compiler's sanitizer can note one with a nonsense address
// and then crash on it in the leak check at exit, depending only on how the program happens to lie in memory. The
// blocks stay reachable from the threads that own them without that watch.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + reason);
}

void startVideo(Display display) {
    if (display == Display::Headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (!wayland && !SDL_getenv("DISPLAY")) fail("there is no display");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    // SDL reports the first finger on a touch screen as the mouse, and no other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());
}

void request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

}  // namespace

Window::Window(const Application& application, Size size, Display display) {
    startVideo(display);
    request(application.contextAttributes());

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_DisplayMode mode; display == Display::Fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        size = {static_cast<float>(mode.w), static_cast<float>(mode.h)};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    gameSize_ = landscapeIn(size);
    window_ = SDL_CreateWindow(application.title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window_) fail(SDL_GetError());
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Size Window::screenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::toGame(Vec2 screenPoint) const {
    return letterbox(gameSize_, screenSize()).inverse().apply(screenPoint);
}

Vec2 Window::toScreen(Vec2 gamePoint) const {
    return letterbox(gameSize_, screenSize()).apply(gamePoint);
}

Size landscapeIn(Size window) {
    if (window.height * 4 <= window.width * 3) return window;
    return {window.width, std::floor(window.width * 3 / 4)};
}

void showMessageBox(const std::string& title, const std::string& words) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), words.c_str(), nullptr);
}

Size parseWindowSize(const std::string& text) {
    const auto side = [&](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        if (std::from_chars(digits.data(), end, value).ptr != end || value < 240 || value > 8192) {
            throw std::invalid_argument("\"" + text + "\" is not a size like 1024x768, with sides from 240 to 8192");
        }
        return static_cast<float>(value);
    };
    const size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

}  // namespace engine
