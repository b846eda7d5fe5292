#pragma once

#include "kit/tables.h"
#include "services/data_manager.h"
#include "tank/save_face_view.h"

namespace game {

enum KELVOZHUANGBAN_LIST : int {
    ZHUANGBAN_ERHUAN = 1,
    ZHUANGBAN_XIANGLIAN,
    ZHUANGBAN_WAZI,
    ZHUANGBAN_SHANGYI,
    ZHUANGBAN_XIAYI,
    ZHUANGBAN_LIANYIQUN,
    ZHUANGBAN_XIEZI,
};

/// One kind of garment or jewellery in the dress-up scene.
struct DressUpCategory {
    KELVOZHUANGBAN_LIST id;
    /// Of its button on the bar, and of its sprite on her figure.
    const char* name;
    int count;
    const char* iconPrefix;
    const char* lockName;
    /// The item she wears.
    DataProperty<int> number;
    void (SaveFaceView::*redraw)(bool withEffect);
    /// Jewellery is chosen close up, and can be taken off; clothes can only go back to the first of their kind.
    bool isJewellery = false;

    int clearedItem() const { return isJewellery ? 0 : 1; }
    int task() const { return id - ZHUANGBAN_ERHUAN; }
};

// clang-format off
inline constexpr DressUpCategory kDressUpCategories[] = {
    {ZHUANGBAN_ERHUAN, "erhuan", 12, "ewq_huazhuang/ui/ewq_erzui_ui", "icon_zhuangban_erhuan_KELVO",
     {&DataManager::getHuaZhuangErHuanKELVO, &DataManager::setHuaZhuangErHuanKELVO},
     &SaveFaceView::addZhuangBanErHuanKELVO, true},
    {ZHUANGBAN_XIANGLIAN, "xianglian", 12, "ewq_huazhuang/ui/ewq_xianglian_ui", "icon_zhuangban_xianglian_KELVO",
     {&DataManager::getHuaZhuangXiangLianKELVO, &DataManager::setHuaZhuangXiangLianKELVO},
     &SaveFaceView::addZhuangBanXiangLianKELVO, true},
    {ZHUANGBAN_WAZI, "wazi", 12, "ewq_huanzhuang/ui/ewq_wazi_ui", "icon_zhuangban_wazi_KELVO",
     {&DataManager::getZhuangBanWaZiKELVO, &DataManager::setZhuangBanWaZiKELVO},
     &SaveFaceView::addZhuangBanWaZiKELVO},
    {ZHUANGBAN_SHANGYI, "shangyi", 6, "ewq_huanzhuang/ui/ewq_shangyi_ui", "icon_zhuangban_shangyi_KELVO",
     {&DataManager::getZhuangBanShangYiKELVO, &DataManager::setZhuangBanShangYiKELVO},
     &SaveFaceView::addZhuangBanShangYiKELVO},
    {ZHUANGBAN_XIAYI, "xiayi", 6, "ewq_huanzhuang/ui/ewq_xiayi_ui", "icon_zhuangban_xiayi_KELVO",
     {&DataManager::getZhuangBanXiaYiKELVO, &DataManager::setZhuangBanXiaYiKELVO},
     &SaveFaceView::addZhuangBanXiaYiKELVO},
    {ZHUANGBAN_LIANYIQUN, "lianyi", 12, "ewq_huanzhuang/ui/ewq_lianyi_ui", "icon_zhuangban_lianyiqun_KELVO",
     {&DataManager::getZhuangBanLianYiQunKELVO, &DataManager::setZhuangBanLianYiQunKELVO},
     &SaveFaceView::addZhuangBanLianYiQunKELVO},
    {ZHUANGBAN_XIEZI, "xiezi", 12, "ewq_huanzhuang/ui/ewq_xiezi_ui", "icon_zhuangban_xie_KELVO",
     {&DataManager::getZhuangBanXieZiKELVO, &DataManager::setZhuangBanXieZiKELVO},
     &SaveFaceView::addZhuangBanXieZiKELVO},
};
// clang-format on

inline const DressUpCategory& dressUpCategory(KELVOZHUANGBAN_LIST id) {
    return *findRow(kDressUpCategories, &DressUpCategory::id, id);
}

}  // namespace game
