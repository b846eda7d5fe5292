/*
 * Connects the bar of decoration kinds with the list of items: a button hands its kind to the
 * list, the list builds the icons for it, and a tapped icon passes kind and number to the scene.
 * The list remembers the kind it holds, which decides between building icons and just showing or
 * hiding them.
 */
#include "tank/decorating_bars.h"

#include "services/reader_manager.h"
#include "tank/decorating_view.h"

namespace game {
namespace {

constexpr int kItemsOfEachKind = 8;

constexpr std::pair<const char*, KELVOZHUANGSHI_LIST> kButtons[] = {{"ui1", ZHUANGSHI_SHAZI},
                                                                    {"ui2", ZHUANGSHI_HAIZAO},
                                                                    {"ui3", ZHUANGSHI_SHANHU},
                                                                    {"ui4", ZHUANGSHI_JIASHAN},
                                                                    {"ui5", ZHUANGSHI_SHUIMU}};

}  // namespace

void KELVOZhuangShiListIconView::onClick() {
    // The list must be a direct child of the decorating scene; with any other parent this cast
    // throws std::bad_cast.
    auto& scene = dynamic_cast<KELVOZhuangShiView&>(*getListView()->parent());
    scene.pick(static_cast<KELVOZHUANGSHI_LIST>(getIconStyle()), getIconNum());
}

void KELVOZhuangShiListView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/zhuangshi_list.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
}

void KELVOZhuangShiListView::addList(KELVOZHUANGSHI_LIST kind) {
    // Tapping the same button twice builds the icons and then hides them; a third tap shows them
    // again without rebuilding.
    if (kind == currentType_) return setListVisible(!isVisible());
    currentType_ = kind;

    // ZHUANGSHI_SHAZI gets its stem here and is not looked up through pieceKind(). Its pictures
    // then start with "ewq_yugang/ui/ewq_shazi_ui" and its lock is "icon_ZhuangShi_shazi_KELVO".
    const std::string stem = kind == ZHUANGSHI_SHAZI ? "shazi" : pieceKind(kind).name;
    const IconFamily family{.category = kind,
                            .picturePrefix = "ewq_yugang/ui/ewq_" + stem + "_ui",
                            .lockName = "icon_ZhuangShi_" + stem + "_KELVO",
                            .count = kItemsOfEachKind,
                            .sign = kTickAtFoot};
    present(createIcons<KELVOZhuangShiListIconView>(family), LIST_HORIZONTAL);
}

void KELVOZhuangShiToolView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/zhuangshi_ui.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL));
    setUpPages(0);
}

void KELVOZhuangShiToolView::onToolClick(const Touch&) {
    // Checked before the tap is acknowledged, so a locked bar gives no response at all.
    if (!clickable) return;
    acknowledgeTap();
    for (const auto& [button, kind] : kButtons) {
        if (getClickNode()->name() == button) list_->addList(kind);
    }
}

}  // namespace game
