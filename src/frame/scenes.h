#pragma once

#include <functional>

#include "frame/prelude.h"

namespace game {

class BaseView;

enum CURRENTSCENE : int {
    SCENE_NONE,
    SCENE_LOGO,
    SCENE_HOME,
    SCENE_MAP,
    SCENE_TROPHY,
    SCENE_YUGANG,
    SCENE_YUTANG_1,
    SCENE_YUTANG_2,
    SCENE_YUTANG_3,
    SCENE_ADS_ONLY,
    SCENE_HUAZHUANG,
    SCENE_ZHUANGBAN,
    SCENE_DALAO,
    SCENE_ZHENSUO,
    SCENE_XUANZE,
    SCENE_QINGLI,
    SCENE_WEISHI,
    SCENE_ZHUANGSHI,
};

/// What the core needs from the scenes, which it must not include. The app fills this in at launch.
struct SceneHooks : Singleton<SceneHooks> {
    /// Null for a scene that has no view.
    std::function<Ref<BaseView>(CURRENTSCENE)> createView;
    std::function<Ref<Node>()> createScreenshotPreview;
    std::function<Ref<Node>()> createTrophyPopup;
    /// Keeps the painted face, if the view is the make-up scene.
    std::function<void(BaseView&)> saveFace;
    std::function<void()> startDirtClock;
};

}  // namespace game
