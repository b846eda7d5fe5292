/*
 * Plays the tank's hub: adding and deleting fish, turning pages, the care bar and its badges, and
 * the way to the feeding and cleaning scenes. A test fills the saved data through enter, acts by
 * taps, and then compares the lists in gameData with the fish in the scene and the numbers on the
 * labels. Sickness is rolled on entering, so tests that need a certain outcome call rollUntil
 * before they look up any fish.
 */
#include "engine/ui/label.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "support/tank_play.h"
#include "tank/tank_life.h"

namespace game {
namespace {

class TankHub : public PlayTest {
protected:
    /// With three fish caught of each of the species 1, 2 and 12.
    void enter(const std::vector<int>& inTank, bool dirty = false) {
        // The tank may hold species outside the caught ones, as the 5s in the test of the eleventh
        // fish do. The flag dirty is stored as state 1, its absence as state 0.
        launchInto(SCENE_YUGANG, [&] {
            gameData().setYuKELVO({1, 2, 12});
            gameData().setYuCountKELVO({3, 3, 3});
            gameData().setAddYuKELVO(inTank);
            gameData().setYuGangStateKELVO(dirty);
        });
    }

    /// Enters the hub again until the roll comes out as wanted.
    void rollUntil(const std::function<bool()>& wanted) {
        // The roll is looked at before each visit, so one that already fits costs none, and after
        // 100 visits the test fails instead of looping on. The fatal assertion needs a function
        // that returns void.
        for (int visits = 0; visits < 100 && !wanted(); ++visits)
            ScreenManager::getInstance().changeScene(SCENE_YUGANG, false);
        ASSERT_TRUE(wanted());
    }

    /// Holds the fish still and well apart, so that a tap finds the one it is meant for.
    static void lineUp() {
        // Three fish end up at x 200, 460 and 720. Without stopActions a swim under way would
        // carry them off again.
        float x = 200;
        for (Yu* fish : tankFish()) {
            fish->stopActions();
            fish->fanzhuan(kFacingLeft);
            fish->setPosition({x, 450});
            x += 260;
        }
    }

    // Keeps the order of the fish given, so the result can be compared element by element with the
    // lists in gameData.
    static std::vector<int> speciesOf(const std::vector<Yu*>& fish, bool onlySick = false) {
        std::vector<int> species;
        for (const Yu* one : fish) {
            if (!onlySick || one->isSick()) species.push_back(one->tag());
        }
        return species;
    }

