#pragma once

#include "kit/tables.h"
#include "services/data_manager.h"
#include "tank/save_face_view.h"

namespace game {

enum KELVOHUAZHUANG_LIST : int {
    HUAZHUANG_NONE = 1,
    HUAZHUANG_YANXIAN,
    HUAZHUANG_YANYING,
    HUAZHUANG_JIEMAO,
    HUAZHUANG_MEIMAO,
    HUAZHUANG_SAIHONG,
    HUAZHUANG_KOUHONG,
    HUAZHUANG_TOUFA,
    HUAZHUANG_XIANGLIAN,
    HUAZHUANG_ERHUAN,
};

/// One thing about her that the make-up scene changes: a painted layer of her face, her hair or a piece of jewellery.
struct MakeUpCategory {
    KELVOHUAZHUANG_LIST id;
    /// Its tool on the bar.
    const char* tool;
    /// The sprite of the scene's layout that shows it.
    const char* sprite;
    /// The word in the names of its pictures.
    const char* stem;
    const char* lockName;
    /// The chosen colour or item.
    DataProperty<int> number;
    /// The number of her plain look.
    int bare;
    /// Null for a layer, which changes only where it is painted.
    void (SaveFaceView::*redraw)(bool withEffect) = nullptr;

    bool isPainted() const { return !redraw; }
    /// Task 0 is the sponge's.
    int task() const { return id - HUAZHUANG_NONE; }
    /// A layer wholly painted in one colour.
    std::string layerPicture(int color) const;
    std::string blankPicture() const { return layerPicture(bare); }
};

// clang-format off
inline constexpr MakeUpCategory kMakeUpCategories[] = {
    {HUAZHUANG_YANXIAN, "yanxian", "face/yanxian", "yanxian", "icon_huazhuang_yanxianKELVO",
     {&DataManager::getHuaZhuangYanXianKELVO, &DataManager::setHuaZhuangYanXianKELVO}, 0},
    {HUAZHUANG_YANYING, "yanying", "face/yanying", "yanying", "icon_huazhuang_yanyingKELVO",
     {&DataManager::getHuaZhuangYanYingKELVO, &DataManager::setHuaZhuangYanYingKELVO}, 0},
    {HUAZHUANG_JIEMAO, "jiemao", "face/jiemao", "jiemao", "icon_huazhuang_jiemao1KELVO",
     {&DataManager::getHuaZhuangJieMaoKELVO, &DataManager::setHuaZhuangJieMaoKELVO}, 0},
    {HUAZHUANG_MEIMAO, "meibi", "face/meimao", "meimao", "icon_huazhuang_meimao1KELVO",
     {&DataManager::getHuaZhuangMeiMaoKELVO, &DataManager::setHuaZhuangMeiMaoKELVO}, 1},
    {HUAZHUANG_SAIHONG, "saihong", "face/saihong", "saihong", "icon_huazhuang_saihongKELVO",
     {&DataManager::getHuaZhuangSaiHongKELVO, &DataManager::setHuaZhuangSaiHongKELVO}, 0},
    {HUAZHUANG_KOUHONG, "kouhong", "face/kouhong", "kouhong", "icon_huazhuang_kouhongKELVO",
     {&DataManager::getHuaZhuangKouHongKELVO, &DataManager::setHuaZhuangKouHongKELVO}, 1},
    {HUAZHUANG_TOUFA, "shuzi", "toufa", "toufa", "icon_huazhuang_toufaKELVO",
     {&DataManager::getHuaZhuangTouFaKELVO, &DataManager::setHuaZhuangTouFaKELVO}, 1,
     &SaveFaceView::addHuaZhuangTouFaKELVO},
    {HUAZHUANG_XIANGLIAN, "xianglian", "xianglian", "xianglian", "icon_huazhuang_xianglianKELVO",
     {&DataManager::getHuaZhuangXiangLianKELVO, &DataManager::setHuaZhuangXiangLianKELVO}, 0,
     &SaveFaceView::addHuaZhuangXiangLianKELVO},
    {HUAZHUANG_ERHUAN, "erhuan", "erhuan", "erzui", "icon_huazhuang_erhuanKELVO",
     {&DataManager::getHuaZhuangErHuanKELVO, &DataManager::setHuaZhuangErHuanKELVO}, 0,
     &SaveFaceView::addHuaZhuangErHuanKELVO},
};
// clang-format on

/// Null for `HUAZHUANG_NONE`.
const MakeUpCategory* findMakeUpCategory(KELVOHUAZHUANG_LIST id);
/// Null for a node that has no list, such as the sponge.
const MakeUpCategory* findMakeUpCategory(const Node& tool);

}  // namespace game
