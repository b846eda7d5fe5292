/*
 * Tests the cleaning scene from the net to the reward, entering it with a saved tank that holds
 * sand and one piece of each kind. The shared helpers carry out the steps, and tests stop between
 * them to try repeated taps, early taps and half-done work. Sounds are emptied before a check that
 * counts them, and timings are measured by stepping single frames.
 */
#include "engine/ui/label.h"
#include "frame/screen_manager.h"
#include "services/local_manager.h"
#include "support/tank_play.h"
#include "tank/dirt_clock.h"
#include "tank/tank_life.h"

namespace game {
namespace {

class Cleaning : public PlayTest {
protected:
    void enter(bool first) {
        launchInto(SCENE_QINGLI, [first] {
            // The scene starts with the net unless this mark is set, so it must be written before
            // the scene is built.
            if (!first) LocalManager::writeFirstCleaningSeen();
            gameData().setYuGangStateKELVO(1);
            gameData().setZhuangShiShaZiKELVO(3);
            // Gives every kind a piece, so that the first test can see the cleaning take them all
            // away.
            for (const PieceKind& kind : kPieceKinds) kind.append(1);
        });
    }

    static size_t fishLeft() { return node("root_node/yu").children().size(); }
};

TEST_F(Cleaning, TheFirstCleaningStartsWithTheNetAndLeavesACleanBareTank) {
    enter(true);
    EXPECT_FALSE(LocalManager::isFirstCleaning());
    ASSERT_EQ(fishLeft(), 6u);
    netOneFish(*this);
    EXPECT_EQ(fishLeft(), 5u);
    // Taps the net while it still holds a fish. The bowl must keep that one fish, and
    // finishCleaning below nets the other five.
    tap("sy/wang");
    wait(2.6);
    EXPECT_THAT(node("sy/panzi/yu").children(), SizeIs(1)) << "a full net cannot be taken";

    finishCleaning(*this);
    EXPECT_FALSE(isTankDirty());
    EXPECT_LT(TimeManager::getInstance().elapsed(), 6);
    // The sand chosen in `enter` outlasts the cleaning, unlike the pieces, whose items and places
    // must both be emptied.
    EXPECT_EQ(gameData().getZhuangShiShaZiKELVO(), 3);
    for (const PieceKind& kind : kPieceKinds) {
        EXPECT_THAT(kind.items.get(), IsEmpty());
        EXPECT_THAT(kind.places.get(), IsEmpty());
    }
}

TEST_F(Cleaning, ALaterCleaningSkipsTheNetAndPaysNinePearlsHoweverOftenTheyAreTapped) {
    // Must come before `enter`, which launches the game with these options.
    options.size = kSixteenToNine;
    enter(false);
    EXPECT_EQ(fishLeft(), 0u);
    drainTank(*this);
    pickOutDebris(*this);
    wipeGlass(*this);
    refillTank(*this);
    tap("fangshui");
    wait(4.6);
    ASSERT_THAT(nodes("guang"), SizeIs(1));
    EXPECT_FLOAT_EQ(node("guang").parent()->scaleX(), ScreenManager::getScreenSmallScale());
    EXPECT_THAT(nodes("click_head"), IsEmpty()) << "the tap's hand has gone, and the shell brings none";

    // Drops the sounds made so far, so that the count below covers the reward alone. Three taps
    // must still give 9 sounds, not 27.
    sounds();
    for (int taps = 0; taps < 3; ++taps) tap(windowSize().center());
    wait(4.1);
    EXPECT_EQ(std::ranges::count(sounds(), "Dunmarrow/zhenzhuzengzhang.mp3"), 9);
    EXPECT_THAT(nodes("guang"), IsEmpty());
}

TEST_F(Cleaning, TheTapTurnsOnceAndThePearlsWaitForTheShellToOpenThenLeaveInTurn) {
    enter(false);
    drainTank(*this);
    pickOutDebris(*this);
    wipeGlass(*this);
    refillTank(*this);
    sounds();
    tap("fangshui");
    EXPECT_THAT(sounds(), IsEmpty()) << "the handle turns only once";

    waitUntil([] { return isShown("guang"); });
    std::vector<Node*> pearls = node("zhenzhu").children();
    ASSERT_THAT(pearls, SizeIs(9));
    // The places are noted before the early tap, which must leave every pearl where it was.
    const std::vector<Vec2> resting = [&] {
        std::vector<Vec2> places;
        for (const Node* pearl : pearls) places.push_back(pearl->position());
        return places;
    }();
    tap(windowSize().center());
    wait(2);
    for (size_t i = 0; i < pearls.size(); ++i)
        EXPECT_EQ(pearls[i]->position(), resting[i]) << "tapped before it had grown";

    // The pearls leave in the order of their tags, which need not be their order as children.
    std::ranges::sort(pearls, {}, &Node::tag);
    // A front tag of 1 would make the first pearl due at 0.25 * 2 + 1 = 1.5 seconds.
    const double firstDue = 0.25 * (pearls.front()->tag() + 1) + 1;
    // A pearl's node is destroyed on arrival, so the moment its weak reference turns empty is its
    // arrival time.
    std::vector<Weak<Node>> flying(pearls.begin(), pearls.end());
    std::vector<double> arrivals(pearls.size());
    tap(windowSize().center());
    for (double seconds = 2 / 60.0; seconds < 4; seconds += 1 / 60.0) {
        wait(1 / 60.0);
        for (size_t i = 0; i < flying.size(); ++i) {
            // An arrival of 0 means not yet seen, so later frames leave the recorded time alone.
            if (!flying[i] && arrivals[i] == 0) arrivals[i] = seconds;
        }
    }
    EXPECT_NEAR(arrivals.front(), firstDue, 0.05);
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.25, 0.02) << "in the order of their tags, at " << i;
}

// The shell lies above the level-up pop-up, so a level-up must wait until the shell is on its way out.
TEST_F(Cleaning, ALevelUpComesAsTheShellLeavesWhicheverPearlFillsTheBar) {
    enter(false);
    for (const int filling : {1, 5, 9}) {
        SCOPED_TRACE(filling);
        // State and level are set back for every round, so that each starts with a dirty tank at
        // level 1 and must end at level 2.
        gameData().setYuGangStateKELVO(1);
        gameData().setLevelKELVO(1);
        // Leaves the bar short by `filling` pearls of 1/25 each: for 5 it starts at 20/25 = 0.8,
        // and the fifth pearl fills it.
        gameData().setExpKELVO(static_cast<float>(25 - filling) / 25);
        goTo(SCENE_QINGLI);
        drainTank(*this);
        pickOutDebris(*this);
        wipeGlass(*this);
        refillTank(*this);
        waitUntil([] { return isShown("guang"); });
        wait(0.6);
        Node& shell = *node("guang").parent();
        const float grown = shell.scaleX();
        tap(windowSize().center());
        double seconds = 0;
        while (nodes("level_up").empty() && seconds < 5) {
            wait(1 / 60.0);
            seconds += 1 / 60.0;
            if (nodes("level_up").empty()) {
                // Checked on every frame before the pop-up appears, so a shell that starts to
                // close too early is caught with its time.
                ASSERT_EQ(shell.scaleX(), grown) << "the shell began to close at " << seconds;
            }
        }
        // The same time holds in all three rounds: the pop-up waits for the ninth pearl even if
        // the first has filled the bar.
        EXPECT_NEAR(seconds, 3.5, 0.05) << "with the ninth pearl";
        wait(0.75);
        EXPECT_THAT(nodes("zhenzhu"), IsEmpty()) << "the shell has gone before the new level shows";
        EXPECT_THAT(nodes("level_up"), SizeIs(1));
        EXPECT_EQ(node<Label>("bg/level").text(), "2");
    }
}

TEST_F(Cleaning, TheTweezersHoldOnePieceAtATimeEvenWhenPutDown) {
    enter(false);
    drainTank(*this);
    takeTool(*this, "sy/niezi");
    const size_t pieces = debrisLeft().size();
    // Lifts the finger on the piece instead of over the dish, so the tweezers are put down while
    // they hold it.
    driver().up(aimTweezers(*this, centerOf(*debrisLeft().front())));

    takeTool(*this, "sy/niezi");
    aimTweezers(*this, centerOf(*debrisLeft().front()));
    // Two pieces have been aimed at, but one is gone: full tweezers take no second. Once the dish
    // has emptied them, the next aim brings the count to two fewer.
    EXPECT_EQ(debrisLeft().size(), pieces - 1);
    aimTweezers(*this, centerOf(node("xiaopanzi")));
    driver().up(aimTweezers(*this, centerOf(*debrisLeft().front())));
    EXPECT_EQ(debrisLeft().size(), pieces - 2);
    wait(2);
    EXPECT_FALSE(isShown("sy/maojin"));
}

TEST_F(Cleaning, AHalfWipedTankStaysDirtyAndItsDirtIsBackNextTime) {
    enter(false);
    // Dabs once, at the first checkpoint or the last. Answers where the first one is, and how the tank looks then.
    const auto dab = [this](bool atFirst) {
        drainTank(*this);
        pickOutDebris(*this);
        takeTool(*this, "sy/maojin");
        // The list is taken before the dab, so its front is still the first checkpoint even if the
        // dab hides that one.
        const std::vector<Node*> checkpoints = checkpointsLeft();
        const Vec2 target = centerOf(*(atFirst ? checkpoints.front() : checkpoints.back()));
        driver().up(aimTip(*this, target));
        wait(3);
        return std::pair{centerOf(*checkpoints.front()), screenshot()};
    };
    // The first round wipes the first checkpoint and the second round the last. Both pictures are
    // thus taken at the same stage, and around the first checkpoint they differ by its dirt.
    const auto [spot, wiped] = dab(true);
    EXPECT_FALSE(isShown("shuilongtou"));
    EXPECT_TRUE(isTankDirty());

    ScreenManager::getInstance().changeScene(SCENE_QINGLI, false);
    const Image dirty = dab(false).second;
    int changed = 0;
    // Samples 21 by 21 points, 441 in all, at steps of 5 around the first checkpoint. More than
    // 100 must differ, so a few stray pixels cannot pass for dirt.
    for (float dx = -50; dx <= 50; dx += 5) {
        for (float dy = -50; dy <= 50; dy += 5)
            changed += pixelAt(wiped, spot + Vec2{dx, dy}) != pixelAt(dirty, spot + Vec2{dx, dy});
    }
    EXPECT_GT(changed, 100);
}

}  // namespace
}  // namespace game
