#pragma once

#include "kit/drop_view.h"
#include "tank/decorations.h"
#include "tank/feeding_school.h"
#include "tank/fish.h"

namespace game {

/// The base of the scenes that draw what the game data remembers: the home tank, and the mermaid.
class SaveFaceView : public DropView {
public:
    // The tank. `withEffect` adds the sparkle of something just picked.

    void addZhuangShiShaZiKELVO(bool withEffect);
    /// Shows the first stored entry of the kind that has no piece yet, with the picture `id`.
    void addPiece(const PieceKind& kind, int id, bool withEffect);
    void addZhuangShiHaiZaoKELVO(int id, bool withEffect) { addPiece(pieceKind(ZHUANGSHI_HAIZAO), id, withEffect); }
    void addZhuangShiShanHuKELVO(int id, bool withEffect) { addPiece(pieceKind(ZHUANGSHI_SHANHU), id, withEffect); }
    void addZhuangShiJiaShanKELVO(int id, bool withEffect) { addPiece(pieceKind(ZHUANGSHI_JIASHAN), id, withEffect); }
    void addZhuangShiShuiMuKELVO(int id, bool withEffect) { addPiece(pieceKind(ZHUANGSHI_SHUIMU), id, withEffect); }

    /// A fish that can be tapped and deleted, for the hub and the catching scene.
    void addZhuangShiYuWithBingKELVO(int tag, bool sick);
    /// A half-size fish, for the feeding scene, at its place in the school.
    Yu& addWeiYuWithBingKELVO(int tag, float hungerTime, bool sick, const FeedingSchool::Place& place);
    /// A fish that only swims, for the decorating scene.
    void addZhuangShiYuKELVO(int tag);

    // The mermaid. Each of these shows the item that the game data names.

    // Close up, in the make-up scene.
    void addHuaZhuangTouFaKELVO(bool withEffect);
    void addHuaZhuangXiangLianKELVO(bool withEffect);
    void addHuaZhuangErHuanKELVO(bool withEffect);

    // On her whole figure "nv", in the dress-up scene.
    void addZhuangBanTouFaKELVO(bool withEffect);
    void addZhuangBanXiangLianKELVO(bool withEffect);
    void addZhuangBanErHuanKELVO(bool withEffect);
    void addZhuangBanWaZiKELVO(bool withEffect);
    void addZhuangBanXieZiKELVO(bool withEffect);
    // She wears either a dress, or a top and a bottom; these three change the other garments to keep it so.
    void addZhuangBanShangYiKELVO(bool withEffect);
    void addZhuangBanXiaYiKELVO(bool withEffect);
    void addZhuangBanLianYiQunKELVO(bool withEffect);

    /// Keeps a picture of the painted face in the game data.
    void onSaveFaceKELVO();
    /// Lays that picture, if there is one, over the figure's plain face.
    void addSaveFaceKELVO();

protected:
    /// A tank scene's bars come in this long after it is built, when the curtain has opened.
    static constexpr float kEntranceSeconds = 1.2f;

    /// Adds the room and, as the UI node, a layout with the tank "gang" in it; then the stored dirt, decorations and
    /// sand. The fish are the scene's to add: see `storedResidents` in tank_life.h.
    void addTank(const std::string& layout = "ewq_csb/yugang.csb");
};

}  // namespace game
