#pragma once

#include "frame/base_view.h"

namespace game {

/// A frame around an item, which is its parent. A drag anywhere scales and turns the item; a tap takes the frame away.
class SelectionFrame : public BaseView {
public:
    /// Degrees clockwise around the item, from 0 up to 360, of a point in the space of the item's parent.
    float getRotation(Vec2 point) const;
    void onScale(const Touch& touch);
    void onRotation(const Touch& touch);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void addPicture(const std::string& picture);
    Node& item() const { return *parent(); }

private:
    void onExit() override;

    float startScale_ = 1;
    float startAngle_ = 0;
    Vec2 frameTouchStart_;
};

/// The frame of an item that stays where it is.
class SelectOperateNoMoveView : public SelectionFrame {
    void onRun() override { addPicture("selectflag_nomove.png"); }
};

/// The frame of an item that can also be dragged, and thrown away by dragging it out of bounds.
class SelectOperateView : public SelectionFrame {
public:
    void onMove(const Touch& touch);

    Vec2 getLeftBottom() const { return leftBottom_; }
    void setLeftBottom(Vec2 bound) { leftBottom_ = bound; }
    Vec2 getRightTop() const { return rightTop_; }
    void setRightTop(Vec2 bound) { rightTop_ = bound; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override { addPicture("selectflag.png"); }

    Vec2 leftBottom_;
    Vec2 rightTop_;
};

/// Keeps at most one item framed.
class SelectOperateManager : public Singleton<SelectOperateManager> {
public:
    void addSelectOperate(Node& item, Vec2 leftBottom, Vec2 rightTop);
    void addSelectOperateNoMove(Node& item);
    void removeSelectOperate();
    /// Forgets the frame without removing it.
    void clearSelectOperate() { frame_ = {}; }

private:
    void enclose(Node& item, const Ref<SelectionFrame>& frame);

    Weak<SelectionFrame> frame_;
};

}  // namespace game
