#include "makeover/makeover_bars.h"

#include <limits>

#include "frame/button_layer.h"
#include "frame/screen_manager.h"
#include "kit/par_manager.h"
#include "kit/pearls.h"
#include "services/random.h"
#include "services/reader_manager.h"
#include "services/sdk_manager.h"
#include "services/sound_manager.h"

namespace game {

bool maybePraise(int item) {
    constexpr int kPicksToOnePraise = 5;
    if (item == kClearIcon || randomBelow(kPicksToOnePraise) != 0) return false;
    sound().playEffect(randomBelow(2) == 1 ? "Dunmarrow/wow.mp3" : "Dunmarrow/good.mp3");
    return true;
}

void MakeoverToolView::setUpBar(const std::string& layout, int pages, int tasks) {
    addUI(ReaderManager::getNodeFromStudio(layout, ALIGN_BOTTOM_CENTER, SCALE_FULL_X));
    setUpPages(pages);
    taskDone_.assign(tasks, false);
}

void MakeoverToolView::onDecodeEnd() {
    if (finished_ || !std::ranges::all_of(taskDone_, std::identity{})) return;
    finished_ = true;
    ParManager::addTongGuanPar();
}

void MakeoverToolView::payPearl(const Node& item) {
    if (std::exchange(pearlAvailable_, false)) payPearls(*parent(), item.worldPosition(), 1);
}

void MakeoverListView::fitAbove(const MoveToolView& bar) {
    // A banner lifts the whole scene by its height, the bar and the list with it, but not the next button. It may come
    // at any time during the visit, so the list always leaves it room, as tall as the phone says it is.
    const auto bannerLift = static_cast<float>(SDKManager::getInstance().getBannerHeight());
    constexpr float kClearance = 6;
    const float clearance = kClearance * ScreenManager::getScreenSmallScale();
    const float top = ButtonLayer::getInstance().nextButtonPlace().bottom - bannerLift - clearance;
    const float right = windowSize().width;
    // The list is widest at the size its layout gives it, so what of the bar stands under it then is all that it may
    // have to clear once it has shrunk to fit.
    const Rect widest = fitInto({0, std::numeric_limits<float>::lowest(), right, top});
    fitInto({0, bar.restingTopOver(widest.left, right) + clearance, right, top});
}

void MakeoverListView::showNothing() {
    if (std::exchange(currentType_, kNoCategory) != kNoCategory) setListVisible(false);
}

}  // namespace game
