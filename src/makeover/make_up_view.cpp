/*
 * Runs the make-up scene: it builds the bar and the list hidden, brings the bar in after a pause,
 * and stores the number of each picked item. Hair and jewellery change at once, whereas a painted
 * layer waits for the brush, which reads the stored number as it moves.
 */
#include "makeover/make_up_view.h"

#include "kit/draw_manager.h"

namespace game {

void KELVOHuaZhuangView::onRun() {
    addBackground("ewq_csb/kaichang_bj.csb");
    addUI("ewq_csb/huazhuang.csb");
    tool = add(KELVOHuaZhuangToolView::create());
    tool->setVisible(false);
    list = add(KELVOHuaZhuangListView::create());
    list->setVisible(false);
    list->fitAbove(*tool);

    addHuaZhuangTouFaKELVO(false);
    addHuaZhuangErHuanKELVO(false);
    addHuaZhuangXiangLianKELVO(false);
    run(after(1.5f, [this] { callback(kBringBarIn); }));
}

void KELVOHuaZhuangView::callback(int code) {
    if (code == kSendBarAway) tool->addExitAction(TOOL_EXIT_BOTTOM);
    if (code == kBringBarIn) tool->addComeAction(TOOL_COME_BOTTOM);
    if (code == kPanelClosed) tool->onDecodeEnd();
}

bool KELVOHuaZhuangView::onTouchBegan(const Touch&) {
    list->setListVisible(false);
    return false;
}

void KELVOHuaZhuangView::pick(KELVOHUAZHUANG_LIST id, int item) {
    tool->initTool();
    const bool praised = maybePraise(item);
    const MakeUpCategory* category = findMakeUpCategory(id);
    if (!category) return;

    // The plain look is not 0 everywhere: clearing HUAZHUANG_MEIMAO stores 1, clearing
    // HUAZHUANG_YANXIAN stores 0.
    category->number.set(item == kClearIcon ? category->bare : item);
    auto& sprite = ui().at<Sprite>(category->sprite);
    if (!category->isPainted()) {
        (this->*category->redraw)(true);
        // Taking the item off counts as well. A painted layer's task is marked by the brush
        // instead.
        tool->setTaskDone(category->task());
        tool->onDecodeEnd();
    } else if (item == kClearIcon) {
        DrawManager::getInstance().clearDrawImage(category->blankPicture());
        sprite.setPicture(category->blankPicture());
    }
    if (praised) tool->payPearl(sprite);
}

}  // namespace game
