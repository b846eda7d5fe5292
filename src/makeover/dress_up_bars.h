#pragma once

#include "makeover/dress_up_items.h"
#include "makeover/makeover_bars.h"

namespace game {

/// One garment or piece of jewellery in the dress-up list. A tap puts it on her.
class KELVOZhuangBanListIconView : public ListIconView {
public:
    using ListIconView::onClick;
    void onClick() override;
};

/// The wardrobe's items of one category.
class KELVOZhuangBanListView : public MakeoverListView {
public:
    static Ref<KELVOZhuangBanListView> create() { return engine::create<KELVOZhuangBanListView>(); }

    void addList(KELVOZHUANGBAN_LIST id);

private:
    void onRun() override;
};

/// The bar with a button for each of the seven categories.
class KELVOZhuangBanToolView : public MakeoverToolView {
public:
    static Ref<KELVOZhuangBanToolView> create() { return engine::create<KELVOZhuangBanToolView>(); }

    bool clickable = true;

private:
    void onRun() override;
    void onToolClick(const Touch& touch) override;
};

}  // namespace game
