/*
 * Plays the game through a Driver with fingers and waited frames, and finds nodes in the running
 * scene by path. Options and the save must be ready before the launch, since the driver is built
 * from the options there, and touches and waits need that driver. A lookup of a single node or a
 * wait that fails throws, which ends the test, while errors left in the engine fail it at the end.
 */
#include "support/play_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "frame/layers.h"
#include "frame/loading_view.h"
#include "frame/screen_manager.h"
#include "services/local_manager.h"

namespace game {
namespace {

// Matches from the last name upwards. For "gang/yu" the node must be named "yu" and its parent
// "gang"; then no slash is left, so whatever lies above is free. Without a slash, npos + 1 wraps
// to 0 and the whole path is compared.
bool isAtPath(const Node* node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (!node || node->name() != path.substr(slash + 1)) return false;
    return slash == std::string_view::npos || isAtPath(node->parent(), path.substr(0, slash));
}

Node& frontmost(const std::vector<Node*>& candidates, const std::string& path) {
    if (candidates.empty()) throw std::runtime_error("there is no \"" + path + "\" in the scene");
    // Searches from the back, so the last shown candidate in walk order wins: of shown A, shown B
    // and hidden C it is B.
    const auto shown = std::find_if(candidates.rbegin(), candidates.rend(), std::mem_fn(&Node::isShown));
    return shown == candidates.rend() ? *candidates.back() : **shown;
}

/// Saves a picture for every second of play, for a person to look through.
void film(Driver& driver, const std::filesystem::path& folder) {
    // The frame runs first, so that the picture shows it finished. Frame 60 is numbered 1001;
    // starting from 1000 keeps the numbers equally wide, so names sort by time, and the process id
    // keeps forked runs apart.
    driver.aroundFrame = [&driver, folder, frames = 0](const std::function<void()>& frame) mutable {
        frame();
        if (++frames % 60 != 0) return;
        driver.engine().screenshot().save(folder /
                                          (numbered("", getpid(), "-") + numbered("", 1000 + frames / 60, ".jpg")));
    };
}

}  // namespace

void PlayTest::writeSave(const std::string& json) const {
    std::ofstream(options.dataFolder / "progress.json") << json;
}

void PlayTest::launch() {
    driver_ = std::make_unique<Driver>(options);
    if (const char* folder = std::getenv("VELMORANTH_FILM")) film(*driver_, folder);
}

std::string windowName(const testing::TestParamInfo<Size>& window) {
    return numbered("Wide", static_cast<int>(window.param.width)) +
           numbered("High", static_cast<int>(window.param.height));
}

void PlayTest::launchInto(CURRENTSCENE scene, const std::function<void()>& prepare) {
    launch();
    // The save is read before `prepare` runs, so that loading cannot replace what `prepare` sets.
    LocalManager::readPlayer();
    if (prepare) prepare();
    ScreenManager::getInstance().changeScene(scene, false);
}

void PlayTest::inEarlierRun(const std::function<void()>& play) {
    ASSERT_FALSE(driver_) << "the game's managers are already in use in this process";
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(play());
        // The child leaves by _exit and never reaches TearDown, so it must check for errors
        // itself.
        EXPECT_THAT(takeErrors(), IsEmpty());
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);  // As abrupt as a kill: only what earlier frames saved is left.
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
}

void PlayTest::TearDown() {
    EXPECT_THAT(takeErrors(), IsEmpty());
}

void PlayTest::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the time limit, so one that already holds costs no frame, and
    // one that comes true on the last frame still passes.
    for (long frames = std::lround(mostSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames == 0) throw std::runtime_error("waited " + std::to_string(mostSeconds) + " s in vain");
        wait(kFrameSeconds);
    }
}

void PlayTest::waitForScene(CURRENTSCENE wanted) {
    waitUntil([wanted] {
        const auto isCurtain = [](const Node* effect) { return dynamic_cast<const LoadingView*>(effect) != nullptr; };
        return scene() == wanted && std::ranges::none_of(EffectLayer::getInstance().children(), isCurtain);
    });
}

void PlayTest::goTo(CURRENTSCENE scene) {
    ScreenManager::getInstance().changeScene(scene, true);
    waitForScene(scene);
}

void PlayTest::tap(Vec2 point) {
    EXPECT_TRUE(isOnScreen(point)) << "no finger reaches " << testing::PrintToString(point);
    driver_->down(point);
    driver_->up(point);
}

void PlayTest::drag(Vec2 from, Vec2 to, int steps) {
    driver_->down(from);
    slide(from, to, steps);
    driver_->up(to);
}

void PlayTest::slide(Vec2 from, Vec2 to, int steps) {
    // Starts at step 1 because the finger is already at `from`. With 10 steps from x = 0 to 100
    // the first move goes to 10 and the last exactly to 100.
    for (int step = 1; step <= steps; ++step)
        driver_->move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
}

std::vector<Node*> PlayTest::nodes(const std::string& path) {
    std::vector<Node*> found;
    director().scene()->walk([&](Node& candidate) {
        if (isAtPath(&candidate, path)) found.push_back(&candidate);
    });
    return found;
}

Node& PlayTest::node(const std::string& path) {
    return frontmost(nodes(path), path);
}

Node& PlayTest::node(const std::string& path, int tag) {
    std::vector<Node*> candidates = nodes(path);
    // Other tags go before the choice, or a shown node with the wrong tag could win over a hidden
    // one with the right tag.
    std::erase_if(candidates, [tag](const Node* candidate) { return candidate->tag() != tag; });
    return frontmost(candidates, numbered(path + " tagged ", tag));
}

bool PlayTest::isShown(const std::string& path) {
    return std::ranges::any_of(nodes(path), &Node::isShown);
}

std::vector<Sprite*> PlayTest::spritesShowing(const std::string& picture) {
    std::vector<Sprite*> found;
    director().scene()->walk([&](Node& candidate) {
        auto* sprite = dynamic_cast<Sprite*>(&candidate);
        if (sprite && sprite->picture() == picture && sprite->isShown()) found.push_back(sprite);
    });
    return found;
}

Node& PlayTest::sceneLayout() {
    return MainLayer::getInstance().getUINode()->ui();
}

CURRENTSCENE PlayTest::scene() {
    return ScreenManager::getInstance().currentScene();
}

}  // namespace game
