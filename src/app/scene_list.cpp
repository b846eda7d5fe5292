/*
 * Pairs each scene number with the view class that shows it, and gives that pairing and a few
 * other callbacks to the SceneHooks singleton. Nothing is built when the hooks are set: the
 * lambdas and createView run only when a hook is called. App::onLaunch connects them before it
 * changes to the first scene.
 */
#include "app/scene_list.h"

#include "engine/render/texture_cache.h"
#include "frame/loading_view.h"
#include "frame/scenes.h"
#include "makeover/dress_up_view.h"
#include "makeover/make_up_view.h"
#include "meta/map_view.h"
#include "meta/screenshot.h"
#include "meta/title_view.h"
#include "meta/trophy_views.h"
#include "pond/catching_view.h"
#include "pond/clinic_view.h"
#include "pond/farm_chooser.h"
#include "pond/pond_view.h"
#include "tank/cleaning_view.h"
#include "tank/decorating_view.h"
#include "tank/dirt_clock.h"
#include "tank/feeding_view.h"
#include "tank/hub_view.h"

namespace game {
namespace {

Ref<BaseView> createView(CURRENTSCENE scene) {
    // Set on every call and before the view is built, so the tank's larger zoom does not stay in
    // force for the scene that follows it.
    textures().setLargestZoom(scene == SCENE_WEISHI ? KELVOWeiShiView::kTankZoom : 1);
    switch (scene) {
        case SCENE_LOGO:
            return create<LogoView>();
        case SCENE_HOME:
            return create<HomeView>();
        case SCENE_MAP:
            return MapView::create();
        case SCENE_TROPHY:
            return create<TrophyView>();
        case SCENE_YUGANG:
            return create<KELVOYuGangView>();
        case SCENE_XUANZE:
            return create<KELVOXuanZeView>();
        // The three ponds share one class, and the view is not told here which of them was asked
        // for.
        case SCENE_YUTANG_1:
        case SCENE_YUTANG_2:
        case SCENE_YUTANG_3:
            return create<KELVOYuTangView>();
        case SCENE_DALAO:
            return create<KELVODaLaoView>();
        case SCENE_ZHENSUO:
            return create<KELVOZhenSuoView>();
        case SCENE_HUAZHUANG:
            return create<KELVOHuaZhuangView>();
        case SCENE_ZHUANGBAN:
            return create<KELVOZhuangBanView>();
        case SCENE_QINGLI:
            return create<KELVOQingLiView>();
        case SCENE_WEISHI:
            return create<KELVOWeiShiView>();
        case SCENE_ZHUANGSHI:
            return KELVOZhuangShiView::create();
        // A scene without a case gives an empty Ref, which the caller has to expect.
        default:
            return nullptr;
    }
}

}  // namespace

void connectScenes() {
    SceneHooks& hooks = SceneHooks::getInstance();
    hooks.createView = createView;
    hooks.createScreenshotPreview = [] { return create<PrintScreenView>(); };
    hooks.createTrophyPopup = [] { return create<TrophyOpenView>(); };
    hooks.saveFace = [](BaseView& view) {
        // The hook takes whatever view it is given; for another class the cast gives null and
        // nothing is saved.
        if (auto* makeUp = dynamic_cast<KELVOHuaZhuangView*>(&view)) makeUp->onSaveFaceKELVO();
    };
    hooks.startDirtClock = [] { TimeManager::getInstance().timeStart(); };
}

}  // namespace game
