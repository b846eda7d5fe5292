/*
 * Drives the title scene, where a language is picked and the corner buttons ask the phone for its
 * pages, and the map that leads on to the rooms. A pick goes from the bubble of the current
 * language to the pop-up, then to the stored settings, which the next launch uses without asking
 * the phone. The phone's side is played by prepared answers, and what it was asked is read back
 * from a list that empties on reading.
 */
#include "engine/storage/settings.h"
#include "frame/button_layer.h"
#include "frame/layers.h"
#include "meta/corner_views.h"
#include "meta/map_view.h"
#include "services/language_manager.h"
#include "services/records.h"
#include "support/play_test.h"

namespace game {
namespace {

class Title : public PlayTest {
protected:
    static LANGUAGE_TYPE language() { return LanguageManager::getInstance().getCurrentLanguage(); }

    void openTitle() {
        launchInto(SCENE_HOME);
        wait(0.5);
    }
    static bool bubbleShown() { return std::ranges::any_of(node("paopao").children(), &Node::isShown); }
    // Opens the pop-up through the bubble of the language in force, so the title must be open and
    // that bubble present. The last wait lets the change finish before the caller checks it.
    void pickLanguage(LANGUAGE_TYPE wanted) {
        tap(*node("paopao").childWithTag(language()));
        tap(node("language", wanted));
        wait(3.1);
    }
};

using Map = PlayTest;

TEST_F(Title, EveryLanguageCanBePickedAndTheChoiceSurvivesARestart) {
    inEarlierRun([this] {
        openTitle();
        // Counts on the enum running without gaps from Chinese to German. German comes last, so it
        // is the one the restart must find.
        for (int wanted = LANGUAGE_CHINESE; wanted <= LANGUAGE_GERMAN; ++wanted) {
            pickLanguage(static_cast<LANGUAGE_TYPE>(wanted));
            EXPECT_EQ(language(), wanted);
            EXPECT_TRUE(node("yinsizhengce").childWithTag(wanted)->isShown());
        }
    });
    launch();
    EXPECT_EQ(language(), LANGUAGE_GERMAN);
    EXPECT_THAT(calls(), Not(Contains("getLanguage")));
}

TEST_F(Title, APhoneThatNamesNoLanguageChangesAndSavesNothing) {
    options.phoneLanguage = 0;
    openTitle();
    EXPECT_EQ(settings().getInt("language", -1), -1);
    driver().javaSide().answers["getLanguage"] = "English";
    pickLanguage(LANGUAGE_PHONE);
    EXPECT_EQ(language(), LANGUAGE_CHINESE);

    // A number is accepted where the word was not, and what gets saved is the language it stands
    // for, French, and not the choice of following the phone.
    driver().javaSide().answers["getLanguage"] = "9";
    pickLanguage(LANGUAGE_PHONE);
    EXPECT_EQ(settings().getInt("language", -1), LANGUAGE_FRENCH);
}

TEST_F(Title, APhoneThatNamesALanguageTheGameDoesNotSpeakLeavesTheBubbleAndSavesNothing) {
    for (const int answer : {0, 14, -1, 99}) {
        // Starts each answer from an empty save, so nothing stored in one round can decide the
        // language of the next.
        writeSave("{}");
        options.phoneLanguage = answer;
        inEarlierRun([this, answer] {
            openTitle();
            EXPECT_EQ(language(), LANGUAGE_CHINESE) << answer;
            // pickLanguage() has to tap the bubble, so going on without one is pointless. The
            // assert leaves just this lambda; the loop goes on to the next answer.
            ASSERT_TRUE(bubbleShown()) << answer;
            pickLanguage(LANGUAGE_PHONE);
            EXPECT_EQ(language(), LANGUAGE_CHINESE) << answer;
            EXPECT_TRUE(bubbleShown()) << answer;
            EXPECT_EQ(settings().getInt("language", -1), -1) << answer;
        });
    }
}

TEST_F(Title, TheLanguagePopUpTakesOnlyTheFirstPick) {
    openTitle();
    tap(*node("paopao").childWithTag(language()));
    sounds();
    calls();
    tap(node("language", LANGUAGE_GERMAN));
    wait(0.1);
    tap(node("language", LANGUAGE_FRENCH));
    wait(3.1);
    EXPECT_EQ(language(), LANGUAGE_GERMAN);
    EXPECT_EQ(settings().getInt("language", -1), LANGUAGE_GERMAN);
    EXPECT_EQ(std::ranges::count(sounds(), "doudou.mp3"), 1);
    EXPECT_EQ(std::ranges::count(calls(), "hideBanner"), 1) << "the curtain started again";
    EXPECT_TRUE(node("paopao").childWithTag(LANGUAGE_GERMAN)->isShown());
}

TEST_F(Title, TheGlobalMoreGamesButtonDoesNotStayChinese) {
    options.phoneLanguage = LANGUAGE_CHINESE;
    openTitle();
    const auto& button = ButtonLayer::getInstance().moreGamesButton().ui().at<Sprite>("moregames");
    EXPECT_EQ(button.picture(), "moregames/moregame_zhongwen.png");
    pickLanguage(LANGUAGE_SPANISH);
    EXPECT_THAT(button.picture(), Not(HasSubstr("zhongwen")));
}

TEST_F(Title, CornerButtonsReachThePhone) {
    options.size = kSixteenToNine;
    openTitle();
    calls();
    const Node& privacy = *node("yinsizhengce").childWithTag(LANGUAGE_ENGLISH);
    tap("common");
    tap("moregames");
    // A press that ends away from the button is no tap, so four gestures give three calls.
    drag(centerOf(privacy), windowSize().center());
    tap(privacy);
    EXPECT_THAT(calls(), ElementsAre("onCommon", "onMore", "onYinSiZhengCe"));

    MainLayer::getInstance().addNew<YinSiZhengCeShuPingView>();
    tap(*node("yinsizhengce").childWithTag(LANGUAGE_ENGLISH));
    EXPECT_THAT(calls(), ElementsAre("onYinSiZhengCe"));
}

// A phone turned upright gives the game a window taller than it is wide. The taps go in as the driver's window points.
TEST_F(Title, InATallWindowThePanelIsWholeAndEveryButtonIsWithinReach) {
    options.size = {720, 1440};
    openTitle();
    EXPECT_EQ(windowSize(), (Size{720, 540}));
    // The game area is 720 wide and 540 high, centred in a window 1440 high: (1440 - 540) / 2 =
    // 450 is left on either side, so it runs from 450 to 990.
    EXPECT_THAT(driver().toWindow({0, 0}), IsNear({0, 450}));
    EXPECT_THAT(driver().toWindow({720, 540}), IsNear({720, 990}));
    const auto tapInWindow = [this](const Node& node) {
        const Vec2 at = driver().toWindow(centerOf(node));
        for (const std::string phase : {"down ", "up "}) {
            EXPECT_EQ(driver().execute(phase + std::to_string(at.x) + " " + std::to_string(at.y)), "{}");
        }
    };
    const auto panelIsOpen = [] { return !nodes("language").empty(); };

    calls();
    tapInWindow(node("common"));
    EXPECT_THAT(calls(), ElementsAre("onCommon")) << "the rating page";
    EXPECT_FALSE(panelIsOpen());

    tapInWindow(*node("paopao").childWithTag(language()));
    wait(1);
    ASSERT_TRUE(panelIsOpen());
    const Rect window = Rect::from({}, windowSize());
    UiLayer::getInstance().walk([&](const Node& part) {
        const auto* picture = dynamic_cast<const Sprite*>(&part);
        if (picture && part.isShown()) {
            EXPECT_THAT(part.worldBox(), LiesWithin(window)) << picture->picture();
        }
    });
    tapInWindow(node("close"));
    wait(0.1);
    EXPECT_FALSE(panelIsOpen());
    EXPECT_EQ(scene(), SCENE_HOME);
    EXPECT_EQ(language(), LANGUAGE_ENGLISH);
}

TEST_F(Map, EachRoomLeadsToItsSceneAndTheTankFirstToCleaning) {
    // The order matters for room 2: its first visit leads to SCENE_QINGLI and its second to
    // SCENE_YUGANG.
    const std::pair<int, CURRENTSCENE> rooms[] = {{1, SCENE_XUANZE},  {2, SCENE_QINGLI},    {2, SCENE_YUGANG},
                                                  {3, SCENE_ZHENSUO}, {4, SCENE_HUAZHUANG}, {5, SCENE_ZHUANGBAN}};
    launchInto(SCENE_MAP);
    wait(5);
    drag(centerOf(node("step", 1)), {512, 1});
    EXPECT_EQ(scene(), SCENE_MAP);
    for (const auto& [room, wanted] : rooms) {
        tap(node("step", room));
        waitForScene(wanted);
        tap("mainbtn_map");
        wait(6);
    }
}

TEST_F(Map, SelectingAPlaceZoomsAroundItAndThenGoesThere) {
    launchInto(SCENE_MAP);
    auto& map = dynamic_cast<MapView&>(*MainLayer::getInstance().getUINode());
    Node& clinic = node("step", 3);
    const Vec2 before = clinic.worldPosition();
    map.onSeleteScene(clinic);
    wait(1.4);
    EXPECT_FLOAT_EQ(map.ui().scaleX(), 1.2f);
    // The scale has reached 1.2 while the clinic has moved less than 0.1, so the zoom is centred
    // on the chosen place and not on the map's origin.
    EXPECT_THAT(clinic.worldPosition(), IsNear(before, 0.1f));
    EXPECT_EQ(MapManager::getInstance().getCurrentMap(), 3);
    waitForScene(SCENE_ZHENSUO);
}

}  // namespace
}  // namespace game