    static std::string fishCount() { return node<Label>("count_node/num").text(); }
    static Label& freeCount(int species) {
        // The label in count_node is called num as well, so a card is known by its parent, which
        // has the species as its tag and an icon among its children.
        for (Node* label : nodes("num")) {
            if (label->parent()->tag() == species && label->parent()->find("icon")) return dynamic_cast<Label&>(*label);
        }
        throw std::runtime_error("no such card");
    }
    static bool hasBadge(int button) { return node(numbered("tool1/ui", button, "/red")).isVisible(); }
};

TEST_F(TankHub, AddsOnlyFishThatHaveBeenCaughtAndAreStillFree) {
    enter({12, 12});
    wait(1.8);
    EXPECT_TRUE(isShown("btn_ok")) << "the panel comes first on the first visit";
    EXPECT_FALSE(isShown("up"));
    // Three were caught and two are in the tank, which leaves one. Once that is added too, the
    // label is hidden rather than showing 0.
    EXPECT_EQ(freeCount(12).text(), "1");

    addFishToTank(*this, 12);
    EXPECT_THAT(gameData().getAddYuKELVO(), ElementsAre(12, 12, 12));
    EXPECT_EQ(fishCount(), "3");
    EXPECT_FALSE(freeCount(12).isVisible());

    // Species 12 has none left and species 3 was not caught, so neither request may change the
    // tank.
    addFishToTank(*this, 12);
    addFishToTank(*this, 3);
    EXPECT_THAT(speciesOf(tankFish()), ElementsAre(12, 12, 12));

    ScreenManager::getInstance().changeScene(SCENE_YUGANG, false);
    wait(1.8);
    EXPECT_TRUE(isShown("up"));
    EXPECT_FALSE(isShown("btn_ok"));
    EXPECT_THAT(tankFish(), SizeIs(3));
}

TEST_F(TankHub, ArrowsTurnOnePageASecondAndStopAtTheEnds) {
    enter({});
    wait(3);
    const Node& pages = node("btn_ok").parent()->at("tool");
    // On the first page the left arrow does nothing, and the second tap on the right one falls
    // into the turn already under way, so the strip moves by one page of 1024.
    tap("left");
    tap("right");
    tap("right");
    wait(1.1);
    EXPECT_EQ(pages.x(), -1024);
    // Six more turns from the second page would reach the eighth, but the strip stops at the
    // sixth, at -5120, with the right arrow grey.
    for (int taps = 0; taps < 6; ++taps) {
        tap("right");
        wait(1.1);
    }
    EXPECT_EQ(pages.x(), -5 * 1024);
    EXPECT_EQ(node("right").color(), kGrey);
    EXPECT_EQ(node("left").color(), kWhite);
}

TEST_F(TankHub, TheBarAndThePanelTakeTurnsEvenAfterAScreenshot) {
    enter({});
    for (int turn = 0; turn < 2; ++turn) {
        openAddFishPanel(*this);
        // The notice comes while the add-fish panel is open, and two seconds later the bar must
        // still be away. The second turn begins just after the notice at the end of the first.
        MainLayer::getInstance().notifyView(kPanelClosed);
        wait(2);
        EXPECT_FALSE(isShown("up"));
        openCareBar(*this);
        EXPECT_FALSE(isShown("btn_ok"));
        EXPECT_EQ(node("up").parent()->at("tool").y(), 0);
        MainLayer::getInstance().notifyView(kPanelClosed);  // The handle is tapped right after this one.
    }
}

TEST_F(TankHub, DeletingASickFishLeavesItsHealthyTwinHealthy) {
    enter({1, 2, 1});
    // Exactly one of the two fish of species 1 is sick, so a deletion that went by species alone
    // could take the sickness of the wrong one.
    rollUntil([] { return gameData().getBingYuTagKELVO() == std::vector{1}; });
    openAddFishPanel(*this);
    lineUp();
    const Yu& sick = node<Yu>("yu/bingyu");
    deleteItem(*this, sick, bodyOf(sick));

    // The list loses its first 1. Of three caught one stays in the tank, so two are free.
    EXPECT_THAT(gameData().getAddYuKELVO(), ElementsAre(2, 1));
    EXPECT_THAT(gameData().getBingYuTagKELVO(), IsEmpty());
    EXPECT_EQ(fishCount(), "2");
    EXPECT_EQ(freeCount(1).text(), "2");
    // The lists and labels are right at once, while the fish's node is given 0.4 s to go.
    wait(0.4);
    EXPECT_THAT(node("gang/yu").children(), SizeIs(2));
}

TEST_F(TankHub, AnEleventhFishPushesTheOldestOutWithItsSickness) {
    // Ten fish fill the tank. The oldest is the only one of species 2, so once it is out all three
    // of its kind are free. The dirty tank makes sickness likelier and the wait for the roll
    // shorter.
    enter({2, 5, 5, 5, 5, 5, 5, 5, 5, 5}, true);
    rollUntil([] { return tankFish().front()->isSick(); });
    addFishToTank(*this, 1);

    EXPECT_THAT(gameData().getAddYuKELVO(), ElementsAre(5, 5, 5, 5, 5, 5, 5, 5, 5, 1));
    EXPECT_EQ(speciesOf(tankFish()), gameData().getAddYuKELVO());
    EXPECT_EQ(speciesOf(tankFish(), true), gameData().getBingYuTagKELVO());
    EXPECT_EQ(fishCount(), "10");
    EXPECT_EQ(freeCount(2).text(), "3");
}

TEST_F(TankHub, EachFishTakesItsOwnHungerToTheFeedingSceneEvenAfterATap) {
    enter({1, 2, 12});
    rollUntil([] { return gameData().getBingYuTagKELVO().empty(); });
    openCareBar(*this);
    lineUp();
    const std::vector<Yu*> found = tankFish();
    const std::vector<Weak<Yu>> fish(found.begin(), found.end());
    tap(bodyOf(*fish[0]));
    wait(4.1);
    ASSERT_EQ(tankFish().back(), fish[0].get()) << "a tapped fish comes to the front";
    // The species serves as the hunger, so a value tells whose it is. The tap has moved species 1
    // to the back of the drawing order; handing hunger over by that order would give it the 2 of
    // its neighbour.
    for (const Weak<Yu>& one : fish) one->hungerTime = static_cast<float>(one->tag());

    tap("tool1/ui2");
    waitUntil([] { return isShown("yu_area/yu"); });
    EXPECT_THAT(speciesOf(tankFish()), ElementsAre(1, 2, 12));
    for (const Yu* one : tankFish()) EXPECT_NEAR(one->hungerTime, one->tag(), 0.2);
}

TEST_F(TankHub, ACleanEmptyTankAsksOnlyForDecorationAndRefusesCleaning) {
    enter({});
    openCareBar(*this);
    gameData().setYuGangStateKELVO(1);  // Too late for this visit.
    // This passes the thirty seconds after which fish grow hungry, so a missing food badge is due
    // to the empty tank and not to the time.
    wait(31);
    tap("tool1/ui4");
    EXPECT_EQ(scene(), SCENE_YUGANG);
    EXPECT_FALSE(isShown("ewq_zang"));
    EXPECT_THAT((std::array{hasBadge(1), hasBadge(2), hasBadge(3), hasBadge(4)}),
                ElementsAre(false, false, true, false));
}

TEST_F(TankHub, ANeglectedTankAsksForEveryKindOfCare) {
    enter({1, 2, 12}, true);
    rollUntil([] { return !gameData().getBingYuTagKELVO().empty(); });
    wait(31);
    EXPECT_TRUE(isShown("ewq_zang"));
    for (int button = 1; button <= 4; ++button) EXPECT_TRUE(hasBadge(button)) << button;
    chooseCare(*this, SCENE_QINGLI);
}

class CareBarInAnyWindow : public TankHub, public testing::WithParamInterface<Size> {};

/// The bar is as wide as the window and the tank only fits it, so the wider the window, the higher the bar reaches.
TEST_P(CareBarInAnyWindow, ShowsEveryCaptionWholeAndLeavesTheSandWherePiecesStandInView) {
    // The size has to be set before enter launches the game.
    options.size = GetParam();
    enter({});
    openCareBar(*this);
    const Rect window = Rect::from({}, windowSize());
    // The foot of the haicao marks the sand. World y points up, so whatever has its top at or
    // below this value leaves the piece in view.
    const float floor = node("gang/haicao").worldPosition().y;
    const Node& handle = node("up");
    EXPECT_LE(handle.parent()->at("bg").worldBox().top, floor);
    EXPECT_LE(handle.worldBox().top, floor);
    for (int button = 1; button <= 4; ++button) {
        const Node& tool = node(numbered("tool1/ui", button));
        const Rect caption = tool.at("name").worldBox();
        // The part inside the window equals the caption only if nothing of it is cut off.
        EXPECT_EQ(caption.intersection(window), caption) << button;
        EXPECT_LE(tool.worldBox().top, floor) << button;
        EXPECT_LE(tool.at("red").worldBox().top, floor) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CareBarInAnyWindow,
                         testing::Values(PlayTest::kFourToThree, PlayTest::kSixteenToNine, Size{2560, 1080}));

}  // namespace
}  // namespace game
