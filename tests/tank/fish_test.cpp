/*
 * Plays fish and the tank's dirt clock in a launched game, checking species levels and pearls,
 * hunger, swimming between the walls and the odds of sickness. Tests about time launch into the
 * map scene, move the game on with wait or waitUntil, and look on both sides of a limit. The fish
 * they follow are held as weak handles, because the scene owns them.
 */
#include "frame/layers.h"
#include "support/tank_play.h"
#include "tank/dirt_clock.h"
#include "tank/tank_life.h"

namespace game {
namespace {

class Fish : public PlayTest {
protected:
    /// A fish in the scene, that fails the test rather than read freed memory if it goes.
    static Weak<Yu> release(int tag) { return &MainLayer::getInstance().add(KELVOYuManager::createYuByTag(tag)); }
};

TEST_F(Fish, EveryCreatureHasABodyInEachMotion) {
    launch();
    for (int tag = 1; tag <= kCrab; ++tag) {
        for (const int motion : {kSwimming, kHooked, kFleeing})
            EXPECT_THAT(KELVOYuManager::createYuByTag(tag, motion)->parts(), Not(IsEmpty())) << tag << ' ' << motion;
    }
}

TEST_F(Fish, RarerSpeciesAreWorthMore) {
    // The tags stand on both sides of a step: 8 and 9 part levels 1 and 2, 18 and 19 part 2 and 3,
    // and 31 has no level and no pearls.
    const int cases[][3] = {{1, 1, 1}, {8, 1, 1}, {9, 2, 3}, {18, 2, 3}, {19, 3, 5}, {30, 3, 5}, {31, 0, 0}};
    for (const auto& [tag, level, pearls] : cases) {
        EXPECT_EQ(KELVOYuManager::getLevelByTag(tag), level) << tag;
        EXPECT_EQ(KELVOYuManager::pearlsFor(tag), pearls) << tag;
    }
}

TEST_F(Fish, GrowsHungryThirtySecondsAfterEachMeal) {
    launchInto(SCENE_MAP);
    const Weak<Yu> fish = release(3);
    const Weak<Yu> silent = release(4);
    fish->hungerShown = true;
    for (int meal = 0; meal < 2; ++meal) {
        // At 29.9 s the fish is content. At 31.0 s it is hungry and its count has stopped at 30.
        // Feeding starts the count again, which the second round proves.
        wait(29.9);
        EXPECT_FALSE(fish->isHungry());
        wait(1.1);
        ASSERT_TRUE(fish->isHungry());
        EXPECT_EQ(fish->hungerTime, 30);
        EXPECT_EQ(fish->at<Sprite>("hungry_node/paopao/yushi").picture(), Yu::foodPicture(fish->foodType));
        fish->setJiEState(JIE_STATE_FED);
    }
    // The test sets hungerShown on the other fish alone: this one grows hungry too, but picks no
    // food.
    EXPECT_TRUE(silent->isHungry());
    EXPECT_EQ(silent->foodType, 0);
}

TEST_F(Fish, SwimsFromWallToWallHeadFirst) {
    launchInto(SCENE_MAP);
    const Weak<Yu> fish = release(1);
    fish->setPosition({500, 300});
    fish->fanzhuan(kFacingRight);
    swimForever(*fish, false);

    waitUntil([&] { return fish->facesLeft(); }, 4.9 + 3);
    EXPECT_THAT(fish->position(), IsNear({770, 300}, 2));
    // 9.9 and 3.1 make 13 s, the same allowance as the last crossing, for the 570 units from 770
    // to 200.
    wait(9.9);
    EXPECT_TRUE(fish->facesLeft());
    waitUntil([&] { return !fish->facesLeft(); }, 3.1);
    EXPECT_THAT(fish->position(), IsNear({200, 300}, 2));
    waitUntil([&] { return fish->facesLeft(); }, 13);
}

TEST_F(Fish, FallsSickFarMoreOftenInADirtyTank) {
    launch();
    for (const auto& [state, percent] : {std::pair{0, 31}, {1, 81}}) {
        gameData().setYuGangStateKELVO(state);
        int sick = 0;
        // Over 10000 independent rolls a share of 31% strays by about 0.5 points, so a margin of 2
        // hardly fails by chance.
        for (int roll = 0; roll < 10000; ++roll) sick += rollSickness();
        EXPECT_NEAR(sick / 100.0, percent, 2);
    }
}

using DirtClock = PlayTest;

TEST_F(DirtClock, DirtiesTheTankAtThreeHundredSecondsWhateverRestartsIt) {
    launchInto(SCENE_MAP);
    wait(150);
    // Restarting must neither reset the count nor run a second one beside it: 150 + 149.95 is
    // still short of 300, and 0.1 more passes it.
    TimeManager::getInstance().timeStart();
    TimeManager::getInstance().timeStart();
    wait(149.95);
    EXPECT_FALSE(isTankDirty());
    wait(0.1);
    EXPECT_TRUE(isTankDirty());
    EXPECT_EQ(TimeManager::getInstance().elapsed(), 0);
}

}  // namespace
}  // namespace game
