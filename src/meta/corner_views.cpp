/*
 * Puts two small buttons on the screen, one for rating the game and one for the privacy page, and
 * passes their taps to the SDK manager. Each view claims only touches that begin on its button, so
 * others can pass on to what lies beneath.
 */
#include "meta/corner_views.h"

#include "kit/motions.h"
#include "services/language_manager.h"
#include "services/sdk_manager.h"
#include "services/sound_manager.h"

namespace game {

void RateUsView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("rateus/rateus.csb", ALIGN_LEFT_BOTTOM, SCALE_SMALL, kPortraitDesignSize));
    auto& button = ui().at<Sprite>("common");
    button.setAnchor({0.5f, 0});
    button.setScale(1.5f);
    // The scale has to be set first, as it enters the sum. A picture 100 wide gives 100 * 0.5 *
    // 1.5 * 1.1 = 82.5, so its left edge stands at 7.5.
    button.setPosition({button.size().width * 0.5f * button.scaleX() * 1.1f, 0});
    button.setPicture(LanguageManager::getInstance().choose("rateus/pingjia_zhongwen.png", "rateus/pingjia_yingwen.png",
                                                            button.picture()));
    addAction();
}

void RateUsView::addAction() {
    ui().at("common").run(pulse(1.1f, 0.5f));
}

bool RateUsView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&ui().at("common")}, touch.location));
    return getClickNode() != nullptr;
}

void RateUsView::onTouchEnded(const Touch&) {
    SDKManager::getInstance().onCommon();
}

void PrivacyView::load(const std::string& layout, ALIGNTYPE align) {
    addUI(ReaderManager::getNodeFromStudio(layout, align, SCALE_SMALL, kPortraitDesignSize));
    addAction();
}

void PrivacyView::addAction() {
    LanguageManager::getInstance().showOwnChild(ui().at("yinsizhengce"));
}

bool PrivacyView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui().at("yinsizhengce").children(), touch.location));
    return getClickNode() != nullptr;
}

void PrivacyView::onTouchEnded(const Touch& touch) {
    // Sliding off the button before letting go cancels the tap.
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sound().playClickToolDouDou();
    SDKManager::getInstance().onYinSiZhengCe();
}

}  // namespace game
