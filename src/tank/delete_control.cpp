/*
 * Shows a cross on a tapped item and removes the item when a press on the cross is released. The
 * control is a child of its item, so parent() is what gets deleted. The game data forgets the item
 * first, and the node shrinks away afterwards.
 */
#include "tank/delete_control.h"

#include "engine/scene/layout.h"
#include "frame/layers.h"
#include "services/sound_manager.h"
#include "tank/decorations.h"
#include "tank/tank_life.h"

namespace game {
namespace {

constexpr const char* kLayout = "ewq_csb/caozuo_node.csb";
constexpr const char* kDeleteSound = "jiaoju.mp3";
constexpr float kDeafSeconds = 1;
constexpr float kOpenSeconds = 3;

/// Takes a piece out of the game data, and closes the gap in the tags of its kind.
void forgetPiece(const Node& piece) {
    const PieceKind* kind = kindOfPiece(piece);
    if (!kind) return;
    kind->erase(piece.tag());
    for (Node* other : piece.parent()->childrenNamed(kind->name)) {
        // With tags 1, 2 and 3, deleting 2 turns 3 into 2, in step with the shortened lists.
        if (other->tag() > piece.tag()) other->setTag(other->tag() - 1);
    }
}

}  // namespace

void CaoZuoNode::attachTo(Node& item) {
    auto& control = item.addNew<CaoZuoNode>();
    control.setName(kName);
    control.setPosition(item.size().at(0.5f, 0.75f));
    control.button().setScale(0);
}

void CaoZuoNode::onCreate() {
    add(loadLayout(kLayout)).setName("func_node");
    listenForTouches();
}

void CaoZuoNode::play(const char* clip) {
    Node& layout = at("func_node");
    layout.stopActions();
    layout.run(timeline(kLayout, {.clip = clip}));
    setTouchEnabled(false);
    // Drops the control's pending timers too, so an earlier opening cannot close or wake it later.
    stopActions();
    run(after(kDeafSeconds, [this] { setTouchEnabled(true); }));
}

void CaoZuoNode::start_anim() {
    if (isOpen_) return;
    isOpen_ = true;
    play("strat_anim");
    // Has to follow play(), which would cancel it.
    run(after(kOpenSeconds, [this] { end_anim(); }));
}

void CaoZuoNode::end_anim() {
    isOpen_ = false;
    play("end_anim");
    sound().stopLoopEffect(kDeleteSound);
}

bool CaoZuoNode::onTouchBegan(const Touch& touch) {
    if (!isOpen_) return false;
    if (getIsClickNode(&button(), touch.location)) {
        button().setScale(1.1f);
        setClickNode(&button());
    } else {
        setClickNode(nullptr);
        // A touch beside the cross closes it but is still claimed; with no click node set, its end
        // deletes nothing.
        end_anim();
    }
    return true;
}

void CaoZuoNode::onTouchEnded(const Touch&) {
    if (getClickNode() && isRunning()) deleteItem();
}

void CaoZuoNode::deleteItem() {
    Node& item = *parent();
    if (const auto* fish = dynamic_cast<const Yu*>(&item)) {
        forgetResident(*fish);
        MainLayer::getInstance().notifyView(kFishDeleted);
    } else {
        forgetPiece(item);
    }

    // Pieces and fish are counted by name, and taken up only at full size.
    item.setName(kDeletedName);
    // Takes effect at once, before the shrinking starts, so the item can't be picked up again.
    item.setScale(item.scaleX() * 0.99f, item.scaleY() * 0.99f);
    item.setZOrder(0);
    item.run(sequence(scaleTo(0.35f, 0), removeSelf()));
    end_anim();
    button().setScale(1);
    sound().playEffect(kDeleteSound);
}

void CaoZuoNode::cleanParent() {
    forgetPiece(*parent());
    // The control leaves the tank with its item, so nothing may use it after this.
    parent()->removeFromParent();
}

// The control's own drawSubtree() is empty, so its layout is rendered from here, with the
// control's world transform to keep it on the item.
void DeleteButtonLayer::draw(Renderer& renderer, const Affine&, const Tint& tint) {
    for (const char* holder : {"haicao", "yu"}) {
        for (const Node* item : parent()->at(holder).children()) {
            if (const CaoZuoNode* control = CaoZuoNode::of(*item))
                control->at("func_node").render(renderer, control->worldTransform(), tint);
        }
    }
}

}  // namespace game
