#pragma once

#include "makeover/dress_up_bars.h"
#include "tank/save_face_view.h"

namespace game {

/// The dress-up scene: her whole figure, with the face she was painted last, and a wardrobe to choose from.
class KELVOZhuangBanView : public SaveFaceView {
public:
    bool onTouchBegan(const Touch& touch) override;

    void addList(KELVOZHUANGBAN_LIST id) { list->addList(id); }
    /// The player has tapped an icon of the list.
    void pick(KELVOZHUANGBAN_LIST id, int item);
    /// Zooms in on her face, or out to her whole figure.
    void scaleBig(bool big);

    /// Puts her at `renPosition`.
    void resetRen() { ui().at("nv").setPosition(renPosition); }
    /// `kBarAlone` hides her and shows the bar; any other value brings both back after a moment.
    void showChangjing(int type);
    static constexpr int kBarAlone = 2;
    void addZhaoXiang() {}
    void refreshRen(float) {}

    Vec2 renPosition;
    /// Where the layout lay when the scene was built.
    Vec2 uiPosition;
    Weak<KELVOZhuangBanToolView> tool;
    Weak<KELVOZhuangBanListView> list;

private:
    void onRun() override;
    void putOnFirstOutfit();
};

}  // namespace game
