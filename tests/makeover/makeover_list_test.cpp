/*
 * Checks that the item lists fit between the tool bar and the next button, at three window sizes.
 * The helpers measure in world coordinates what is really on screen: the box of the table around
 * an icon and the height of the bar's pictures below it. The second test repeats this with a
 * banner, whose height the simulated phone reports, and taps to prove that the list and the button
 * both still answer.
 */
#include "engine/ui/table_view.h"
#include "frame/screen_manager.h"
#include "kit/drop_view.h"
#include "support/bar_play.h"
#include "support/makeover_play.h"

namespace game {
namespace {

// Climbs from the node through its parents to the nearest T, which may be the node itself. The
// node has to lie inside a T, because the climb only ends when it finds one.
template <class T>
T& enclosing(Node& node) {
    auto* found = dynamic_cast<T*>(&node);
    return found ? *found : enclosing<T>(*node.parent());
}

/// How high the pictures of the bar reach between those two x.
float barTopOver(float left, float right) {
    float top = 0;
    enclosing<DropView>(PlayTest::node("tool")).walk([&](Node& part) {
        const Rect box = part.worldBox();
        // Counts only visible sprites that truly overlap the span. For 800 to 1000, a sprite from
        // 780 to 820 counts, while one that ends at exactly 800 does not. With no sprite in the
        // span the result is 0.
        if (dynamic_cast<Sprite*>(&part) && part.isShown() && box.right > left && box.left < right)
            top = std::max(top, box.top);
    });
    return top;
}

class MakeoverList : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    /// Opens the list with its first icon at the top, and checks what a player sees of it.
    void expectFourWholeItemsClearOfTheBar(const std::string& button, int category) {
        SCOPED_TRACE(button);
        openList(*this, button, category);
        wait(0.5);
        const Rect shown = enclosing<TableView>(*shownIcon(category, 0)).worldBox();
        const float barTop = barTopOver(shown.left, shown.right);
        EXPECT_GE(shown.bottom, barTop) << "the list runs under the bar";

        std::vector<int> whole;
        // Items are numbered without gaps, so the first missing icon ends the list.
        for (int item = 0; shownIcon(category, item); ++item) {
            const Rect box = shownIcon(category, item)->at("icon").worldBox();
            // An icon cut off at either edge, even by a fraction, is not whole.
            if (box.bottom >= shown.bottom && box.top <= shown.top) whole.push_back(item);
        }
        EXPECT_THAT(whole, testing::IsSupersetOf({0, 1, 2, 3, 4})) << "the clear icon and four more, whole";

        sounds();
        // Aims just under the top edge of the bar, in the middle of the list's width, where a list
        // reaching too low would catch the tap.
        tap(Vec2{shown.center().x, barTop - 2});
        wait(0.5);
        EXPECT_THAT(sounds(), Not(Contains("doudou.mp3"))) << "a tap on the bar picks nothing from the list";
        EXPECT_THAT(calls(), Not(Contains("showRewardVideo")));
    }
};

TEST_P(MakeoverList, ShowsTheClearIconAndFourItemsWholeAndKeepsClearOfTheBar) {
    options.size = GetParam();
    launchInto(SCENE_HUAZHUANG);
    turnToTool(*this, "yanying");
    expectFourWholeItemsClearOfTheBar("tool1/yanying", HUAZHUANG_YANYING);

    goTo(SCENE_ZHUANGBAN);
    for (const KELVOZHUANGBAN_LIST id : {ZHUANGBAN_ERHUAN, ZHUANGBAN_LIANYIQUN}) {
        const std::string button = "tool1/" + std::string(dressUpCategory(id).name);
        waitUntil([&] { return isReady(button); });
        expectFourWholeItemsClearOfTheBar(button, id);
    }

    // A banner lifts the scene, but not the next button.
    driver().java("onBannerSuccess");
    const Rect shown = enclosing<TableView>(*shownIcon(ZHUANGBAN_LIANYIQUN, 0)).worldBox();
    EXPECT_LE(shown.top, node("mainbtn_next").worldBox().bottom);
}

TEST_P(MakeoverList, LeavesRoomForTheBannerThatThePhoneHasAndNoMore) {
    options.size = GetParam();
    const auto playWithBanner = [this](const std::string& answer) {
        SCOPED_TRACE(answer);
        // The answer is set in the launch step, so the game gets this height whenever it asks.
        launchInto(SCENE_HUAZHUANG, [&] { driver().javaSide().answers["getBannerHeight"] = answer; });
        driver().java("onBannerSuccess");
        turnToTool(*this, "yanying");
        openList(*this, "tool1/yanying", HUAZHUANG_YANYING);
        wait(0.5);
        const Rect shown = enclosing<TableView>(*shownIcon(HUAZHUANG_YANYING, 0)).worldBox();
        const Rect next = node("mainbtn_next").worldBox();
        EXPECT_LE(shown.top, next.bottom) << "the lifted list runs under the next button";
        // With the check above, this holds the list's top in a narrow band. At a scale of 1 and a
        // button whose lower edge is at 700, it must lie between 670 and 700.
        EXPECT_LE(next.bottom - shown.top, 30 * ScreenManager::getScreenSmallScale())
            << "the list keeps room that the banner does not take";

        // The topmost icon takes a finger, and so does the next button above it.
        sounds();
        tap(shownIcon(HUAZHUANG_YANYING, 0)->at("icon"));
        wait(0.5);
        EXPECT_THAT(sounds(), Contains("doudou.mp3"));
        tap(next.center());
        waitForScene(SCENE_MAP);
    };
    // What the desktop answers, and a banner taller than the one the lists were first drawn around.
    inEarlierRun([&] { playWithBanner("0"); });
    playWithBanner("120");
}

INSTANTIATE_TEST_SUITE_P(Windows, MakeoverList, testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2560, 1080}),
                         windowName);

}  // namespace
}  // namespace game
