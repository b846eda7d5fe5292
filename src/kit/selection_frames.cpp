/*
 * Lets a finger scale, turn, drag or dismiss a framed item. The frame is a child of the item and
 * works on its parent: it stores the touch point, scale and angle when a touch begins, and later
 * moves are measured against those. The manager holds only a weak reference, which a frame clears
 * as it leaves the scene, however it was removed.
 */
#include "kit/selection_frames.h"

namespace game {

void SelectionFrame::addPicture(const std::string& picture) {
    auto& sprite = addNew<Sprite>(picture);
    setAnchor({0.5f, 0.5f});
    setSize(sprite.size());
    sprite.setPosition(size().center());
}

void SelectionFrame::onExit() {
    SelectOperateManager::getInstance().clearSelectOperate();
}

float SelectionFrame::getRotation(Vec2 point) const {
    const float angle = degrees(std::atan2(point.y - item().y(), point.x - item().x()));
    // atan2 counts the other way round and runs from -180 to 180, so 90 becomes 270 and -90
    // becomes 90.
    return angle > 0 ? 360 - angle : -angle;
}

void SelectionFrame::onScale(const Touch& touch) {
    const Vec2 first = item().toParent(frameTouchStart_) - item().position();
    const Vec2 now = item().toParent(touch.location) - item().position();
    if (first == Vec2{}) return;
    // A touch that began level with the item says nothing about that direction.
    const auto ratio = [](float to, float from) { return from == 0 ? 0 : std::abs(to / from); };
    // The axis that grew more decides. From an offset of (40, 0) to (60, 10) at a start scale of 1
    // the ratios are 1.5 and 0, which gives a scale of 1.5.
    item().setScale(std::clamp(std::max(ratio(now.x, first.x), ratio(now.y, first.y)) * startScale_, 0.5f, 2.0f));
}

void SelectionFrame::onRotation(const Touch& touch) {
    item().setRotation(getRotation(item().toParent(touch.location)) - startAngle_);
}

bool SelectionFrame::onTouchBegan(const Touch& touch) {
    frameTouchStart_ = touch.location;
    startScale_ = item().scaleX();
    startAngle_ = getRotation(item().toParent(touch.location));
    return true;
}

void SelectionFrame::onTouchMoved(const Touch& touch) {
    onScale(touch);
    onRotation(touch);
}

void SelectionFrame::onTouchEnded(const Touch& touch) {
    constexpr float kTapSlack = 30;
    const Vec2 moved = touch.location - frameTouchStart_;
    if (std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack) removeFromParent();
}

void SelectOperateView::onMove(const Touch& touch) {
    const Vec2 place = item().toParent(touch.location);
    item().setPosition(place);
    // Reaching a bound already counts as outside. The item is only hidden here and goes when the
    // touch ends; dragging it back in does not show it again.
    if (place.x <= leftBottom_.x || place.x >= rightTop_.x || place.y <= leftBottom_.y || place.y >= rightTop_.y) {
        item().setVisible(false);
    }
}

bool SelectOperateView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&item()}, touch.location));
    return SelectionFrame::onTouchBegan(touch);
}

void SelectOperateView::onTouchMoved(const Touch& touch) {
    if (getClickNode()) return onMove(touch);
    SelectionFrame::onTouchMoved(touch);
}

void SelectOperateView::onTouchEnded(const Touch& touch) {
    // The frame is a child of the item and leaves with it, so the tap test is skipped.
    if (!item().isVisible()) return item().removeFromParent();
    SelectionFrame::onTouchEnded(touch);
}

void SelectOperateManager::addSelectOperate(Node& item, Vec2 leftBottom, Vec2 rightTop) {
    const Ref<SelectOperateView> frame = create<SelectOperateView>();
    frame->setLeftBottom(leftBottom);
    frame->setRightTop(rightTop);
    enclose(item, frame);
}

void SelectOperateManager::addSelectOperateNoMove(Node& item) {
    enclose(item, create<SelectOperateNoMoveView>());
}

void SelectOperateManager::enclose(Node& item, const Ref<SelectionFrame>& frame) {
    // The old frame must go first: its onExit clears frame_, which would forget the new frame if
    // it ran later.
    removeSelectOperate();
    frame_ = item.add(frame);
    frame->setPosition(item.size().center());
    // The longer side plus 10 sets the width: an item of 190 by 100 with a frame picture 100 wide
    // gives a scale of 2.
    frame->setScale((std::max(item.size().width, item.size().height) + 10) / frame->size().width);
}

void SelectOperateManager::removeSelectOperate() {
    if (frame_) frame_->removeFromParent();
    clearSelectOperate();
}

}  // namespace game
