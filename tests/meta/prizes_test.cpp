// Trophies, cards and the daily reward. Nothing in play awards them, so these tests do.

#include "engine/particles/particle_system.h"
#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "meta/card_views.h"
#include "meta/daily_view.h"
#include "meta/step_end_view.h"
#include "services/records.h"
#include "support/play_test.h"

namespace game {
namespace {

class Prizes : public PlayTest {
protected:
    // Tags come in the order nodes() returns them, so an ElementsAre on the result pins the order
    // as well as the set. A node that is still at opacity 0 can be listed too.
    static std::vector<int> shownTags(const std::string& path) {
        std::vector<int> tags;
        for (const Node* candidate : nodes(path)) {
            if (candidate->isShown()) tags.push_back(candidate->tag());
        }
        return tags;
    }

    static int particlesIn(Node& root) {
        int count = 0;
        root.walk([&](Node& candidate) { count += dynamic_cast<ParticleSystem*>(&candidate) != nullptr; });
        return count;
    }

    static TrophyManager& trophies() { return TrophyManager::getInstance(); }
    static DailyManager& calendar() { return DailyManager::getInstance(); }
};

// The new trophy lets the change out of the title through at once, then holds the next one and
// sends the player to the trophy scene instead of the map.
TEST_F(Prizes, ANewTrophyInterruptsOneSceneChangeButNotTheWayOutOfTheTitle) {
    launchInto(SCENE_HOME);
    trophies().openTrophy(3);
    ScreenManager::getInstance().changeScene(SCENE_YUGANG, false);
    ASSERT_EQ(scene(), SCENE_YUGANG);

    ScreenManager::getInstance().changeScene(SCENE_MAP, true);
    // The switch falls between 3.9 and 4.1 seconds after the request; until then the old scene
    // stays, with the trophy already shown.
    wait(3.9);
    EXPECT_EQ(scene(), SCENE_YUGANG);
    EXPECT_THAT(shownTags("jiangbei"), ElementsAre(3));
    EXPECT_TRUE(isShown("guang"));
    wait(0.2);
    EXPECT_EQ(scene(), SCENE_TROPHY);
    EXPECT_THAT(shownTags("jiangbei"), ElementsAre(3));
    EXPECT_THAT(shownTags("jiangbeihui"), ElementsAre(1, 2, 4, 5, 6, 7, 8, 9));

    // Trophy 3 is already open, and 0 and 10 lie outside the tags 1 to 9, so none of the three may
    // hold up the change that follows.
    for (const int earnedOrUnknown : {3, 0, 10}) trophies().openTrophy(earnedOrUnknown);
    ScreenManager::getInstance().changeScene(SCENE_MAP, false);
    EXPECT_EQ(scene(), SCENE_MAP);
}

TEST_F(Prizes, ATrophyStaysWhereItWasPutAndNeverLeavesTheWindow) {
    options.size = kSixteenToNine;
    inEarlierRun([&] {
        launchInto(SCENE_TROPHY, [] { trophies().openTrophy(1); });
        wait(1);
        const size_t withHand = EffectLayer::getInstance().children().size();
        driver().down(centerOf(node("jiangbei", 1)));
        EXPECT_LT(EffectLayer::getInstance().children().size(), withHand);
        // The drop point is far below the window. After the restart the trophy is at (900, 0): x
        // is kept and y is brought back to the edge.
        driver().move({900, -500});
        driver().up({900, -500});
        drag(centerOf(node("jiangbei", 2)), {1000, 500});
        EXPECT_EQ(trophies().getTrophy(2).x, 0);
    });
    launchInto(SCENE_TROPHY);
    EXPECT_THAT(shownTags("jiangbei"), ElementsAre(1));
    EXPECT_THAT(centerOf(node("jiangbei", 1)), IsNear({900, 0}, 2));
    EXPECT_THAT(EffectLayer::getInstance().children(), IsEmpty());
}

TEST_F(Prizes, OnlyACollectedCardComesOutOfTheAlbumAndItGoesBackOnce) {
    options.size = {640, 480};
    writeSave(R"({"collection2_open": true, "collection7_open": true, "collection12_open": true})");
    launchInto(SCENE_MAP);
    Node& album = UiLayer::getInstance().addNew<CollectionView>();
    EXPECT_THAT(spritesShowing("collect/card_0.png"), SizeIs(9));
    EXPECT_THAT(spritesShowing("collect/card_7.png"), ElementsAre(&node("card", 7)));
    EXPECT_EQ(particlesIn(album), 2);

    tap(node("card", 1));
    EXPECT_THAT(nodes("selectView"), IsEmpty());
    tap(node("card", 7));
    wait(0.6);
    EXPECT_EQ(node("selectView").scaleX(), 2);
    EXPECT_FALSE(node("card", 7).isVisible());
    EXPECT_TRUE(node("huiceng").worldBox().contains({639, 479}));

    // The second tap lands while the card is on its way back. It must neither start another return
    // nor close the album underneath.
    tap("close");
    tap("close");
    EXPECT_THAT(nodes("selectView"), SizeIs(1));
    wait(0.6);
    EXPECT_THAT(nodes("selectView"), IsEmpty());
    EXPECT_THAT(nodes("huiceng"), IsEmpty());
    EXPECT_TRUE(node("card", 7).isShown());

    tap("close");
    wait(0.6);
    EXPECT_THAT(nodes("card"), IsEmpty());
}

TEST_F(Prizes, ANewCardFliesToTheGlobalButtons) {
    options.size = kSixteenToNine;
    launchInto(SCENE_MAP);
    UiLayer::getInstance().addNew<CollectCardView>().addCollectCard(5);
    // The flight ends between 4.95 and 5.05 seconds, so this looks at the card just before it
    // goes, when it must be within 70 units of the button.
    wait(4.95);
    EXPECT_THAT(spritesShowing("collect/card_5.png"), ElementsAre(&node("core")));
    EXPECT_THAT(node("core").worldPosition(),
                IsNear(ButtonLayer::getInstance().achievementButton().worldPosition(), 70));
    EXPECT_THAT(sounds(), Contains("lizilingling.mp3"));
    wait(0.1);
    EXPECT_THAT(nodes("core"), IsEmpty());
}

TEST_F(Prizes, EachNewDateOpensOneDayAndTheEighthStartsTheWeekAgain) {
    inEarlierRun([&] {
        launch();
        // Dates are compared for being different and not for being later, so 1 after 31 counts as
        // a new day.
        for (const int date : {30, 31, 1}) EXPECT_TRUE(calendar().openDailyView(date));
        wait(0.1);
    });
    launchInto(SCENE_MAP);
    EXPECT_FALSE(calendar().openDailyView(1));

    UiLayer::getInstance().addNew<DailyView>();
    EXPECT_THAT(shownTags("flag"), ElementsAre(1, 2, 3));
    EXPECT_THAT(shownTags("today"), SizeIs(1));
    EXPECT_EQ(node("today").parent()->tag(), 3);
    // Flag 3 already counts as shown but is still transparent; it has faded in by 0.9 seconds.
    EXPECT_EQ(node("flag", 3).opacity(), 0);
    wait(0.9);
    EXPECT_EQ(node("flag", 3).opacity(), 255);
    tap("close");
    EXPECT_THAT(nodes("flag"), IsEmpty());

    // Three days are open, so 2, 3, 9 and 10 fill days four to seven and 11 is the eighth, which
    // leaves flag 1 alone. The gap between 3 and 9 does not matter.
    for (const int date : {2, 3, 9, 10, 11}) EXPECT_TRUE(calendar().openDailyView(date));
    UiLayer::getInstance().addNew<DailyView>();
    EXPECT_THAT(shownTags("flag"), ElementsAre(1));
}

TEST_F(Prizes, TheEndOfAStepHasAFanfareAndThreeFireworks) {
    launchInto(SCENE_TROPHY);
    create<StepEndView>();
    EXPECT_THAT(sounds(), Contains("guankajieshu.mp3"));
    EXPECT_EQ(particlesIn(EffectLayer::getInstance()), 3);
}

}  // namespace
}  // namespace game
