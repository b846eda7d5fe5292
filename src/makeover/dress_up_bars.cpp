/*
 * Connects the category bar and the item list to the dress-up scene, which holds both. A tap on a
 * category button finds its table row by the button's name, fills the list and zooms the figure; a
 * tap on an icon hands its category and number to the scene's pick.
 */
#include "makeover/dress_up_bars.h"

#include "makeover/dress_up_view.h"
#include "services/reader_manager.h"

namespace game {
namespace {

KELVOZhuangBanView& sceneOf(const Node& bar) {
    // The bar must be a direct child of the scene; with another kind of parent the cast throws
    // std::bad_cast.
    return dynamic_cast<KELVOZhuangBanView&>(*bar.parent());
}

}  // namespace

void KELVOZhuangBanListIconView::onClick() {
    sceneOf(*getListView()).pick(static_cast<KELVOZHUANGBAN_LIST>(getIconStyle()), getIconNum());
}

void KELVOZhuangBanListView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/list.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL));
    ui().at<Sprite>("bg").setPicture("ewq_huanzhuang/ui/ewq_ce.png");
    ui().at<Sprite>("quyu").setPicture("ewq_huanzhuang/ui/ewq_ce0.png");
}

void KELVOZhuangBanListView::addList(KELVOZHUANGBAN_LIST id) {
    const DressUpCategory& category = dressUpCategory(id);
    showFamily<KELVOZhuangBanListIconView>(
        {.category = id, .picturePrefix = category.iconPrefix, .lockName = category.lockName, .count = category.count},
        *sceneOf(*this).tool);
}

void KELVOZhuangBanToolView::onRun() {
    setUpBar("ewq_csb/huanzhuang_ui.csb", 0, std::size(kDressUpCategories));
}

void KELVOZhuangBanToolView::onToolClick(const Touch&) {
    if (!clickable) return;
    acknowledgeTap();
    // A tool whose name is not in the table still rocks, but opens no list.
    if (const DressUpCategory* category = findRow(kDressUpCategories, &DressUpCategory::name, getClickNode()->name())) {
        sceneOf(*this).addList(category->id);
        sceneOf(*this).scaleBig(category->isJewellery);
    }
}

}  // namespace game
