/*
 * Shows the current language in a bubble and lets the player pick another from a pop-up. A tap on
 * the bubble adds the pop-up to the UI layer; a pick there sets the language and reloads the home
 * scene. In both layouts a node's tag is its language number.
 */
#include "services/language_views.h"

#include "engine/scene/layout.h"

#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "services/language_manager.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr const char* kPopUpLayout = "language/language.csb";

}  // namespace

void LanguagePaoPaoView::onRun() {
    addUI(
        ReaderManager::getNodeFromStudio("language/language_paopao.csb", ALIGN_NONE, SCALE_SMALL, kPortraitDesignSize));
    addAction();
    popUpPictures_ = loadLayout(kPopUpLayout);
}

void LanguagePaoPaoView::addAction() {
    LanguageManager::getInstance().showOwnChild(ui().at("paopao"));
}

bool LanguagePaoPaoView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui().at("paopao").children(), touch.location));
    return getClickNode() != nullptr;
}

void LanguagePaoPaoView::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sound().playClickToolDouDou();
    UiLayer::getInstance().addNew<LanguageView>();
}

void LanguageView::onRun() {
    addGrayLayer();
    addUI(ReaderManager::getNodeFromStudio(kPopUpLayout, ALIGN_CENTER, SCALE_SMALL, kPortraitDesignSize));
}

bool LanguageView::onTouchBegan(const Touch& touch) {
    // Forgets the last button, so that after a pick onTouchEnded() finds none and does nothing.
    setClickNode(nullptr);
    if (picked_) return true;
    std::vector<Node*> buttons = ui().childrenNamed("language");
    // The close button goes to the front of the list, to be tried before the languages.
    buttons.insert(buttons.begin(), &ui().at("close"));
    setClickNode(firstHit(buttons, touch.location));
    return true;
}

void LanguageView::onTouchEnded(const Touch&) {
    const Node* button = getClickNode();
    if (!button) return;
    if (button->name() == "close") return removeFromParent();

    picked_ = true;
    sound().playClickToolDouDou();
    // The language is set before the scene changes, so that the new home scene is built with its
    // pictures.
    LanguageManager::getInstance().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(button->tag()));
    ScreenManager::getInstance().changeScene(SCENE_HOME, true);
    ButtonLayer::getInstance().moreGamesButton().changeLanguage();
}

}  // namespace game
