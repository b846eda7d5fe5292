#include "app/app.h"

#include "app/scene_list.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "services/local_manager.h"
#include "services/random.h"
#include "services/sdk_manager.h"
#include "services/skeleton_manager.h"

namespace game {
namespace {

/// The sea behind every scene: the curtain's colour on the whole, for the moment when the old scene has gone and the
/// curtain is still fading in over nothing.
constexpr Pixel kDeepWater{115, 180, 228, 255};

/// What lies behind the phone's banner, across the whole window. Hidden until a banner has loaded.
Ref<Sprite> createBannerStrip() {
    const auto height = static_cast<float>(SDKManager::getInstance().getBannerHeight());
    Ref<Sprite> strip = create<Sprite>("ad.png");
    strip->setName("banner_bg");
    strip->setAnchor({0.5f, 1});
    strip->setPosition({windowSize().width / 2, height});
    strip->setVisible(false);

    Sprite& backdrop = strip->add(create<Sprite>("hei.png"), -1);
    backdrop.setAnchor({0.5f, 1});
    backdrop.setPosition(strip->size().at(0.5f, 1));
    backdrop.setSize({windowSize().width, height});
    return strip;
}

}  // namespace

void App::onLaunch() {
    SDKManager::getInstance().connect(javaSide_);
    connectScenes();
    GameMain::onRun(seed_);
    DragonBonesManager::getInstance();
    ScreenManager::getInstance().changeScene(SCENE_LOGO, false);
}

void App::onBackground() {
    director().stopFrameLoop();
}

void App::onForeground() {
    director().startFrameLoop();
}

void GameMain::onRun(unsigned seed) {
    seedRandom(seed);
    renderer().setBackdrop(kDeepWater);
    for (const char* folder : {"common", "sound", "particle"}) files().addSearchPath(folder);

    const Ref<Layer> root = create<Layer>();
    director().runScene(root);
    LocalManager::readLocal();

    const auto addLayer = [&](Node& layer, const char* name) { root->add(layer.shared_from_this()).setName(name); };
    addLayer(MainLayer::getInstance(), "main_layer");
    addLayer(ButtonLayer::getInstance(), "button_layer");
    addLayer(UiLayer::getInstance(), "popup_layer");
    addLayer(EffectLayer::getInstance(), "effect_layer");
    root->add(createBannerStrip());
}

}  // namespace game
