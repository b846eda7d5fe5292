#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/window.h"
#include "engine/render/image.h"

namespace engine {

struct EngineOptions {
    Size size{1024, 768};
    Display display = Display::Window;
    std::filesystem::path assetFolder;
    /// Where "progress.json" is kept.
    std::filesystem::path dataFolder;
};

/// Everything that the engine owns. While one exists, `director()`, `renderer()`, `textures()`, `audio()`, `files()`
/// and `settings()` reach its parts.
class Engine {
public:
    /// Opens the window and launches the application. Throws if there is no asset folder or no display, and
    /// `SaveInUse` if another run keeps its progress in the data folder.
    Engine(const EngineOptions& options, Application& application);
    ~Engine();

    /// Plays in real time until the window is closed or the director is told to quit.
    void run();
    /// Draws one frame to the window.
    void present();
    /// Draws one frame into an image of the window's size, as the window shows it: letterboxed, bars and all.
    Image screenshot();

    const Window& window() const;

    struct Parts;

private:
    Application& application_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
