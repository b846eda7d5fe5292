/*
 * Runs the hub's care buttons: a tap opens the scene paired with the button in kCareScenes, and
 * badges blink over the buttons whose care is due. The badge of the cleaning button is also a
 * condition, as its visibility decides whether that scene may be opened.
 */
#include "tank/care_bar.h"

#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "kit/effect_manager.h"
#include "services/language_manager.h"
#include "services/reader_manager.h"

namespace game {
namespace {

constexpr int kNewPatientBlinkTag = 1111;

constexpr std::pair<Care, CURRENTSCENE> kCareScenes[] = {{Care::Catch, SCENE_DALAO},
                                                         {Care::Feed, SCENE_WEISHI},
                                                         {Care::Decorate, SCENE_ZHUANGSHI},
                                                         {Care::Clean, SCENE_QINGLI}};

// Starting from opacity 0, the first fade brings the badge in from nothing; after that it swings
// between 155 and 255, one round taking 1.5 seconds.
void blink(Node& badge, int actionTag) {
    badge.setVisible(true);
    badge.setOpacity(0);
    badge.run(tagged(actionTag, forever(fadeTo(0.75f, 255), fadeTo(0.75f, 155))));
}

}  // namespace

void KELVOYuGangToolView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/yugang_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X));
    setUpPages(0);
    const char* ending = LanguageManager::getInstance().isChinese() ? "_1.png" : ".png";
    for (const auto& [care, scene] : kCareScenes) {
        badge(care).setVisible(false);
        button(care).at<Sprite>("name").setPicture(numbered("ewq_guochang/uiy", button(care).tag(), ending));
    }
}

void KELVOYuGangToolView::onToolClick(const Touch&) {
    acknowledgeTap();
    for (const auto& [care, scene] : kCareScenes) {
        if (getClickNode() != &button(care)) continue;
        // Without its badge the cleaning button only shakes, and the return keeps the scene from
        // changing.
        if (care == Care::Clean && !badge(care).isVisible()) return EffectManager::shakeNode(button(care));
        // The hunger clocks are stored before the feeding scene replaces this one.
        if (care == Care::Feed) MainLayer::getInstance().notifyView(kStoreHungerClocks);
        ScreenManager::getInstance().changeScene(scene, true);
    }
}

void KELVOYuGangToolView::showBadge(Care care) {
    blink(badge(care), kNoTag);
}

void KELVOYuGangToolView::showBadgeForNewPatient() {
    // The tag tells this blink from one begun by showBadge(), which runs untagged. A second sick
    // fish finds the tagged action and leaves the rhythm alone.
    if (!badge(Care::Catch).hasAction(kNewPatientBlinkTag)) blink(badge(Care::Catch), kNewPatientBlinkTag);
}

void KELVOYuGangToolView::stayOpen() {
    for (Node* part : ui().children()) part->stopActions();
    setBarOpen(true);
}

}  // namespace game
