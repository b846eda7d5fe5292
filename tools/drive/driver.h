#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "drive/recording_java_side.h"
#include "engine/platform/engine.h"

namespace game {

struct DriverOptions {
    engine::Size size{1024, 768};
    unsigned seed = 1;
    std::filesystem::path dataFolder;
    int phoneLanguage = 2;
    std::filesystem::path assetFolder;
};

/// Runs the real game with no window and no real clock. One at a time, since the game's managers last for the run;
/// after `startNewRun` the next one starts a fresh game.
class Driver {
public:
    explicit Driver(const DriverOptions& options);

    /// Carries out one line of the protocol in docs/driver.md and answers one line of JSON.
    std::string execute(const std::string& line);

    /// The game's point at a point of the window, which the protocol counts from the window's bottom-left corner: the
    /// same as the game's own unless the window letterboxes the game.
    engine::Vec2 toGame(engine::Vec2 windowPoint) const;
    engine::Vec2 toWindow(engine::Vec2 gamePoint) const;

    void wait(double seconds);
    // Each of these is followed by one frame, and takes a point of the game.
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void back();
    /// Throws if there is no native callback of that name.
    void java(const std::string& callback);

    engine::Engine& engine() { return engine_; }
    RecordingJavaSide& javaSide() { return javaSide_; }
    /// The Java methods called and the sounds played since each was last taken.
    std::vector<std::string> takeCalls();
    std::vector<std::string> takeSounds();

    /// Is handed the work of each frame, its input included, and must run it. For tools that time or draw frames.
    std::function<void(const std::function<void()>&)> aroundFrame = [](const auto& frame) { frame(); };

private:
    void frameAfter(const std::function<void()>& input);

    RecordingJavaSide javaSide_;
    App app_;
    engine::Engine engine_;
    std::vector<std::string> sounds_;
};

}  // namespace game
