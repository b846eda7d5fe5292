/*
 * Plays simulated touches on a two-page tool bar and checks how it sorts them into taps, pulls and
 * page swipes. The test bar hands each touch hook on to the kit's own handlers and writes taps,
 * pulls and page changes to a log. The fixture puts that bar alone in an empty scene and gives it
 * a second to settle. A test then touches, waits for the animations and compares the log, the
 * nodes or the sounds with what it expects.
 */
#include "frame/screen_manager.h"
#include "kit/move_tool_view.h"
#include "support/kit_test.h"

namespace game {
namespace {

class Bar : public MoveToolView {
public:
    std::vector<std::string> log;

private:
    void onRun() override {
        addUI("bar.csb");
        setUpPages(2);
    }
    void onToolClick(const Touch&) override {
        log.push_back("tap " + getClickNode()->name());
        onDecodeHeZiState(getClickNode());
    }
    bool onToolDropBegan(const Touch& touch) override {
        log.push_back("pull " + getClickNode()->name());
        setDropNode(getClickNode());
        onDropBegin(touch, {.scale = 1.2f, .streak = true});
        return true;
    }
    void onToolDropMoved(const Touch& touch) override { onDropMove(touch); }
    void onToolDropEnded(const Touch& touch) override { onDropEnd(touch); }
    void decodePage() override { log.push_back(numbered("page ", getCurrentPage())); }
};

class ToolBar : public KitTest {
protected:
    static constexpr Vec2 kBrush{200, 80};

    void SetUp() override {
        KitTest::SetUp();
        view = &openEmptyScene();
        bar = &view->addNew<Bar>();
        wait(1);
    }
    // Moves 320 up, well past the 60 that counts as a pull, and returns with the finger still down
    // at {300, 400}. The caller has to end the touch itself.
    void pullOutBrush() {
        driver().down(kBrush);
        slide(kBrush, {300, 400});
        wait(0.5);
    }

