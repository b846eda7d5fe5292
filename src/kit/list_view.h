#pragma once

#include "engine/ui/table_view.h"
#include "kit/drop_view.h"
#include "kit/list_icon_view.h"

namespace game {

enum LIST_DIRECTION : int {
    /// Slides off to the right.
    LIST_VERTICAL = 1,
    /// Slides off downwards.
    LIST_HORIZONTAL,
};

/// The items of one category, numbered from 1.
struct IconFamily {
    int category = 0;
    /// An icon's picture is this, its number and ".png".
    std::string picturePrefix;
    /// The family's name in the lock table.
    std::string lockName;
    int count = 0;
    SelectionSign sign = kNoSign;
};

/// A scrolling list of items to pick from. Its layout has the area "quyu" and the background "bg".
class ListView : public DropView, public TableSource {
public:
    using Icons = std::vector<Ref<ListIconView>>;

    /// Replaces the list's content.
    void addIconView(Icons icons, LIST_DIRECTION direction);
    /// Slides the list in or out.
    void setListVisible(bool visible);
    /// Shrinks the list, if need be, until its background fits the room, and puts it in the room's top right corner.
    /// The room is in the list's own space as it shows. Answers where the background is then.
    Rect fitInto(const Rect& room);
    /// Runs through all icons from the far end to the first.
    void playEndSlideStart();
    /// Runs from the table's least offset to its greatest.
    void playStartSlideEnd();
    Vec2 getListMinContentOffset() const { return table_ ? table_->minContainerOffset() : Vec2{}; }
    /// The size of an icon's cell.
    Size getIconSize(int index) const;

    /// Whether icons can be pulled out of the list.
    bool getIsDroped() const { return isDroped_; }
    void setIsDroped(bool draggable) { isDroped_ = draggable; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    int numberOfCellsInTableView(TableView&) override { return static_cast<int>(icons_.size()); }
    Size tableCellSizeForIndex(TableView&, int index) override { return getIconSize(index); }
    Ref<Node> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, int index) override;

protected:
    virtual void onListDropBegan(const Touch& touch);
    virtual void onListDropMoved(const Touch& touch) { onDropMove(touch); }
    virtual void onListDropEnded(const Touch& touch);
    int touchPriority() const override { return kListPriority; }
    void onExit() override;

    /// An icon of this list. Without a lock name it is never locked.
    template <class Icon>
    Ref<Icon> createIcon(int category, int number, const std::string& picture, const std::string& lockName = "") {
        Ref<Icon> icon = create<Icon>();
        icon->setIconName(lockName);
        icon->setIconNum(number);
        icon->setIconStyle(category);
        icon->setListView(this);
        icon->addFile(picture);
        return icon;
    }

    /// One icon for each item of the family, in order.
    template <class Icon>
    Icons createIcons(const IconFamily& family) {
        Icons icons;
        for (int number = 1; number <= family.count; ++number) {
            icons.push_back(createIcon<Icon>(family.category, number, numbered(family.picturePrefix, number, ".png"),
                                             family.lockName));
            icons.back()->setIsClickFlag(family.sign);
        }
        return icons;
    }

    /// Fills the list, slides it in and runs through its icons.
    void present(Icons icons, LIST_DIRECTION direction);

private:
    Ref<ListIconView> iconAt(int index) const {
        return index >= 0 && index < std::ssize(icons_) ? icons_[index] : nullptr;
    }
    bool isPulledOut(const Touch& touch) const;
    void runThrough(Vec2 from, Vec2 to);

    Icons icons_;
    Weak<TableView> table_;
    Weak<ListIconView> pressedIcon_;
    std::optional<LIST_DIRECTION> direction_;
    Vec2 touchPoint_;
    bool slidePlaced_ = false;
    bool isDroped_ = false;
};

}  // namespace game
