/*
 * Checks clipping, tapping and scrolling of a table, with the fixture itself as the table's
 * source. swipe hands touches straight to the table and steps the engine between moves, drawnAt
 * looks at the resulting picture, and tapped collects the cells reported as touched.
 */
#include "engine/ui/table_view.h"

#include "support/engine_test.h"

namespace game {
namespace {

/// A column of ten red cells, 50 high, seen through a box from (100, 100) to (200, 200).
class Table : public EngineTest, public TableSource {
protected:
    int numberOfCellsInTableView(TableView&) override { return 10; }
    Size tableCellSizeForIndex(TableView&, int) override { return {100, 50}; }
    void tableCellTouched(TableView&, int index) override { tapped.push_back(index); }
    Ref<Node> tableCellAtIndex(TableView&, int) override {
        Ref<Sprite> cell = create<Sprite>(plainPicture("cell.png", 8, kRed));
        cell->setAnchor({});
        return cell;
    }

    void SetUp() override {
        Node& holder = scene().addNew<Node>();
        holder.setPosition({100, 100});
        table = &holder.addNew<TableView>(*this, Size{100, 100}, TableView::Direction::Vertical);
    }

    void swipe(float fromY, float toY, int frames) {
        ASSERT_TRUE(table->onTouchBegan({{150, fromY}}));
        for (int i = 1; i <= frames; ++i) {
            // A frame passes after each move, so the table sees a speed: from 110 to 190 in 4
            // frames the finger is at 130, 150, 170 and 190, 20 a frame.
            table->onTouchMoved({{150, std::lerp(fromY, toY, static_cast<float>(i) / static_cast<float>(frames))}});
            step();
        }
        table->onTouchEnded({{150, toY}});
    }

    // The scene owns the table; this is null until SetUp has run.
    TableView* table = nullptr;
    std::vector<int> tapped;
};

TEST_F(Table, ClipsToItsBoxWhereverItsAncestorsPutIt) {
    EXPECT_EQ(drawnAt({150, 101}), kRed);
    EXPECT_EQ(drawnAt({150, 98}), kBlack);
    // The holder at (100, 200) with scale 0.5 puts the box from (100, 200) to (150, 250), so 198
    // is just below it. Touches have to follow the same box as the drawing.
    table->parent()->setScale(0.5f);
    table->parent()->setY(200);
    EXPECT_EQ(drawnAt({125, 201}), kRed);
    EXPECT_EQ(drawnAt({125, 198}), kBlack);
    EXPECT_FALSE(table->onTouchBegan({{125, 198}}));
}

TEST_F(Table, TellsATapFromAScrollAndGlidesToRestWithinItsEnds) {
    // Moving by 5 still counts as a tap. Cell 0 is at the top, from 150 to 200, so 120 falls on
    // cell 1.
    swipe(120, 125, 2);
    EXPECT_THAT(tapped, ElementsAre(1));

    // Ten cells are 500 high in a box of 100, so the offset runs from -400 at the top to 0 at the
    // end. Dragging up by 80 gives -320, and the glide carries on to the end, where cell 9 lies
    // under 120.
    swipe(110, 190, 4);
    const float released = table->contentOffset().y;
    EXPECT_NEAR(released, -320, 1);
    step(10);
    EXPECT_GT(table->contentOffset().y, released + 50);
    step(200);
    EXPECT_THAT(table->contentOffset(), IsNear(table->maxContainerOffset()));

    swipe(120, 120, 1);
    EXPECT_THAT(tapped, ElementsAre(1, 9));
}

}  // namespace
}  // namespace game
