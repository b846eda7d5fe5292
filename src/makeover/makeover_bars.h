#pragma once

#include "kit/list_view.h"
#include "kit/move_tool_view.h"

namespace game {

/// The number of the icon that heads every list and takes the item off.
inline constexpr int kClearIcon = 0;

/// Cheers about one picked item in five, and answers whether it did. The clear icon is never cheered.
bool maybePraise(int item);

/// The bar of a makeover scene. It keeps the score of one visit: the tasks done, and whether a pearl is on offer.
class MakeoverToolView : public MoveToolView {
public:
    void setTaskDone(int task) { taskDone_.at(task) = true; }
    /// Celebrates, once in a visit, if every task is done.
    void onDecodeEnd();

    /// Each newly opened list is worth one pearl.
    void offerPearl() { pearlAvailable_ = true; }
    /// Flies the pearl on offer, if any, from the praised item to the level bar.
    void payPearl(const Node& item);

protected:
    /// For `onRun`: lays the bar along the bottom of the window.
    void setUpBar(const std::string& layout, int pages, int tasks);

private:
    std::vector<bool> taskDone_;
    bool finished_ = false;
    bool pearlAvailable_ = true;
};

/// The list at the right edge of a makeover scene, which holds one category at a time.
class MakeoverListView : public ListView {
public:
    /// Fits the list between the scene's bar and the next button, so that no icon stands behind either.
    void fitAbove(const MoveToolView& bar);

protected:
    static constexpr int kNoCategory = 0;

    /// Shows the clear icon and the family's items, with the halo on the item `chosen`. If they are in the list already
    /// it only comes back into view, as it was left.
    template <class Icon>
    void showFamily(IconFamily family, MakeoverToolView& bar, int chosen = kClearIcon) {
        if (std::exchange(currentType_, family.category) == family.category) {
            if (!isVisible()) setListVisible(true);
            return;
        }
        bar.offerPearl();
        family.sign = kTurningHalo;
        Icons icons = createIcons<Icon>(family);
        icons.insert(icons.begin(), createIcon<Icon>(family.category, kClearIcon, "clear.png"));
        icons.at(chosen)->onClickEffect(true);
        present(std::move(icons), LIST_VERTICAL);
    }

    /// Closes the list, so that whichever category comes next opens afresh.
    void showNothing();

private:
    int currentType_ = kNoCategory;
};

}  // namespace game
