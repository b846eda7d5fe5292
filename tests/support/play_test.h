#pragma once

#include <functional>

#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "frame/scenes.h"
#include "support/matchers.h"

namespace game {

/// Names a test of one window's size, such as "Wide1920High1080".
std::string windowName(const testing::TestParamInfo<Size>& window);

/// A test that plays the real game by touches. It fails if the engine reports any error.
class PlayTest : public testing::Test {
public:
    static constexpr Size kFourToThree{1024, 768};
    static constexpr Size kSixteenToNine{1920, 1080};

    /// Set before `launch`.
    DriverOptions options;
    void writeSave(const std::string& json) const;

    /// Starts the game at the logo.
    void launch();
    /// Starts the game with its save loaded, skipping the logo and the title. `prepare` may then set up game data
    /// before the scene is built, with no curtain.
    void launchInto(CURRENTSCENE scene, const std::function<void()>& prepare = {});
    /// Plays an earlier run of the game, with the same save, in a process of its own. Only before `launch`.
    void inEarlierRun(const std::function<void()>& play);

    Driver& driver() { return *driver_; }
    void wait(double seconds) { driver_->wait(seconds); }
    /// Waits frame by frame, and fails the test if the condition has not come true in that time.
    void waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    /// Waits until the scene is current and its curtain has gone.
    void waitForScene(CURRENTSCENE scene);
    /// Changes the scene behind the curtain, as a button would, and waits for it.
    void goTo(CURRENTSCENE scene);

    void tap(Vec2 point);
    void tap(const Node& node) { tap(centerOf(node)); }
    void tap(const std::string& path) { tap(node(path)); }
    /// Puts the finger down, moves it in a straight line and lifts it.
    void drag(Vec2 from, Vec2 to, int steps = 10);
    /// Moves a finger that is down in a straight line.
    void slide(Vec2 from, Vec2 to, int steps = 10);

    /// Every node, hidden ones too, at the end of a path such as "gang/yu" that may start anywhere in the scene.
    static std::vector<Node*> nodes(const std::string& path);
    /// The frontmost of those that is shown, else the frontmost. Throws if there is none.
    static Node& node(const std::string& path);
    static Node& node(const std::string& path, int tag);
    template <class T>
    static T& node(const std::string& path) {
        return dynamic_cast<T&>(node(path));
    }
    static bool isShown(const std::string& path);
    /// The shown sprites with that picture.
    static std::vector<Sprite*> spritesShowing(const std::string& picture);
    static Vec2 centerOf(const Node& node) { return node.worldBox().center(); }
    static bool isOnScreen(Vec2 point) { return Rect::from({}, windowSize()).contains(point); }
    static size_t pearlsFlying() { return spritesShowing("ewq_ui/zhenzhu.png").size(); }
    static CURRENTSCENE scene();
    /// The main layout of the scene that is showing.
    static Node& sceneLayout();

    /// Since the last time that each was asked for.
    std::vector<std::string> sounds() { return driver_->takeSounds(); }
    std::vector<std::string> calls() { return driver_->takeCalls(); }
    Image screenshot() { return driver_->engine().screenshot(); }

protected:
    void SetUp() override { options.dataFolder = dataFolder_.path(); }
    void TearDown() override;

private:
    TemporaryFolder dataFolder_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace game
