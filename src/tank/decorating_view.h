#pragma once

#include "tank/decorating_bars.h"
#include "tank/save_face_view.h"

namespace game {

/// The tank with its fish faded, for picking sand and pieces, dragging pieces about and deleting them. Every change
/// goes into the game data at once.
class KELVOZhuangShiView : public SaveFaceView {
public:
    static Ref<KELVOZhuangShiView> create() { return engine::create<KELVOZhuangShiView>(); }

    /// Lays the sand, or drops a piece in; at its kind's cap, in place of the oldest.
    void pick(KELVOZHUANGSHI_LIST kind, int item);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;

    Node& bed() const { return ui().at("gang/haicao"); }
    Node* pieceAt(Vec2 worldPoint) const;
    void showHintOnce();

    bool isMoved_ = false;
    Vec2 touchStart_;
    Weak<KELVOZhuangShiToolView> toolView_;
    Weak<KELVOZhuangShiListView> itemList_;
};

}  // namespace game
