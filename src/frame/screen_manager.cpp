/*
 * Moves the player between scenes and computes the scales between design and window. changeScene
 * records the new scene, then either runs a curtain whose timed steps clear the old nodes, purge
 * caches and build, or empties the main layer and builds at once. Both ways end in
 * loadingCallBack, which reads currentScene_ to choose music, level bar, ads and view, so that
 * field has to be set first. The scale helpers hold no state and read the window size on each
 * call.
 */
#include "frame/screen_manager.h"

#include "engine/base/errors.h"
#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/loading_view.h"
#include "kit/head_manager.h"
#include "kit/selection_frames.h"
#include "services/data_manager.h"
#include "services/level_bar.h"
#include "services/records.h"
#include "services/sdk_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

// The save waits 0.2 s and must stay ahead of the curtain, which empties the main layer at 0.3 s
// and takes this view with it.
void saveFaceBeforeItGoes() {
    ButtonLayer::getInstance().setNextVisible(false, true);
    if (BaseView* view = MainLayer::getInstance().getUINode()) {
        view->run(after(0.2f, [view] { SceneHooks::getInstance().saveFace(*view); }));
    }
}

void clearOldScene(LoadingView& curtain) {
    MainLayer::getInstance().removeChildren();
    UiLayer::getInstance().removeChildren();
    sound().stopAllEffect();
    HeadManager::removeClickHead();
    HeadManager::removeMoveHead();
    // The old scene has had a moment to put new things here, and they must not outlive it.
    for (Node* effect : EffectLayer::getInstance().children()) {
        // The curtain is a child of this same layer and carries the sequence that still has to
        // build the new scene, so it is spared.
        if (effect != &curtain) effect->removeFromParent();
    }
    curtain.coverClearedScene();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool withCurtain) {
    SelectOperateManager::getInstance().removeSelectOperate();
    // A newly opened trophy cancels the change before currentScene_ is touched, so the player
    // stays put: going from SCENE_MAP to SCENE_HOME can be held up, while leaving the logo or
    // home, or heading for the trophy scene, cannot.
    const bool trophyMayInterrupt = currentScene_ != SCENE_LOGO && currentScene_ != SCENE_HOME && scene != SCENE_TROPHY;
    if (trophyMayInterrupt && TrophyManager::getInstance().getIsNewOpenTrophy()) return;

    SDKManager::getInstance().hideBanner();
    // Tests the scene being left, so it has to come before currentScene_ is overwritten.
    if (currentScene_ == SCENE_HUAZHUANG) saveFaceBeforeItGoes();
    currentScene_ = scene;
    ButtonLayer::getInstance().enableNext();
    // Must precede drawCurtain, which adds the curtain to this very layer.
    EffectLayer::getInstance().removeChildren();

    if (withCurtain) {
        drawCurtain();
    } else {
        // Unlike the curtain, this path purges no caches and leaves the UI layer as it is.
        MainLayer::getInstance().removeChildren();
        loadingCallBack();
    }
}

void ScreenManager::drawCurtain() {
    LoadingView& curtain = EffectLayer::getInstance().add(create<LoadingView>(), EffectLayer::kCurtainZ);
    // The delays add up: clearing at 0.3 s, the purge at 0.8 s, building at 1.3 s and onClear at
    // 1.5 s. The purge sits between clearing and building, when the old nodes are off the layers
    // and the new scene has loaded nothing yet.
    curtain.run(sequence(after(0.3f, [&curtain] { clearOldScene(curtain); }),
                         after(0.5f, [] { director().purgeCaches(); }), after(0.5f, [this] { loadingCallBack(); }),
                         after(0.2f, [&curtain] { curtain.onClear(); })));
}

