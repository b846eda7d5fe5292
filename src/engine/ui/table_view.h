#pragma once

#include "engine/scene/node.h"

namespace engine {

class TableView;

/// Supplies a table's cells and hears of taps and scrolling. It must outlive the table.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, int index) = 0;
    virtual Ref<Node> tableCellAtIndex(TableView& table, int index) = 0;
    virtual void tableCellTouched(TableView& table, int index) = 0;
    virtual void scrollViewDidScroll(TableView&) {}
    /// Never called so far: one finger cannot zoom.
    virtual void scrollViewDidZoom(TableView&) {}
};

/// A row or column of cells, first cell at the left or the top, that scrolls inside a clipping box.
/// It does not listen for touches itself: its owner hands them on.
class TableView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    TableView(TableSource& source, Size viewSize, Direction direction);

    Direction direction() const { return direction_; }
    /// Asks the source for every cell again and shows the first.
    void reloadData();
    /// Null if there is no such cell yet.
    Ref<Node> cellAtIndex(int index) const;

    /// Where the bottom-left corner of all the cells lies. A column shows its first cell at the minimum offset, a row
    /// at the maximum.
    Vec2 contentOffset() const { return content_->position(); }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void setContentOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);

    /// The cell under the finger, for as long as the touch can still be a tap.
    std::optional<int> touchedCell() const { return touchedCell_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// Ends the touch without a tap.
    void onTouchCancelled(const Touch& touch) override;

private:
    void onCreate() override;
    void update(float seconds) override;
    void drawSubtree(Renderer& renderer, const Affine& transform, const Tint& tint) override;

    Vec2 alongAxis(Vec2 vector) const;
    /// How far the content has been taken beyond either end.
    Vec2 overshoot() const;
    void shift(Vec2 offset);

    TableSource& source_;
    Direction direction_;
    Ref<Node> content_;
    std::vector<Ref<Node>> cells_;

    enum class Finger { Lifted, Resting, Scrolling };
    Finger finger_ = Finger::Lifted;
    std::optional<int> touchedCell_;
    Vec2 lastPoint_;
    Vec2 draggedThisFrame_;
    Vec2 velocity_;
};

}  // namespace engine
