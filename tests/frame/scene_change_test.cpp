/*
 * Plays the game from launch through its scene changes and checks what is shown, what is heard and
 * what the Java side is asked to do. Tests start with launch or launchInto, let game time pass
 * with wait, and tap nodes by name. calls() and sounds() hand over what was recorded since they
 * were last asked, so a bare call just empties the list. A scene change runs behind a curtain and
 * takes time: many checks belong to one moment of it, and waitForScene comes before a test relies
 * on the new scene.
 */
#include "engine/audio/audio.h"
#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "services/level_bar.h"
#include "services/reader_manager.h"
#include "services/records.h"
#include "services/sdk_manager.h"
#include "support/play_test.h"

namespace game {
namespace {

using Frame = PlayTest;

// Returns while the curtain is still on its way. Some tests use that to act or look in the middle
// of the change; the others follow it with waitForScene.
void changeTo(CURRENTSCENE scene) {
    ScreenManager::getInstance().changeScene(scene, true);
}

TEST_F(Frame, FromLaunchToTheMapByTouches) {
    launch();
    EXPECT_THAT(calls(), ElementsAre("getLanguage", "getBannerHeight", "hideBanner"));
    EXPECT_THAT(spritesShowing("loader/logo.png"), SizeIs(1));

    // The curtain starts at 0.5 s.
    wait(0.75);
    // The current scene is already the new one while the old picture is still up, so scene() alone
    // does not tell that a change is over.
    EXPECT_EQ(scene(), SCENE_HOME);
    EXPECT_THAT(spritesShowing("loader/logo.png"), SizeIs(1));
    wait(0.1);
    EXPECT_EQ(MainLayer::getInstance().getUINode(), nullptr);
    // The curtain is the same drawing, so it needs not the logo's picture, a second one of the window's size.
    EXPECT_THAT(spritesShowing("loader/logo.png"), IsEmpty());
    wait(0.9);
    EXPECT_THAT(nodes("kaishi"), IsEmpty());
    wait(0.1);
    EXPECT_THAT(calls(), ElementsAre("hideBanner", "showBanner"));
    EXPECT_THAT(sounds(), ElementsAre("sound/Dunmarrow/bg.mp3"));
    EXPECT_FALSE(ButtonLayer::getInstance().isVisible());
    wait(1.6);
    // Its picture, and the same picture laid whole under it.
    EXPECT_THAT(spritesShowing("loader/loading.png"), SizeIs(2));
    wait(0.1);
    EXPECT_THAT(spritesShowing("loader/loading.png"), IsEmpty());

    // Catches the button half faded in, when it is visible but must not yet react. The same tap
    // works after the fade, which shows that the first was refused for its moment and not for its
    // place.
    waitUntil([] { return node("kaishi").opacity() > 100 && isShown("kaishi"); });
    tap("kaishi");
    wait(2);
    EXPECT_EQ(scene(), SCENE_HOME) << "the button was still fading in";
    tap("kaishi");
    waitForScene(SCENE_MAP);
    EXPECT_THAT(calls(), ElementsAre("hideBanner", "showBanner"));
    EXPECT_THAT(nodes("step"), SizeIs(5));
    EXPECT_FALSE(isShown("mainbtn_next"));
}

// The curtain fades in over the logo, so the two must be one picture, or the shell and the fish show twice.
TEST_F(Frame, TheLogoTurnsIntoTheCurtainUnseen) {
    const auto largestChange = [](const Image& from, const Image& to) {
        int largest = 0;
        // Every seventh pixel both ways is enough for a shape shown twice, and spares comparing
        // whole shots.
        for (int y = 0; y < from.height(); y += 7) {
            for (int x = 0; x < from.width(); x += 7) {
                const Pixel a = from.at(x, y);
                const Pixel b = to.at(x, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return largest;
    };
    launch();
    wait(0.4);
    const Image logo = screenshot();
    // The logo leaves at 0.8 s, while the curtain is still fading in; it is whole from 1 s.
    double now = 0.4;
    for (const double at : {0.55, 0.65, 0.75, 0.85, 0.95, 1.05, 1.5}) {
        // exchange returns the old time and stores the new one, so the list can hold times since
        // launch: the first wait is 0.55 - 0.4 = 0.15 s, the next 0.1 s.
        wait(at - std::exchange(now, at));
        SCOPED_TRACE(at);
        // Blending two equal pictures may round a channel by a step or so; 2 of 255 allows for
        // that and not for a visible change.
        EXPECT_LE(largestChange(logo, screenshot()), 2);
    }
}

// The logo and the curtain cover the game, so a wide window crops their top and foot; a tall one shows the game in
// 4:3 between black bars, and crops nothing. The shell, the fish and the name must keep clear of all four edges of the
// game. Only water reaches them, and the sea's colours all have less red than green, where the name's outline, its
// letters and the warm fish have more.
class LogoShapes : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    /// Warm pixels at the edges of the game, which lies across the shot's middle, and pixels of the bars not black.
    static std::pair<int, int> warmEdgesAndLitBars(const Image& shot) {
        constexpr int kBand = 6;
        // In a window of 720 by 1440 the game is 540 high, so top is 450 and foot 989, and the
        // rows outside are bars. Where the game fills the height, top is 0 and no row counts as a
        // bar.
        const int top = (shot.height() - static_cast<int>(windowSize().height)) / 2;
        const int foot = shot.height() - 1 - top;
        int warm = 0;
        int lit = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const Pixel pixel = shot.at(x, y);
                if (y < top || y > foot) {
                    lit += pixel.r + pixel.g + pixel.b > 0;
                    continue;
                }
                // The smallest of the four distances is the one to the nearest edge of the game,
                // not of the window, so the band is 6 pixels wide along all four sides.
                const bool atEdge = std::min({x, y - top, shot.width() - 1 - x, foot - y}) < kBand;
                if (atEdge && pixel.r > pixel.g + 24) ++warm;
            }
        }
        return {warm, lit};
    }
};

TEST_P(LogoShapes, ShowTheNameWhole) {
    // The size has to be set before the launch, which opens the window with it.
    options.size = GetParam();
    launch();
    wait(0.2);
    const Image logo = screenshot();
    EXPECT_EQ((Size{static_cast<float>(logo.width()), static_cast<float>(logo.height())}), options.size);
    EXPECT_EQ(warmEdgesAndLitBars(logo), std::pair(0, 0)) << "the logo";
    // Now 1.2 s after the launch: the curtain, whole from 1 s, has replaced the logo, which left
    // at 0.8 s.
    wait(1.0);
    EXPECT_EQ(warmEdgesAndLitBars(screenshot()), std::pair(0, 0)) << "the curtain over the emptied logo";
    waitForScene(SCENE_HOME);
    changeTo(SCENE_MAP);
    wait(1.0);
    EXPECT_EQ(warmEdgesAndLitBars(screenshot()), std::pair(0, 0)) << "the curtain between the title and the map";
}

// The first two are taller than 4:3 and get bars, the last two are wider and crop the pictures,
// and the middle one does neither.
INSTANTIATE_TEST_SUITE_P(FromOneByTwoToTwentyOneByNine, LogoShapes,
                         testing::Values(Size{720, 1440}, Size{768, 1024}, PlayTest::kFourToThree,
                                         PlayTest::kSixteenToNine, Size{2560, 1080}));

// A null interstitial means that none may be asked for, and SCENE_NONE that there is no button
// onwards. The order of the rows matters: SCENE_HOME comes twice, because its first visit shows no
// ad and its second does.
TEST_F(Frame, EachSceneHasItsAdsItsBarAndItsWayOn) {
    const char* chartboost = "showChartBoostInterstitial";
    const char* admob = "showAdmobInterstitial";
    const struct {
        CURRENTSCENE scene;
        const char* interstitial;
        CURRENTSCENE next;
    } cases[] = {
        {SCENE_HOME, nullptr, SCENE_NONE},        {SCENE_HOME, chartboost, SCENE_NONE},
        {SCENE_MAP, nullptr, SCENE_NONE},         {SCENE_TROPHY, nullptr, SCENE_MAP},
        {SCENE_YUGANG, chartboost, SCENE_MAP},    {SCENE_YUTANG_1, chartboost, SCENE_MAP},
        {SCENE_YUTANG_2, admob, SCENE_MAP},       {SCENE_YUTANG_3, chartboost, SCENE_MAP},
        {SCENE_ADS_ONLY, admob, SCENE_MAP},       {SCENE_HUAZHUANG, admob, SCENE_MAP},
        {SCENE_ZHUANGBAN, chartboost, SCENE_MAP}, {SCENE_DALAO, chartboost, SCENE_YUGANG},
        {SCENE_ZHENSUO, admob, SCENE_MAP},        {SCENE_XUANZE, admob, SCENE_MAP},
        {SCENE_QINGLI, admob, SCENE_YUGANG},      {SCENE_WEISHI, chartboost, SCENE_YUGANG},
        {SCENE_ZHUANGSHI, admob, SCENE_YUGANG},
    };
    launch();
    for (const auto& [wanted, interstitial, next] : cases) {
        SCOPED_TRACE(wanted);
        // Drops what the tap at the end of the previous row set off, so that the list below
        // belongs to this change.
        calls();
        changeTo(wanted);
        waitForScene(wanted);
        std::vector<std::string> expected{"hideBanner", "showBanner"};
        if (interstitial) expected.emplace_back(interstitial);
        // The makeover lists and the fish being fed leave room for the banner, as tall as the phone says it is.
        if (wanted == SCENE_HUAZHUANG || wanted == SCENE_ZHUANGBAN || wanted == SCENE_WEISHI)
            expected.emplace_back("getBannerHeight");
        EXPECT_EQ(calls(), expected);
        EXPECT_EQ(level::current() != nullptr, wanted != SCENE_HOME && wanted != SCENE_TROPHY);
        ASSERT_EQ(isShown("mainbtn_next"), next != SCENE_NONE);
        if (next == SCENE_NONE) continue;
        // The same button serves both ways on; a negative x scale mirrors it where it leads back
        // to SCENE_YUGANG.
        EXPECT_EQ(node("mainbtn_next").scaleX() < 0, next == SCENE_YUGANG);
        tap("mainbtn_next");
        EXPECT_EQ(scene(), next);
    }
}

TEST_F(Frame, TheTrophyRoomHasNoLevelBarEvenWhenATrophyInterruptsAScene) {
    launchInto(SCENE_YUGANG);
    ASSERT_NE(level::current(), nullptr);
    TrophyManager::getInstance().openTrophy(1);
    // This button leads to SCENE_MAP, as the table above shows, but the opened trophy takes the
    // player to SCENE_TROPHY instead. The level bar that was there before must go with the old
    // scene.
    tap("mainbtn_next");
    wait(4.1);
    ASSERT_EQ(scene(), SCENE_TROPHY);
    EXPECT_THAT(nodes("level"), IsEmpty());
}

TEST_F(Frame, TheBannerLiftsTheSceneOnlyWhileItIsBothWantedAndLoaded) {
    const auto lift = [] {
        // Joins two facts in one number: without its background a lifted scene would give -65, so
        // 65 means that the scene is lifted and the background shown.
        return isShown("banner_bg") ? MainLayer::getInstance().y() : -MainLayer::getInstance().y();
    };
    launchInto(SCENE_MAP);
    EXPECT_EQ(lift(), 0);
    changeTo(SCENE_MAP);
    // The banner is loaded now but not wanted during the change, so nothing moves until the scene
    // has arrived. The next change lowers the scene at once.
    driver().java("onBannerSuccess");
    EXPECT_EQ(lift(), 0);
    waitForScene(SCENE_MAP);
    EXPECT_EQ(lift(), 65);
    changeTo(SCENE_MAP);
    EXPECT_EQ(lift(), 0);

    // The result is the answer plus 15: " 50px" gives 50 + 15 = 65, with the space and the unit
    // skipped. Text without a number, a number too big for int, and one to which 15 cannot be
    // added without overflow all count as 0.
    const std::pair<const char*, int> answers[] = {
        {" 50px", 65}, {"tall", 15}, {"99999999999999999999", 15}, {"2147483647", 15}};
    for (const auto& [answer, height] : answers) {
        driver().javaSide().answers["getBannerHeight"] = answer;
        EXPECT_EQ(SDKManager::getInstance().getBannerHeight(), height) << answer;
    }
    driver().javaSide().missing.insert("getBannerHeight");
    EXPECT_EQ(SDKManager::getInstance().getBannerHeight(), 15);
}

TEST_F(Frame, NothingOfTheOldSceneOutlivesTheCurtain) {
    launchInto(SCENE_ADS_ONLY);
    const Vec2 gearHome = node("mainbtn_set_on").worldPosition();
    // Starts a drag and never ends it, so the buttons are away from their places when the scene
    // changes; the new scene must put them back.
    ButtonLayer::getInstance().onDropStartAction();
    changeTo(SCENE_MAP);
    wait(0.2);
    // Added while the change is already running, so clearing the layer just at its start would
    // miss this node. The Weak handle reads null once it is destroyed.
    const Weak<Node> straggler = EffectLayer::getInstance().addNew<Node>();
    waitForScene(SCENE_MAP);
    EXPECT_FALSE(straggler);
    EXPECT_THAT(node("mainbtn_set_on").worldPosition(), IsNear(gearHome));
}

TEST_F(Frame, TheBackKeyOpensTheCommonPageOnceAndThenTheExitDialog) {
    launch();
    calls();
    for (int i = 0; i < 3; ++i) driver().back();
    EXPECT_THAT(calls(), ElementsAre("showCommon", "showExit", "showExit"));
}

TEST_F(Frame, TheOpenFanSwallowsOneTapAndItsButtonsWork) {
    launchInto(SCENE_MAP);
    wait(5);
    tap("mainbtn_set_on");
    wait(0.5);
    calls();
    tap("mainbtn_common");
    tap("moregames");
    EXPECT_THAT(calls(), ElementsAre("showCommon", "onMore"));

    // With the fan open, the tap on a step closes the fan and goes no further: the scene stays and
    // the home button disappears.
    tap(node("step", 3));
    wait(0.5);
    EXPECT_EQ(scene(), SCENE_MAP);
    EXPECT_FALSE(isShown("mainbtn_home"));

    tap("mainbtn_set_on");
    wait(0.5);
    tap("mainbtn_home");
    EXPECT_EQ(scene(), SCENE_HOME);
}

TEST_F(Frame, NoButtonIsStrandedByATapOrADragWhileTheFanMoves) {
    launchInto(SCENE_ADS_ONLY);
    wait(1);
    // A reference to the live button, next to a copy of its position at rest, to compare after all
    // the moving.
    const Node& moreGames = ButtonLayer::getInstance().moreGamesButton();
    const Vec2 moreGamesHome = moreGames.position();
    tap("mainbtn_set_on");
    wait(0.5);
    calls();

    // Starts closing the fan, and the next tap falls on a button that is still moving. The drag
    // then begins before the closing is over, so two movements compete for the same buttons.
    tap("mainbtn_set_off");
    tap("mainbtn_common");
    EXPECT_THAT(calls(), ElementsAre("showCommon"));
    ButtonLayer::getInstance().onDropStartAction();
    wait(0.5);
    ButtonLayer::getInstance().onDropEndAction();
    wait(0.5);
    EXPECT_FALSE(isShown("mainbtn_common"));
    EXPECT_THAT(moreGames.position(), IsNear(moreGamesHome));
    EXPECT_EQ(moreGames.rotation(), 0);
}

TEST_F(Frame, TheMusicSwitchSurvivesARestart) {
    inEarlierRun([this] {
        launchInto(SCENE_MAP);
        wait(1);
        tap("mainbtn_set_on");
        wait(0.5);
        tap("mainbtn_music_on");
    });
    launchInto(SCENE_MAP);
    wait(1);
    // Forgets the music started by the launch, so the empty lists below speak of the switch alone.
    sounds();
    tap("mainbtn_set_on");
    wait(0.5);
    EXPECT_THAT(sounds(), IsEmpty());
    // Off means volume 0 and not stopped music, which is why switching it on again starts no new
    // sound.
    EXPECT_EQ(audio().musicVolume(), 0);
    tap("mainbtn_music_off");
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_THAT(sounds(), IsEmpty()) << "the music was playing all along";
}

TEST_F(Frame, LayoutsStickToTheirEdgeOfAWideWindow) {
    options.size = kSixteenToNine;
    launch();
    const struct {
        ALIGNTYPE align;
        SCALETYPE scale;
        Rect box;
    } cases[] = {
        {ALIGN_RIGHT_TOP, SCALE_SMALL, {480, 0, 1920, 1080}},
        {ALIGN_CENTER, SCALE_BIG, {0, -180, 1920, 1260}},
        {ALIGN_BOTTOM_CENTER, SCALE_FULL_X, {0, 0, 1920, 1440}},
        {ALIGN_LEFT_TOP, SCALE_NONE, {0, 312, 1024, 1080}},
        {ALIGN_TOP_CENTER, SCALE_FULL_Y, {240, 0, 1680, 1080}},
        {ALIGN_RIGHT_CENTER, SCALE_NONE, {896, 156, 1920, 924}},
        {ALIGN_CENTER, SCALE_FULL, {0, 0, 1920, 1080}},
    };
    // The layout is 1024 by 768, and the boxes read left, foot, right, top. Filling the window
    // takes a factor of 1.875 in x and 1.40625 in y. SCALE_SMALL takes the smaller, giving 1440 by
    // 1080, which aligned right starts at 480. SCALE_BIG takes the larger, giving 1920 by 1440,
    // which centred hangs over by 180 at the top and the foot. SCALE_FULL stretches each axis by
    // its own factor.
    for (const auto& [align, scale, box] : cases) {
        EXPECT_EQ(ReaderManager::getNodeFromStudio("ewq_csb/ditu.csb", align, scale)->worldBox(), box)
            << align << " " << scale;
    }
}

TEST_F(Frame, OnlyAShownNodeIsHitAndAShadowGoesByTag) {
    launchInto(SCENE_ADS_ONLY);
    Node& holder = UiLayer::getInstance().addNew<Node>();
    holder.setPosition({100, 100});
    Node& target = holder.addNew<Node>();
    target.setSize({50, 50});
    const Vec2 inside{120, 120};
    EXPECT_TRUE(BaseView::getIsClickNode(&target, inside));
    EXPECT_FALSE(BaseView::getIsClickNode(&target, {160, 120}));
    EXPECT_FALSE(BaseView::getIsClickNode(nullptr, inside));
    // Three ways of not being seen: clear, hidden itself, and hidden through its parent while its
    // own flag still says visible.
    const std::function<void(bool)> hiders[] = {[&](bool on) { target.setOpacity(on ? 0 : 255); },
                                                [&](bool on) { target.setVisible(!on); },
                                                [&](bool on) { holder.setVisible(!on); }};
    for (const auto& hide : hiders) {
        hide(true);
        EXPECT_FALSE(BaseView::getIsClickNode(&target, inside));
        EXPECT_FALSE(BaseView::getIsClickNodeCircle(&target, inside, 100));
        hide(false);
    }
    // The circle lies around the target's position (100, 100), and 100 is its diameter: 49.9 away
    // is inside, and exactly 50 is not.
    EXPECT_TRUE(BaseView::getIsClickNodeCircle(&target, {100, 149.9f}, 100));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(&target, {100, 150}, 100)) << "the edge is outside";

