#pragma once

#include "makeover/make_up_bars.h"
#include "tank/save_face_view.h"

namespace game {

/// The make-up scene: her face close up, to be painted and to be given hair and jewellery.
class KELVOHuaZhuangView : public SaveFaceView {
public:
    enum Notice : int { kSendBarAway = 1, kBringBarIn };

    void callback(int code) override;
    bool onTouchBegan(const Touch& touch) override;

    void addList(KELVOHUAZHUANG_LIST id) { list->addList(id); }
    /// The player has tapped an icon of the list.
    void pick(KELVOHUAZHUANG_LIST id, int item);

    Node* getTouchNode() const { return touchNode_.get(); }
    void setTouchNode(Node* node) { touchNode_ = node; }

    Weak<KELVOHuaZhuangToolView> tool;
    Weak<KELVOHuaZhuangListView> list;

private:
    void onRun() override;

    Weak<Node> touchNode_;
};

}  // namespace game
