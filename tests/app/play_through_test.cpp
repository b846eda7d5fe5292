/*
 * Plays the game from an empty save to a photograph by touching its buttons, then starts it again
 * and checks what was kept. Rooms are reached by way of the map, and the two long chapters, the
 * care of a fish and the make-over, run in that order, the second going on from the scene and the
 * save that the first left. Progress is compared from one question to the next, so moving a check
 * changes what it covers.
 */
#include "services/data_manager.h"
#include "services/language_manager.h"
#include "support/makeover_play.h"
#include "support/pond_play.h"
#include "support/tank_play.h"

namespace game {
namespace {

// The numbers are the tags by which the map's steps are found, so their order must follow the map.
enum Room { kPonds = 1, kTank, kClinic, kMakeUp, kDressUp };

/// A child's first afternoon with the game, by touches alone.
class PlayThrough : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    void start() {
        launch();
        waitUntil([] { return isShown("kaishi") && node("kaishi").opacity() == kUsable; });
        tap("kaishi");
        waitForScene(SCENE_MAP);
    }

    void leaveBy(const std::string& button, CURRENTSCENE wanted) {
        collectPearls(*this);
        tap(button);
        waitForScene(wanted);
    }

    // The caller names the scene, since one room can open on different ones: the tank leads to
    // SCENE_QINGLI at first and to SCENE_YUGANG once it has been cleaned.
    void enter(Room room, CURRENTSCENE wanted) {
        if (scene() != SCENE_MAP) leaveBy("mainbtn_map", SCENE_MAP);
        waitUntil([room] { return node("step", room).opacity() == 255; });
        tap(node("step", room));
        waitForScene(wanted);
    }

    /// Sickness is rolled at every visit, so she comes back until her fish is as she needs it.
    void visitTankUntilTheFishIs(bool sick) {
        for (int visits = 0; tankFish().at(0)->isSick() != sick; ++visits) {
            // Ends a run of bad luck after 30 visits. A failed assertion leaves this method only,
            // not the one that called it.
            ASSERT_LT(visits, 30);
            enter(kTank, SCENE_YUGANG);
        }
    }

    void tapInFan(const std::string& button) {
        collectPearls(*this);
        tap("mainbtn_set_on");
        wait(0.5);
        tap(button);
    }

    /// Answers whether the player has got further since the last time that this was asked.
    bool hasEarnedPearls() {
        collectPearls(*this);
        // Level and fraction are added so that a new level counts as progress although the
        // fraction falls: from level 1 with 0.9 to level 2 with 0.1 is 1.9 to 2.1.
        const float progress = static_cast<float>(gameData().getLevelKELVO()) + gameData().getExpKELVO();
        return progress > std::exchange(progress_, progress);
    }

    void careForAFish();
    void makeOverAndPhotograph();

private:
    float progress_ = 1;
};

void PlayThrough::careForAFish() {
    enter(kTank, SCENE_QINGLI);
    finishCleaning(*this);
    EXPECT_TRUE(hasEarnedPearls());

    enter(kPonds, SCENE_XUANZE);
    enterPond(*this, 1);
    const int species = catchFish(*this);
    EXPECT_TRUE(hasEarnedPearls());

    enter(kTank, SCENE_YUGANG);
    addFishToTank(*this, species);
    visitTankUntilTheFishIs(false);
    chooseCare(*this, SCENE_WEISHI);
    feedFish(*this, *tankFish().at(0));
    EXPECT_TRUE(hasEarnedPearls());
    leaveBy("mainbtn_next", SCENE_YUGANG);

    chooseCare(*this, SCENE_ZHUANGSHI);
    for (const auto kind : {ZHUANGSHI_SHAZI, ZHUANGSHI_JIASHAN, ZHUANGSHI_SHUIMU}) pickDecoration(*this, kind, 3);
    leaveBy("mainbtn_next", SCENE_YUGANG);
    EXPECT_TRUE(isShown("haicao/jiashan") && isShown("haicao/shuimu"));

    visitTankUntilTheFishIs(true);
    chooseCare(*this, SCENE_DALAO);
    netAllSickFish(*this);
    curePatient(*this);
    EXPECT_THAT(gameData().getZhiLiaoYuTagKELVO(), IsEmpty());
    // Covers what was earned since the feeding, the decorating included.
    EXPECT_TRUE(hasEarnedPearls());
}

void PlayThrough::makeOverAndPhotograph() {
    for (const Room room : {kMakeUp, kDressUp}) {
        enter(room, room == kMakeUp ? SCENE_HUAZHUANG : SCENE_ZHUANGBAN);
        // Drops the sounds heard so far, so that the check below hears this room's alone.
        sounds();
        room == kMakeUp ? finishMakeUp(*this) : finishDressUp(*this);
        EXPECT_THAT(sounds(), Contains("Dunmarrow/zhizuowancheng.mp3"));
    }

    tapInFan("mainbtn_save");
    wait(1);
    tap("photo");
    wait(1);
    EXPECT_THAT(calls(), Contains("savePrintScreen"));
    tap("close");
    wait(1.5);
}

TEST_P(PlayThrough, EverySceneFromAnEmptySaveAndThenARestart) {
    options.size = GetParam();
    inEarlierRun([this] {
        start();
        careForAFish();
        makeOverAndPhotograph();

        tap("mainbtn_home");  // The fan is still open.
        waitForScene(SCENE_HOME);
        tap(*node("paopao").childWithTag(LANGUAGE_ENGLISH));
        wait(1);
        tap(node("language", LANGUAGE_CHINESE));
        wait(3);
    });

    start();
    EXPECT_TRUE(LanguageManager::getInstance().isChinese());
    // Cleaning gives 9, and catching, feeding and curing at least 1 each: 12 / 25 = 0.48.
    EXPECT_GE(gameData().getExpKELVO(), 12 / 25.0f) << "nine pearls for cleaning, and one each for the rest";
    EXPECT_THAT(gameData().getYuCountKELVO(), ElementsAre(1));
    EXPECT_EQ(Image::load(options.dataFolder / "screenshot.png").value().size(), GetParam());
    // The tank now opens on SCENE_YUGANG, and not on SCENE_QINGLI as at the first visit, so the
    // cleaning was kept too.
    enter(kTank, SCENE_YUGANG);
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayThrough, testing::Values(PlayTest::kFourToThree, PlayTest::kSixteenToNine));

}  // namespace
}  // namespace game
