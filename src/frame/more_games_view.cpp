/*
 * Places the more-games button for the title and for the corner, gives it the picture for the
 * current language, and calls onMore() when a touch that began on it ends.
 */
#include "frame/more_games_view.h"

#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/language_manager.h"
#include "services/reader_manager.h"
#include "services/sdk_manager.h"

namespace game {

void MoreGamesView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("moregames/moregames.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL,
                                           kPortraitDesignSize));
    // Anchored at its bottom-right corner, the button grows up and to the left when scaled by 1.5
    // and stays in the corner.
    button().setAnchor({1, 0});
    button().setPosition({kPortraitDesignSize.width, 0});
    button().setScale(1.5f);
    button().setPicture(pictureForLanguage(button().picture()));
    addAction();
}

void MoreGamesView::addAction() {
    ParManager::addNodeParticle("moregames/anniu_gen.plist", button(), 0, 0).run(circleBox(button().size()));
}

std::string MoreGamesView::pictureForLanguage(const std::string& fallback) {
    return LanguageManager::getInstance().choose("moregames/moregame_zhongwen.png", "moregames/moregame_yingyu.png",
                                                 fallback);
}

bool MoreGamesView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&button()}, touch.location));
    return getClickNode() != nullptr;
}

// The end point is not tested: a touch that began on the button counts wherever the finger lifts.
void MoreGamesView::onTouchEnded(const Touch&) {
    SDKManager::getInstance().onMore();
}

void MoreGamesBtnView::onRun() {
    addUI(ReaderManager::getActionNodeFromStudio("moregames/moregames_btn.csb", ALIGN_NONE, SCALE_SMALL, true,
                                                 kPortraitDesignSize));
    // 1024 / 680 is about 1.506, so the scale is 0.85 * (1 + 0.75 * 0.756), about 1.33, whatever
    // the window.
    setScale(0.85f * (1 + 0.75f * (kPortraitDesignSize.height / kPortraitDesignSize.width - 0.75f)));
    // Must be kept before changeLanguage() replaces the picture, or the fallback would be lost.
    ownPicture_ = button().picture();
    changeLanguage();
    addAction();
}

void MoreGamesBtnView::changeLanguage() {
    button().setPicture(pictureForLanguage(ownPicture_));
}

}  // namespace game
