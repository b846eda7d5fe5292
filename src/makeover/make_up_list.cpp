/*
 * Fills the make-up list with one category's icons and hands a tapped icon's style and number to
 * the scene, which has to be the list's parent.
 */
#include "makeover/make_up_view.h"
#include "services/reader_manager.h"

namespace game {

void KELVOHuaZhuangListIconView::onClick() {
    auto& scene = dynamic_cast<KELVOHuaZhuangView&>(*getListView()->parent());
    scene.pick(static_cast<KELVOHUAZHUANG_LIST>(getIconStyle()), getIconNum());
}

void KELVOHuaZhuangListView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/list.csb", ALIGN_RIGHT_TOP, SCALE_SMALL));
}

void KELVOHuaZhuangListView::addList(KELVOHUAZHUANG_LIST id) {
    const MakeUpCategory* category = findMakeUpCategory(id);
    if (!category) return showNothing();

    const IconFamily family{.category = id,
                            .picturePrefix = std::string("ewq_huazhuang/ui/ewq_") + category->stem + "_ui",
                            .lockName = category->lockName,
                            .count = 12};
    // The stored number also serves as the index of the marked icon, because the clear icon is put
    // in front at 0: number 3 marks index 3.
    showFamily<KELVOHuaZhuangListIconView>(family, *dynamic_cast<KELVOHuaZhuangView&>(*parent()).tool,
                                           category->number.get());
}

}  // namespace game