void ScreenManager::loadingCallBack() {
    if (currentScene_ != SCENE_LOGO) {
        // The home flag is still false on the first visit, so music already playing is not stopped
        // then. showAds sets the flag further down, which is why it is read here first.
        if (currentScene_ != SCENE_HOME || gameData().getFirstHome()) sound().stopBgSound();
        sound().playBgSound("sound/Dunmarrow/bg.mp3");
    }
    ButtonLayer::getInstance().changeScene();
    ButtonLayer::getInstance().enableNext();

    try {
        if (currentScene_ != SCENE_LOGO && currentScene_ != SCENE_HOME && currentScene_ != SCENE_TROPHY) {
            UiLayer::getInstance().addNew<level>();
            SceneHooks::getInstance().startDirtClock();
        } else {
            // Reached without the curtain, as the trophy room is, a scene finds the last one's bar still there.
            UiLayer::getInstance().removeChild("level");
        }
        showAds();
        MainLayer::getInstance().addUINode(SceneHooks::getInstance().createView(currentScene_));
    } catch (const LookupError& error) {
        // A damaged layout leaves its scene empty; the global buttons still lead out of it.
        reportError(error.what());
    }
}

void ScreenManager::showAds() const {
    // Relies on the order of CURRENTSCENE: none and logo come first, SCENE_ZHUANGSHI last. A scene
    // appended after it gets no banner or interstitial until this bound moves.
    if (currentScene_ <= SCENE_LOGO || currentScene_ > SCENE_ZHUANGSHI) return;
    SDKManager& sdk = SDKManager::getInstance();
    sdk.showBanner();
    switch (currentScene_) {
        case SCENE_HOME:
            // The first visit home shows no full-screen ad; the flag set below lets later visits
            // show one.
            if (gameData().getFirstHome()) sdk.showCBInterstial();
            gameData().setFirstHome(true);
            break;
        case SCENE_MAP:
        case SCENE_TROPHY:
            break;
        case SCENE_YUGANG:
        case SCENE_YUTANG_1:
        case SCENE_YUTANG_3:
        case SCENE_ZHUANGBAN:
        case SCENE_DALAO:
        case SCENE_WEISHI:
            sdk.showCBInterstial();
            break;
        // Takes the scenes without a case of their own, such as SCENE_YUTANG_2 or SCENE_QINGLI,
        // and a new one inside the range too.
        default:
            sdk.showAmobInterstial();
    }
}

// For a 1000x500 design in a 2000x1500 window the factors are 2 and 3. The smaller, 2, keeps the
// whole design visible; getScreenBigScale takes 3, which leaves no gap but overflows sideways.
float ScreenManager::getScreenSmallScale(Size design) {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenBigScale(Size design) {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenFullScaleX(float width) {
    return windowSize().width / width;
}

float ScreenManager::getScreenFullScaleY(float height) {
    return windowSize().height / height;
}

// Climbs to the root recursively; a node without a parent contributes just its own scale.
float ScreenManager::getScreenNodeScaleX(const Node& node) {
    return node.scaleX() * (node.parent() ? getScreenNodeScaleX(*node.parent()) : 1);
}

float ScreenManager::getScreenNodeScaleY(const Node& node) {
    return node.scaleY() * (node.parent() ? getScreenNodeScaleY(*node.parent()) : 1);
}

// A node without a parent counts as visible.
bool ScreenManager::getScreenNodeVisible(const Node& node) {
    return !node.parent() || node.parent()->isShown();
}

// With a 1000x500 design and a 2000x1500 window the small scale is 2, giving 1000x750.
Size visibleDesignSize() {
    return windowSize() * (1 / ScreenManager::getScreenSmallScale());
}

Ref<Sprite> coveringWindow(const std::string& picture, Size design) {
    Ref<Sprite> sprite = create<Sprite>(picture);
    sprite->setPosition(windowSize().center());
    sprite->setScale(ScreenManager::getScreenBigScale(design));
    return sprite;
}

Ref<Sprite> stretchedOverWindow(const std::string& picture) {
    Ref<Sprite> sprite = coveringWindow(picture);
    // A sprite of zero width would mean dividing by zero, so it keeps the even scale from
    // coveringWindow.
    if (const Size size = sprite->size(); size.width > 0) {
        sprite->setScale(ScreenManager::getScreenFullScaleX(size.width),
                         ScreenManager::getScreenFullScaleY(size.height));
    }
    return sprite;
}

}  // namespace game
