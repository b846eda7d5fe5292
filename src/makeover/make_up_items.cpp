/*
 * Finds rows of the make-up table by list id or by a tool's node name, and builds the picture
 * names of painted layers.
 */
#include "makeover/make_up_items.h"

namespace game {

std::string MakeUpCategory::layerPicture(int color) const {
    return numbered(std::string("ewq_huazhuang/st/ewq_") + stem, color, ".png");
}

const MakeUpCategory* findMakeUpCategory(KELVOHUAZHUANG_LIST id) {
    return findRow(kMakeUpCategories, &MakeUpCategory::id, id);
}

const MakeUpCategory* findMakeUpCategory(const Node& tool) {
    return findRow(kMakeUpCategories, &MakeUpCategory::tool, tool.name());
}

}  // namespace game
