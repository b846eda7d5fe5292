/*
 * Checks the scene where a fishing pond is chosen, and how its three farms open with the player's
 * level: the first can be entered at level 1, the second opens at level 5 and the third at 15. The
 * level is set at launch, or set later and taken up by entering the scene again. A tap within the
 * first second is ignored, so the tests wait before they choose.
 */
#include "frame/screen_manager.h"
#include "services/language_manager.h"
#include "support/pond_play.h"

namespace game {
namespace {

class FarmChooser : public PlayTest {
protected:
    void enterAtLevel(int level) {
        launchInto(SCENE_XUANZE, [level] { gameData().setLevelKELVO(level); });
    }
    // Both marks of a closed farm must be gone, the tint and the lock.
    static bool looksOpen(int farm) {
        const Node& button = node(numbered("select_yuchang", farm));
        return button.color() == kWhite && !button.at("suo").isVisible();
    }
};

TEST_F(FarmChooser, TakesNoTapInItsFirstSecondAndThenOpensTheFirstPond) {
    enterAtLevel(1);
    wait(0.8);
    tap("select_yuchang1");
    EXPECT_EQ(scene(), SCENE_XUANZE);
    enterPond(*this, 1);
    EXPECT_TRUE(isShown("di/1"));
}

TEST_F(FarmChooser, ALockedFarmShowsItsSignForASecondInThePlayersLanguage) {
    enterAtLevel(4);
    wait(3);
    EXPECT_FALSE(looksOpen(2));
    tap("select_yuchang2");
    wait(0.5);
    tap("select_yuchang2");
    LanguageManager::getInstance().setCurrentLanguage(LANGUAGE_CHINESE);
    tap("select_yuchang3");
    EXPECT_THAT(spritesShowing("ewq_ditu/jiesuo1.png"), SizeIs(2)) << "each tap brings a sign of its own";
    EXPECT_THAT(spritesShowing("ewq_ditu/jiesuo_2.png"), SizeIs(1));

    // The first sign is now 1.05 seconds old and gone, and the second is 0.55 old and still there;
    // a further 0.55 ends that one too.
    wait(0.55);
    EXPECT_THAT(spritesShowing("ewq_ditu/jiesuo1.png"), SizeIs(1));

    wait(0.55);
    EXPECT_THAT(spritesShowing("ewq_ditu/jiesuo1.png"), IsEmpty());
    EXPECT_THAT(spritesShowing("ewq_ditu/jiesuo_2.png"), IsEmpty());
    EXPECT_EQ(scene(), SCENE_XUANZE);
}

TEST_F(FarmChooser, TheSecondFarmUnlocksAtLevelFiveOnceInARun) {
    enterAtLevel(5);
    wait(2.3);
    EXPECT_FALSE(looksOpen(2));
    wait(0.2);
    EXPECT_TRUE(looksOpen(2));
    EXPECT_THAT(sounds(), Contains(HasSubstr("kaisuo")));

    // Unlocking is played once: on a second visit the farm is open at once and the sound must not
    // come again. The check above has emptied the sound list.
    ScreenManager::getInstance().changeScene(SCENE_XUANZE, false);
    EXPECT_TRUE(looksOpen(2));
    wait(3);
    EXPECT_THAT(sounds(), Not(Contains(HasSubstr("kaisuo"))));
    enterPond(*this, 2);
    EXPECT_TRUE(isShown("di/2"));
    EXPECT_FALSE(isShown("di/1"));
}

TEST_F(FarmChooser, TheThirdFarmWaitsForLevelFifteen) {
    enterAtLevel(14);
    wait(3);
    tap("select_yuchang3");
    EXPECT_FALSE(looksOpen(3));
    EXPECT_EQ(scene(), SCENE_XUANZE);

    gameData().setLevelKELVO(15);
    ScreenManager::getInstance().changeScene(SCENE_XUANZE, false);
    wait(3);
    EXPECT_TRUE(looksOpen(3));
    enterPond(*this, 3);
    EXPECT_TRUE(isShown("di/3"));
}

}  // namespace
}  // namespace game
