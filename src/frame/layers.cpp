/*
 * Keeps track of the current scene's view, passes notices on to it, and hides the banner while a
 * pop-up needs the window.
 */
#include "frame/layers.h"

#include "services/data_manager.h"
#include "services/sdk_manager.h"

namespace game {

void MainLayer::addUINode(const Ref<BaseView>& view) {
    if (!view) return;
    uiNode_ = view;
    add(view);
}

// A view that has left the tree counts as none, even if something else still holds it.
BaseView* MainLayer::getUINode() const {
    return uiNode_ && uiNode_->parent() ? uiNode_.get() : nullptr;
}

void MainLayer::notifyView(int code) const {
    if (BaseView* view = getUINode()) view->callback(code);
}

bool MainLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    // While the flag is clear, a press sets it and calls showCommon(); a press that finds it set
    // gets showExit().
    if (gameData().getIsCommon()) {
        SDKManager::getInstance().showExit();
    } else {
        gameData().setIsCommon(true);
        SDKManager::getInstance().showCommon();
    }
    return true;
}

void UiLayer::addHideBannerUI(const Ref<Node>& popup) {
    add(popup);
    SDKManager::getInstance().hideBanner();
}

void UiLayer::removeHideBannerUI(Node& popup) {
    popup.removeFromParent();
    SDKManager::getInstance().showBanner();
}

}  // namespace game
