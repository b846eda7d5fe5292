#pragma once

#include "kit/drop_view.h"

namespace game {

/// Where a tool belongs.
struct TOOLPOSITION {
    /// The page's name followed by the tool's.
    std::string name;
    int tag = 0;
    Vec2 position;
    float rotation = 0;
};

enum TOOL_DROP_TYPE : int {
    TOOL_DROP_IMMEDIATE = 1,
    /// A drag starts only once the tool has been pulled out of the bar.
    TOOL_DROP_PULL,
};

enum TOOL_COME_ROTAION : int {
    TOOL_COME_RIGHT = 1,
    TOOL_EXIT_RIGHT,
    TOOL_EXIT_BOTTOM,
    TOOL_COME_BOTTOM,
};

/// A bar of tools, which are the children of the pages under its layout's "tool". It turns each touch into a tap or a
/// drag and hands that to the hooks, with the touched tool as the click node.
class ToolView : public DropView {
public:
    void addComeAction(TOOL_COME_ROTAION side);
    /// The bar stays hidden and locked until it is brought in again.
    void addExitAction(TOOL_COME_ROTAION side);

    /// Puts every tool back as it was at first, and closes every box.
    void initTool();
    /// A box is a pair of tools, NAME_kai (open) and NAME_guan (closed). Flips the box of the given face, if any, and
    /// closes all others.
    void onDecodeHeZiState(const Node* face);

    // Ways for the click node to answer a tap.
    void onToolClickJump();
    void onToolClickShake();
    void onToolClickMove();
    void onToolClickGray();
    // The drop node rises and rocks, and settles again.
    void onToolClickDropMove();
    void onToolClickDropMoveEnd();
    /// Draws the eye to the first tool of that name.
    void onForeverJumpTool(const std::string& name, bool restore);
    /// The node's children slide in from the right, one after another.
    void addTanChuBtn(const Node& buttons);

    TOOL_DROP_TYPE getDropType() const { return dropType_; }
    void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }
    /// Tools are pulled out of an upright bar to the left.
    bool getIsVertical() const { return isVertical_; }
    void setIsVertical(bool vertical) { isVertical_ = vertical; }
    /// The box that was opened last.
    const std::string& openBox() const { return openBox_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Answers whether a drag has begun; the rest of the touch then goes to the next two hooks.
    virtual bool onToolDropBegan(const Touch&) { return false; }
    virtual void onToolDropMoved(const Touch&) {}
    virtual void onToolDropEnded(const Touch&) {}
    virtual void onToolClick(const Touch&) {}
    virtual void onCloseHeZi(const std::string& /*box*/) {}

    /// The usual answer to a tap: a click, and the tapped tool rocks in place of the one before.
    void acknowledgeTap();

    void onEnter() override;
    /// Every child of every page, in order.
    std::vector<Node*> tools() const;
    Vec2 touchStart() const { return touchStart_; }

private:
    void offerDrag(const Touch& touch);
    void putBack(Node& tool) const;

    Vec2 touchStart_;
    std::vector<TOOLPOSITION> toolPositions_;
    std::string openBox_;
    TOOL_DROP_TYPE dropType_ = TOOL_DROP_IMMEDIATE;
    bool isVertical_ = false;
};

}  // namespace game
