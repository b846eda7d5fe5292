#pragma once

#include <fstream>

#include "drive/temporary_folder.h"
#include "engine/actions/actions.h"
#include "engine/base/errors.h"
#include "engine/platform/engine.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "support/matchers.h"
#include "support/window.h"

namespace game {

using namespace engine;

/// The engine without the game: an empty scene in a 400 x 300 window, and an empty asset folder.
class EngineTest : public testing::Test {
protected:
    EngineTest() { director().runScene(create<Layer>()); }
    void TearDown() override { EXPECT_THAT(takeErrors(), IsEmpty()); }

    static Node& scene() { return *director().scene(); }
    static void step(int frames = 1) {
        while (frames-- > 0) director().step();
    }
    Image screenshot() { return engine_.screenshot(); }
    /// Runs the real event loop over the events queued so far; the last of them should be a quit.
    void playQueuedEvents() { engine_.run(); }
    Pixel drawnAt(Vec2 point) { return pixelAt(screenshot(), point); }

    void writeAsset(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder.path() / name) << bytes;
    }
    /// Writes a picture of one colour and answers its name.
    std::string plainPicture(const std::string& name, int side, Pixel color) const {
        Image image(side, side);
        std::ranges::fill(image.pixels(), color);
        image.save(folder.path() / name);
        return name;
    }

    TemporaryFolder folder;

private:
    Application nothing_;
    Engine engine_{{{400, 300}, Display::Headless, folder.path(), folder.path()}, nothing_};
};

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlack{0, 0, 0, 255};

}  // namespace game
