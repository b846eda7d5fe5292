#include "makeover/makeover_bars.h"

#include "kit/par_manager.h"
#include "kit/pearls.h"
#include "services/random.h"
#include "services/reader_manager.h"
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

void MakeoverListView::showNothing() {
    if (std::exchange(currentType_, kNoCategory) != kNoCategory) setListVisible(false);
}

}  // namespace game
