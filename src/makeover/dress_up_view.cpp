/*
 * Runs the dress-up scene: lays out the figure, list and bar, puts on the starting clothes and
 * applies each choice. The chosen numbers live in the game data, and the figure is redrawn from
 * there through the category table.
 */
#include "makeover/dress_up_view.h"

#include "kit/companion_fish.h"
#include "kit/par_manager.h"

namespace game {

void KELVOZhuangBanView::onRun() {
    addBackground("ewq_csb/kaichang_bj.csb");
    uiPosition = addUI("ewq_csb/huanzhuang.csb").position();
    list = add(KELVOZhuangBanListView::create());
    list->setVisible(false);
    tool = add(KELVOZhuangBanToolView::create());
    tool->addComeAction(TOOL_COME_BOTTOM);
    list->fitAbove(*tool);

    putOnFirstOutfit();
    ParManager::addParticle("particle_ditu.plist", windowSize().center());
    startCompanionFish(ui().at("yugang"));
}

void KELVOZhuangBanView::putOnFirstOutfit() {
    // Only the clothes start over: face, hair and jewellery come from the make-up scene.
    DataManager& data = gameData();
    data.setZhuangBanLianYiQunKELVO(1);
    data.setZhuangBanShangYiKELVO(0);
    data.setZhuangBanXiaYiKELVO(0);
    data.setZhuangBanWaZiKELVO(1);
    data.setZhuangBanXieZiKELVO(1);

    addSaveFaceKELVO();
    addZhuangBanTouFaKELVO(false);
    for (const DressUpCategory& category : kDressUpCategories) (this->*category.redraw)(false);
}

bool KELVOZhuangBanView::onTouchBegan(const Touch&) {
    list->setListVisible(false);
    // Declines the touch after closing the list, so the scene gets no moves or end for it.
    return false;
}

void KELVOZhuangBanView::pick(KELVOZHUANGBAN_LIST id, int item) {
    const DressUpCategory& category = dressUpCategory(id);
    const bool praised = maybePraise(item);
    const bool cleared = item == kClearIcon;
    // Stored before the redraw, which is not told the item. The clear icon stores 0 for jewellery
    // and 1 for clothes, and earns no finished task.
    category.number.set(cleared ? category.clearedItem() : item);
    (this->*category.redraw)(!cleared);
    if (!cleared) tool->setTaskDone(category.task());
    if (praised) tool->payPearl(ui().at("nv").at(category.name));
    tool->onDecodeEnd();
}

void KELVOZhuangBanView::scaleBig(bool big) {
    Node& figure = ui().at("nv");
    // Drops a zoom still in progress, so that two scalings do not compete when categories are
    // tapped quickly.
    figure.stopActions();
    figure.run(scaleTo(0.5f, big ? 1.5f : 0.9f));
}

void KELVOZhuangBanView::showChangjing(int type) {
    const auto showParts = [this, type] {
        ui().setVisible(type != kBarAlone);
        tool->setVisible(true);
    };
    // The bar alone appears at once; the other types wait half a second.
    if (type == kBarAlone) return showParts();
    run(after(0.5f, showParts));
}

}  // namespace game
