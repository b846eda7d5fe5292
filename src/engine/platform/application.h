#pragma once

#include <string>

namespace engine {

/// Bits asked of OpenGL for the window.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0, samples = 0;
};

/// The engine's view of a game: what it wants of the window, and the moments of its life.
class Application {
public:
    virtual ~Application() = default;

    virtual std::string title() const { return {}; }
    virtual ContextAttributes contextAttributes() const { return {}; }

    virtual void onLaunch() {}
    virtual void onBackground() {}
    virtual void onForeground() {}
};

}  // namespace engine