    EmptyScene* view = nullptr;
    Bar* bar = nullptr;
};

TEST_F(ToolBar, TellsATapFromASwipeFromAPull) {
    // The rows build on each other, so their order matters. They also pin the limits: 50.9
    // sideways is still a tap and 51 is not, 59 up does nothing and 60 pulls. On the empty part
    // -146 stays on the page while -700 turns it. The second -700 finds no further page, the tap
    // where the brush was now meets the comb, and 147 to the right turns back to page 1.
    const struct {
        Vec2 from, move;
        std::vector<std::string> log;
    } cases[] = {
        {kBrush, {50.9f, 0}, {"tap brush"}},
        {kBrush, {51, 0}, {}},
        {kBrush, {0, 59}, {}},
        {kBrush, {0, 60}, {"pull brush"}},
        {{800, 80}, {0, 200}, {}},
        {{800, 80}, {200, 0}, {}},
        {{800, 80}, {-146, 0}, {}},
        {{800, 80}, {-700, 0}, {"page 2"}},
        {{800, 80}, {-700, 0}, {}},
        {kBrush, {0, 0}, {"tap comb"}},
        {kBrush, {147, 0}, {"page 1"}},
    };
    for (const auto& [from, move, log] : cases) {
        drag(from, from + move);
        wait(0.5);
        // Takes the log and leaves it empty, so each row sees only its own entries.
        EXPECT_EQ(std::exchange(bar->log, {}), log) << testing::PrintToString(move);
    }
    EXPECT_THAT(node("tool").position(), IsNear({0, 0}));
    EXPECT_LT(spritesShowing("common/page_c.png").at(0)->x(), spritesShowing("common/page_n.png").at(0)->x());
}

TEST_F(ToolBar, ADraggedCopyFollowsTheFingerAndBlocksTouchesUntilItIsHome) {
    pullOutBrush();
    EXPECT_THAT(node("drop_view").position(), IsNear({300, 400}));
    EXPECT_FLOAT_EQ(node("drop_view").scaleX(), 1.2f);
    EXPECT_TRUE(isShown("drop_view/tip"));
    EXPECT_FALSE(isShown("brush") || isShown("yingzi"));
    EXPECT_LT(node("mainbtn_set_on").worldBox().right, 0);

    bar->clearEvent(true);  // A lock in mid-drag must not lose the release.
    driver().up({300, 400});
    bar->clearEvent(false);
    // Follows the release with no wait, while the copy is still on its way home, so the log must
    // gain nothing from it.
    tap("box_guan");
    wait(0.3);
    EXPECT_THAT(bar->log, ElementsAre("pull brush"));
    EXPECT_THAT(nodes("drop_view"), IsEmpty());
    EXPECT_TRUE(isShown("brush") && isShown("yingzi"));
    EXPECT_GT(node("mainbtn_set_on").worldBox().left, 0);
}

TEST_F(ToolBar, ADragEndsQuietlyWhenItsCopyOrItsBarGoes) {
    pullOutBrush();
    // Takes the copy away in mid-drag. The move and the release that follow must cope without it,
    // and the brush must still come back.
    EffectLayer::getInstance().removeChildren();
    slide({300, 400}, {310, 400});
    driver().up({310, 400});
    EXPECT_TRUE(isShown("brush"));

    wait(0.5);
    pullOutBrush();
    bar->removeFromParent();
    driver().up({300, 400});
    EXPECT_THAT(nodes("drop_view"), IsEmpty());
}

TEST_F(ToolBar, TheHandleClosesAndOpensTheBarAndSlidesLockIt) {
    tap("up");
    wait(1);
    EXPECT_EQ(node("tool").y(), -300);
    tap("up");
    wait(1);
    EXPECT_THAT(view->notices, ElementsAre(kBarClosed, kBarOpened));

    // From here the log has to end with one entry. The tap made just as the bar starts to leave is
    // lost, and the one after its return counts.
    bar->log.clear();
    bar->addExitAction(TOOL_EXIT_BOTTOM);
    tap("brush");
    wait(0.5);
    EXPECT_FALSE(bar->isVisible());
    bar->addComeAction(TOOL_COME_BOTTOM);
    wait(0.5);
    tap("brush");
    EXPECT_THAT(bar->log, ElementsAre("tap brush"));
}

TEST_F(ToolBar, InitToolUndoesEveryAnimationAndClosesTheBoxes) {
    // Makes the brush the clicked node, which the three animations below act on.
    tap("brush");
    bar->onToolClickShake();
    bar->onToolClickMove();
    bar->onToolClickGray();
    bar->onForeverJumpTool("comb", false);
    tap("box_guan");
    wait(0.3);
    EXPECT_TRUE(isShown("box_kai"));
    EXPECT_EQ(bar->openBox(), "box");
    // The comb rests at 80, so a height above 100 shows that it is jumping before initTool stops
    // it.
    EXPECT_GT(node("comb").y(), 100);

    bar->initTool();
    wait(0.3);
    EXPECT_THAT(node("brush").position(), IsNear(kBrush));
    EXPECT_EQ(node("brush").rotation(), 0);
    EXPECT_EQ(node("brush").color(), kWhite);
    EXPECT_EQ(node("comb").y(), 80);
    EXPECT_TRUE(isShown("box_guan") && isShown("yingzi") && !isShown("box_kai"));
}

TEST_F(ToolBar, ALockedToolCannotBePulledAndATapOffersItsVideo) {
    // Goes 220 up, enough to pull out an unlocked tool, yet the log stays empty.
    drag({400, 80}, {400, 300});
    driver().java("onRewardVideoSuccess");
    tap(Vec2{400, 80});
    EXPECT_THAT(bar->log, IsEmpty());
    EXPECT_THAT(sounds(), ElementsAre("click_btn.mp3"));
    // Only this signal unlocks the tool. The earlier success signal left the tap with nothing but
    // a click sound.
    driver().java("onRewardVideoCloseComplete");
    wait(0.3);
    tap(Vec2{400, 80});
    EXPECT_THAT(bar->log, SizeIs(1));
}

}  // namespace
}  // namespace game
