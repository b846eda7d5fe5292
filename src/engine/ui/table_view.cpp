/*
 * Scrolls a row or column of cells by moving one content node behind a clipped view. The source
 * supplies the cells, and is told of taps and of the moves made here. While a finger is down,
 * touch events move the content and the frame update only measures speed; once it lifts, the
 * update uses that speed to glide and pulls any overshoot back. Offsets run from view size minus
 * content size up to zero.
 */
#include "engine/ui/table_view.h"

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kTapSlack = 12;          // how far a finger may slip and still tap
constexpr float kRubberBand = 0.35f;     // how much of a drag beyond the end is followed
constexpr float kGlideFriction = 0.95f;  // speed kept each frame
constexpr float kEndFriction = 0.6f;     // the same, beyond the end
constexpr float kSpringBack = 0.2f;      // share of the overshoot undone each frame
constexpr float kRestingSpeed = 5;

}  // namespace

TableView::TableView(TableSource& source, Size viewSize, Direction direction)
    : source_(source), direction_(direction), content_(create<Node>()) {
    setSize(viewSize);
    setUpdating(true);
}

void TableView::onCreate() {
    add(content_);
    reloadData();
}

void TableView::reloadData() {
    const bool vertical = direction_ == Direction::Vertical;
    std::vector<Ref<Node>> cells;
    float length = 0;
    for (int i = 0, count = source_.numberOfCellsInTableView(*this); i < count; ++i) {
        cells.push_back(source_.tableCellAtIndex(*this, i));
        cells.back()->setSize(source_.tableCellSizeForIndex(*this, i));
        length += vertical ? cells.back()->size().height : cells.back()->size().width;
    }
    // Cells that the source hands out again stay attached; only those it no longer uses are
    // removed.
    for (const Ref<Node>& old : cells_) {
        if (std::ranges::find(cells, old) == cells.end()) old->removeFromParent();
    }
    cells_ = std::move(cells);

    // The content is never smaller than the view, so the least offset is never above zero, which
    // the clamp in `overshoot` relies on.
    content_->setSize(vertical ? Size{size().width, std::max(length, size().height)}
                               : Size{std::max(length, size().width), size().height});
    float done = 0;
    for (const Ref<Node>& cell : cells_) {
        // The y axis points up, so the first cell goes to the top: in content 1000 high, a cell of
        // 100 sits at 900.
        cell->setPosition(vertical ? Vec2{0, content_->size().height - done - cell->size().height} : Vec2{done, 0});
        done += vertical ? cell->size().height : cell->size().width;
        if (cell->parent() != content_.get()) content_->add(cell);
    }
    touchedCell_.reset();
    // Shows the first cell. For a view 300 high and content of 1000, the vertical offset is -700.
    setContentOffset(vertical ? minContainerOffset() : maxContainerOffset());
}

Ref<Node> TableView::cellAtIndex(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[index] : nullptr;
}

Vec2 TableView::minContainerOffset() const {
    return size().at(1, 1) - content_->size().at(1, 1);
}

Vec2 TableView::maxContainerOffset() const {
    return {};
}

void TableView::setContentOffset(Vec2 offset) {
    content_->stopActions();
    velocity_ = {};
    content_->setPosition(offset);
    source_.scrollViewDidScroll(*this);
}

void TableView::scrollTo(Vec2 offset, float seconds) {
    // Setting the offset to where it already is stops a running scroll and any glide before the
    // new one starts.
    setContentOffset(contentOffset());
    content_->run(moveTo(seconds, offset));
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !Rect::from({}, size()).contains(toLocal(touch.location))) return false;
    setContentOffset(contentOffset());
    finger_ = Finger::Resting;
    lastPoint_ = touch.location;
    draggedThisFrame_ = {};
    touchedCell_.reset();
    for (int i = 0; i < std::ssize(cells_); ++i) {
        if (cells_[i]->boundingBox().contains(content_->toLocal(touch.location))) touchedCell_ = i;
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    const Vec2 drag = alongAxis(toLocal(touch.location) - toLocal(lastPoint_));
    // `lastPoint_` stays put while the finger is within the slack, so small moves add up: 8 and
    // then 5 make 13, which starts a scroll and is followed whole. Movement across the axis does
    // not count.
    if (finger_ == Finger::Lifted || (finger_ == Finger::Resting && drag.length() <= kTapSlack)) return;
    finger_ = Finger::Scrolling;
    touchedCell_.reset();
    lastPoint_ = touch.location;
    draggedThisFrame_ += drag;
    // Beyond the end, a drag of 10 moves the content by 3.5.
    shift(overshoot() == Vec2{} ? drag : drag * kRubberBand);
}

void TableView::onTouchEnded(const Touch& touch) {
    // The last movement is taken in first, so a slip beyond the slack at the very end still
    // cancels the tap.
    onTouchMoved(touch);
    finger_ = Finger::Lifted;
    const std::optional<int> tapped = std::exchange(touchedCell_, std::nullopt);
    if (tapped && Rect::from({}, size()).contains(toLocal(touch.location))) source_.tableCellTouched(*this, *tapped);
}

void TableView::onTouchCancelled(const Touch&) {
    finger_ = Finger::Lifted;
    touchedCell_.reset();
}

void TableView::update(float seconds) {
    if (finger_ != Finger::Lifted) {
        // Averaged over the last few frames, since touch events do not come evenly.
        velocity_ = lerp(velocity_, std::exchange(draggedThisFrame_, {}) / seconds, 0.4f);
        return;
    }
    const Vec2 beyond = overshoot();
    // A speed of 600 falls to 570 in one frame within the range, but to 360 beyond the end.
    velocity_ = velocity_ * (beyond == Vec2{} ? kGlideFriction : kEndFriction);
    if (velocity_.length() < kRestingSpeed) velocity_ = {};
    // An overshoot of 50 loses 10 in a frame. One below 1 is undone at once, as shares alone would
    // never bring it to zero.
    shift(velocity_ * seconds - (beyond.length() < 1 ? beyond : beyond * kSpringBack));
}

void TableView::drawSubtree(Renderer& renderer, const Affine& transform, const Tint& tint) {
    renderer.drawClipped(transform.apply(Rect::from({}, size())),
                         [&] { Node::drawSubtree(renderer, transform, tint); });
}

Vec2 TableView::alongAxis(Vec2 vector) const {
    return direction_ == Direction::Vertical ? Vec2{0, vector.y} : Vec2{vector.x, 0};
}

Vec2 TableView::overshoot() const {
    const Vec2 offset = contentOffset();
    const Vec2 least = minContainerOffset();
    // Zero within the range. With a least offset of -700, a y of -750 gives -50 and a y of 30
    // gives 30.
    return offset - Vec2{std::clamp(offset.x, least.x, 0.0f), std::clamp(offset.y, least.y, 0.0f)};
}

void TableView::shift(Vec2 offset) {
    // `update` comes here in every frame without a finger, so the source is not told of a scroll
    // while the content rests.
    if (offset == Vec2{}) return;
    content_->setPosition(contentOffset() + offset);
    source_.scrollViewDidScroll(*this);
}

}  // namespace engine
