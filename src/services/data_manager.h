#pragma once

#include "engine/render/render_texture.h"
#include "frame/prelude.h"

namespace game {

// Declares getName() and setName(value). Lists are handed out as copies.
#define PROPERTY(Type, Name, initial) \
private:                              \
    Type Name##_ = initial;           \
                                      \
public:                               \
    Type get##Name() const {          \
        return Name##_;               \
    }                                 \
    void set##Name(Type value) {      \
        Name##_ = std::move(value);   \
    }

/// The state of the game for this run. It checks nothing and saves nothing.
class DataManager : public Singleton<DataManager> {
public:
    using Numbers = std::vector<int>;
    using Seconds = std::vector<float>;
    using Places = std::vector<Vec2>;

    // This run
    PROPERTY(bool, FirstHome, false)  // the title has been shown
    PROPERTY(bool, IsCommon, false)   // the back key has opened the phone's common page
    PROPERTY(int, SelectSceneKELVO, 1)
    PROPERTY(int, LastRoomKELVO, 1)  // the map room entered last
    PROPERTY(int, FirstMapKELVO, 1)  // 1 until a map room is tapped

    // The player. The title loads these from the saved progress.
    PROPERTY(int, LevelKELVO, 1)
    PROPERTY(float, ExpKELVO, 0)         // how full the level bar is, from 0 to 1
    PROPERTY(Numbers, YuKELVO, {})       // the species caught so far
    PROPERTY(Numbers, YuCountKELVO, {})  // how many of each

    // Make-up: item and colour numbers, 0 for none
    PROPERTY(int, HuaZhuangMeiMaoKELVO, 1)           // brows
    PROPERTY(int, HuaZhuangJieMaoKELVO, 0)           // lashes
    PROPERTY(int, HuaZhuangYanXianKELVO, 0)          // eyeliner
    PROPERTY(int, HuaZhuangYanYingKELVO, 0)          // eye shadow
    PROPERTY(int, HuaZhuangSaiHongKELVO, 0)          // blush
    PROPERTY(int, HuaZhuangKouHongKELVO, 1)          // lipstick
    PROPERTY(int, HuaZhuangTouFaKELVO, 1)            // hair
    PROPERTY(int, HuaZhuangXiangLianKELVO, 0)        // necklace
    PROPERTY(int, HuaZhuangErHuanKELVO, 0)           // earrings
    PROPERTY(Ref<RenderTexture>, SaveFaceKELVO, {})  // the painted face, for the dress-up scene

    // Dress-up: item numbers, 0 for none
    PROPERTY(int, ZhuangBanLianYiQunKELVO, 1)  // dress
    PROPERTY(int, ZhuangBanShangYiKELVO, 0)    // top
    PROPERTY(int, ZhuangBanXiaYiKELVO, 0)      // bottom
    PROPERTY(int, ZhuangBanWaZiKELVO, 0)       // socks
    PROPERTY(int, ZhuangBanXieZiKELVO, 1)      // shoes

    // The tank
    PROPERTY(int, YuGangStateKELVO, 0)     // 0 clean, 1 dirty
    PROPERTY(int, IsShowSelectYuKELVO, 1)  // the add-fish panel opens by itself on the first visit
    PROPERTY(bool, QingLiFisrtKELVO, true)
    PROPERTY(Numbers, AddYuKELVO, {})      // the species of each fish in it, oldest first
    PROPERTY(Numbers, BingYuTagKELVO, {})  // the species of each sick one
    PROPERTY(Seconds, EYuTimeKELVO, {})    // the hunger clock of each fish
    PROPERTY(Seconds, YuJiETimeKELVO, {})
    PROPERTY(Numbers, ZhiLiaoYuTagKELVO, {})  // the fish waiting at the clinic

    // Its decorations: for each kind, the items and their places
    PROPERTY(int, ZhuangShiStateKELVO, 0)        // seaweed is drawn withered unless this is 0
    PROPERTY(bool, NeedZhuangShiKELVO, true)     // the decorate badge is due
    PROPERTY(bool, ZhuangShiTiShiKELVO, true)    // the decorating hint is due
    PROPERTY(int, ZhuangShiShaZiKELVO, 0)        // sand
    PROPERTY(Numbers, ZhuangShiHaiZaoKELVO, {})  // seaweed
    PROPERTY(Places, ZhuangShiHaiZaoPosKELVO, {})
    PROPERTY(Numbers, ZhuangShiShanHuKELVO, {})  // coral
    PROPERTY(Places, ZhuangShiShanHuPosKELVO, {})
    PROPERTY(Numbers, ZhuangShiShuiMuKELVO, {})  // jellyfish
    PROPERTY(Places, ZhuangShiShuiMuPosKELVO, {})
    PROPERTY(Numbers, ZhuangShiJiaShanKELVO, {})  // rockery
    PROPERTY(Places, ZhuangShiJiaShanPosKELVO, {})

    // The ponds
    PROPERTY(bool, Jiesuo1KELVO, true)  // pond 1 is shown open
    PROPERTY(bool, Jiesuo2KELVO, false)
    PROPERTY(bool, Jiesuo3KELVO, false)
    PROPERTY(int, YuTangLevelKELVO, 1)  // the pond chosen
};

#undef PROPERTY

inline DataManager& gameData() {
    return DataManager::getInstance();
}

/// One property of the game data, for tables in which each row has its own.
template <class T>
struct DataProperty {
    T (DataManager::*getter)() const;
    void (DataManager::*setter)(T);

    T get() const { return (gameData().*getter)(); }
    void set(T value) const { (gameData().*setter)(std::move(value)); }

    /// For a list.
    void append(const auto& entry) const {
        T list = get();
        list.push_back(entry);
        set(std::move(list));
    }
};

}  // namespace game
