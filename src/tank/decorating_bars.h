#pragma once

#include "kit/list_view.h"
#include "kit/move_tool_view.h"
#include "tank/decorations.h"

namespace game {

/// One decoration in the list. A tap puts it into the tank.
class KELVOZhuangShiListIconView : public ListIconView {
public:
    using ListIconView::onClick;
    void onClick() override;
};

/// The row of the eight decorations of one kind.
class KELVOZhuangShiListView : public ListView {
public:
    static Ref<KELVOZhuangShiListView> create() { return engine::create<KELVOZhuangShiListView>(); }

    /// Shows the kind's items; if it holds them already, comes or goes.
    void addList(KELVOZHUANGSHI_LIST kind);

private:
    void onRun() override;

    KELVOZHUANGSHI_LIST currentType_ = ZHUANGSHI_NONE;
};

/// The bar at the right with the five kinds of decoration.
class KELVOZhuangShiToolView : public MoveToolView {
public:
    explicit KELVOZhuangShiToolView(KELVOZhuangShiListView& list) : list_(list) {}
    static Ref<KELVOZhuangShiToolView> create(KELVOZhuangShiListView& list) {
        return engine::create<KELVOZhuangShiToolView>(list);
    }

    bool clickable = true;

private:
    void onRun() override;
    void onToolClick(const Touch& touch) override;

    Weak<KELVOZhuangShiListView> list_;
};

}  // namespace game
