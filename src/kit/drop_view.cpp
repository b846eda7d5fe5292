#include "kit/drop_view.h"

#include "engine/render/render_texture.h"
#include "engine/scene/strokes.h"
#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kHomeSeconds = 0.3f;

/// The scale at which the copy is as large as its source.
Vec2 sourceScale(const Node& copy, const Node& source) {
    // An empty copy has no size to divide by and keeps its scale.
    if (copy.size().width == 0 || copy.size().height == 0) return {1, 1};
    return {source.size().width / copy.size().width, source.size().height / copy.size().height};
}

void setVisibleWithShadow(Node& node, bool visible) {
    node.setVisible(visible);
    if (Node* shadow = BaseView::getYingZi(node)) shadow->setVisible(visible);
}

Node& addCopyOf(const Node& original, Node& parent) {
    Node& copy = parent.add(DropView::addReaderDropView(original), original.zOrder());
    copy.setName(original.name());
    // `addReaderDropView` returns early for a plain node, before it copies visibility, so that is
    // set here.
    copy.setVisible(original.isVisible());
    return copy;
}

}  // namespace

Sprite* DropView::heldCopy() const {
    Sprite* copy = getDropingView();
    return held_ && copy && copy->isVisible() ? copy : nullptr;
}

void DropView::onDropBegin(const Touch& touch, const DragLook& look) {
    ButtonLayer::getInstance().onDropStartAction();
    sound().playEffect("drop_music.mp3");

    EffectLayer& effects = EffectLayer::getInstance();
    Sprite& copy =
        effects.add(look.image.empty() ? copyOfDropNode() : create<Sprite>(look.image), EffectLayer::kDragCopyZ);
    copy_ = copy;
    held_ = true;
    copy.setName("drop_view");
    // The anchor is the grip, so placing the copy at the touch puts that spot under the finger.
    copy.setAnchor(kGrip);
    copy.setPosition(copy.toParent(touch.location));

    const float windowScale = ScreenManager::getScreenSmallScale();
    // Must be read before the scale is overwritten below. A source scale of 1, a window scale of
    // 0.5 and a look of 1.2 rest at 0.6.
    const float restingScale = copy.scaleX() * windowScale * look.scale;
    // An image 100 wide standing for a source 200 wide starts at scale 2, then eases to its
    // resting scale while turning back 30 degrees.
    const Vec2 firstScale = sourceScale(copy, *dropNode_);
    copy.setScale(firstScale.x, firstScale.y);
    copy.setRotation(look.rotation + 30);
    copy.run(spawn(easeBackOut(scaleTo(kPopSeconds, restingScale)), rotateTo(kPopSeconds, look.rotation)));

    if (look.keepSource) {
        dropNode_->setVisible(true);
    } else {
        setVisibleWithShadow(*dropNode_, false);
    }
    removeStreak();
    if (look.streak) {
        streak_ = effects.addNew<MotionStreak>(1, 1, 10 * windowScale, kWhite, "streak.png");
        streak_->setPosition(copy.position());
    }
}

void DropView::onDropMove(const Touch& touch) {
    Sprite* copy = getDropingView();
    // A copy on its way home no longer follows the finger.
    if (!copy || !held_) return;
    copy->setPosition(copy->toParent(touch.location));
    if (streak_) streak_->setPosition(copy->position());
}

void DropView::onDropEnd(const Touch&) {
    // A second end does nothing, so the button layer is not told twice.
    if (!std::exchange(held_, false)) return;
    ButtonLayer::getInstance().onDropEndAction();
    removeStreak();

    Sprite* copy = getDropingView();
    // With the copy or the source gone there is no flight to make, so the drag closes at once.
    if (!copy || !dropNode_) return finishDrag();
    const Vec2 lastScale = sourceScale(*copy, *dropNode_);
    // The view may be destroyed during the flight, hence the weak pointer. In that case
    // `removeSelf` still takes the copy away.
    copy->run(sequence(spawn(moveTo(kHomeSeconds, copy->toParent(dropNode_->worldPosition())),
                             scaleTo(kHomeSeconds, lastScale.x, lastScale.y)),
                       call([self = Weak(*this)] {
                           if (self) self->finishDrag();
                       }),
                       removeSelf()));
}

void DropView::onExit() {
    // A view that has left hears no more of its touch, and its copy would block the whole game.
    if (std::exchange(held_, false)) ButtonLayer::getInstance().onDropEndAction();
    removeStreak();
    finishDrag();
}

// Also forgets the drop node, so the next drag has to set it again.
void DropView::finishDrag() {
    if (copy_) copy_->removeFromParent();
    if (dropNode_) setVisibleWithShadow(*dropNode_, true);
    copy_ = {};
    dropNode_ = {};
}

void DropView::removeStreak() {
    if (streak_) streak_->removeFromParent();
    streak_ = {};
}

Vec2 DropView::copyPoint(const Touch& touch, Vec2 fromFinger) const {
    const Sprite* copy = getDropingView();
    if (!copy) return touch.location;
    // A copy of 100 by 200 at scale 0.5 with (-0.3, 0.3) gives a point 15 left of the finger and
    // 30 above it.
    return touch.location + copy->size().at(fromFinger.x * copy->scaleX(), fromFinger.y * copy->scaleY());
}

// Copies the drop node with two levels below it; anything deeper is left out. The scale set here
// feeds the resting scale in `onDropBegin`.
Ref<Sprite> DropView::copyOfDropNode() const {
    const auto* sprite = dynamic_cast<const Sprite*>(getDropNode());
    Ref<Sprite> copy = create<Sprite>(sprite ? sprite->texture() : nullptr);
    copy->setSize(dropNode_->size());
    copy->setScale(dropNode_->scaleX());
    for (const Node* child : dropNode_->children()) {
        Node& childCopy = addCopyOf(*child, *copy);
        // The copy of a render texture is a single sprite of its finished picture, so its children
        // are passed over.
        if (dynamic_cast<const RenderTexture*>(child)) continue;
        for (const Node* grandchild : child->children()) addCopyOf(*grandchild, childCopy);
    }
    return copy;
}

Ref<Node> DropView::addReaderDropView(const Node& node) {
    Ref<Node> copy;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        copy = create<Sprite>(sprite->texture());
        copy->setAnchor(node.anchor());
    } else if (const auto* picture = dynamic_cast<const RenderTexture*>(&node)) {
        // The picture is read back into a texture of its own, which later drawing on the original
        // does not change.
        copy = create<Sprite>(Texture::fromImage(picture->readImage()));
        copy->setAnchor(picture->sprite().anchor());
    } else {
        copy = create<Node>();
        copy->setAnchor(node.anchor());
        copy->setSize(node.size());
        return copy;
    }
    copy->setVisible(node.isVisible());
    copy->setOpacity(node.opacity());
    copy->setScale(node.scaleX(), node.scaleY());
    copy->setPosition(node.position());
    return copy;
}

}  // namespace game