    for (const int tag : {2, 1, 1}) {
        Node& shadow = holder.addNew<Node>();
        shadow.setName("yingzi");
        shadow.setTag(tag);
    }
    target.setTag(1);
    // The children are the target and then the shadows with tags 2, 1 and 1. Index 2 is the first
    // whose tag matches the target's, so the earlier of two matches wins.
    EXPECT_EQ(BaseView::getYingZi(target), holder.children().at(2));
}

TEST_F(Frame, APopupCanComeAndGoOnePartAtATime) {
    launchInto(SCENE_ADS_ONLY);
    const Ref<BaseView> popup = create<BaseView>();
    popup->setUINode(&popup->addNew<Node>());
    // The scale is 2 and not 1, so the test notices if the animation brings the parts to a fixed
    // size instead of their own.
    for (int i = 0; i < 3; ++i) popup->ui().addNew<Node>().setScale(2);
    const auto scales = [&] {
        std::vector<float> all;
        for (const Node* part : popup->ui().children()) all.push_back(part->scaleX());
        return all;
    };
    UiLayer::getInstance().addSUINode(popup, ADD_UI_ONE_BY_ONE);
    wait(0.5);
    // At 0.5 s the first part is whole, the second is just starting and the third still waits at
    // 0.
    EXPECT_THAT(scales(), ElementsAre(2, testing::Lt(0.01f), 0));
    wait(0.45);
    EXPECT_THAT(scales(), ElementsAre(2, 2, 2));

    bool closed = false;
    BaseView::removeSUINode(*popup, ADD_UI_ONE_BY_ONE, [&] { closed = true; });
    wait(0.45);
    // The parts leave in reverse order: the last two have shrunk to 0 before the first begins.
    EXPECT_THAT(scales(), ElementsAre(testing::FloatNear(2, 0.01f), 0, 0));
    wait(0.45);
    EXPECT_FALSE(closed);
    wait(0.05);
    EXPECT_TRUE(closed);
    // The Ref keeps the popup alive after its removal, so it can still be asked.
    EXPECT_FALSE(popup->isRunning());
}

}  // namespace
}  // namespace game
