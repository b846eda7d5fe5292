#pragma once

#include "frame/base_view.h"

namespace game {

/// How the thing under the finger looks.
struct DragLook {
    /// Shown in place of a copy of the drop node.
    std::string image;
    /// Leaves the drop node visible.
    bool keepSource = false;
    float rotation = 0;
    float scale = 1;
    bool streak = false;
};

/// A view from which things are dragged. The real node never moves: a copy on the effect layer follows the finger and
/// flies home at the end. What the drop means is for the subclass to decide.
class DropView : public BaseView {
public:
    /// Where the finger holds the copy, in fractions of its size.
    static constexpr Vec2 kGrip{0.8f, 0.2f};

    /// The source of the drag, from before `onDropBegin` until its copy is home.
    Node* getDropNode() const { return dropNode_.get(); }
    void setDropNode(Node* node) { dropNode_ = node; }
    /// The copy. Null when there is none, as also when a scene change has taken it in mid-drag.
    Sprite* getDropingView() const { return copy_ && copy_->parent() ? copy_.get() : nullptr; }
    void setDropingView(Sprite* copy) { copy_ = copy; }
    /// The copy while the finger holds it and it is visible; otherwise null.
    Sprite* heldCopy() const;

    void onDropBegin(const Touch& touch, const DragLook& look);
    void onDropMove(const Touch& touch);
    void onDropEnd(const Touch& touch);

    /// The world point that lies this far from the finger, in fractions of the copy's size on screen. (-0.3, 0.3) is
    /// the centre of a copy held at `kGrip`.
    Vec2 copyPoint(const Touch& touch, Vec2 fromFinger = {-0.3f, 0.3f}) const;

    /// A new node that looks like the given one, without its children.
    static Ref<Node> addReaderDropView(const Node& node);

protected:
    void onExit() override;

private:
    Ref<Sprite> copyOfDropNode() const;
    void removeStreak();
    void finishDrag();

    Weak<Node> dropNode_;
    Weak<Sprite> copy_;
    Weak<Node> streak_;
    bool held_ = false;
};

}  // namespace game
