#pragma once

#include "engine/storage/files.h"
#include "frame/layers.h"
#include "support/play_test.h"

namespace game {

/// A scene that only notes what it is told.
class EmptyScene : public BaseView {
public:
    void callback(int code) override { notices.push_back(code); }

    std::vector<int> notices;
};

/// The running game with an empty scene, and the layouts of tests/fixtures to fill it with.
class KitTest : public PlayTest {
protected:
    EmptyScene& openEmptyScene() {
        launchInto(SCENE_ADS_ONLY);
        files().addSearchPath(TESTS_FOLDER "/fixtures");
        const Ref<EmptyScene> view = create<EmptyScene>();
        MainLayer::getInstance().addUINode(view);
        wait(0.5);
        sounds();
        calls();
        return *view;
    }
};

}  // namespace game
