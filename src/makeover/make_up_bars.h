#pragma once

#include "makeover/make_up_items.h"
#include "makeover/makeover_bars.h"

namespace game {

class KELVOHuaZhuangView;

/// One colour, hair style or piece of jewellery in the make-up list.
class KELVOHuaZhuangListIconView : public ListIconView {
public:
    using ListIconView::onClick;
    void onClick() override;
};

/// The twelve choices that go with the tool touched last.
class KELVOHuaZhuangListView : public MakeoverListView {
public:
    static Ref<KELVOHuaZhuangListView> create() { return engine::create<KELVOHuaZhuangListView>(); }

    /// `HUAZHUANG_NONE` closes the list.
    void addList(KELVOHUAZHUANG_LIST id);

private:
    void onRun() override;
};

/// The three pages of make-up tools. A tap opens a tool's list; a brush that is pulled out paints her face.
class KELVOHuaZhuangToolView : public MakeoverToolView {
public:
    static Ref<KELVOHuaZhuangToolView> create() { return engine::create<KELVOHuaZhuangToolView>(); }

    /// Slides a page into view, without making it the current one.
    void pageTo(int page);

    void addYanXian() {}
    void addYanYing() {}
    void addSaiHong() {}
    void addKouHong() {}

private:
    void onRun() override;
    void onExit() override;
    void decodePage() override;
    void onToolClick(const Touch& touch) override;
    bool onToolDropBegan(const Touch& touch) override;
    void onToolDropMoved(const Touch& touch) override;
    void onToolDropEnded(const Touch& touch) override;

    KELVOHuaZhuangView& scene() const;
};

}  // namespace game
