/*
 * Paints and dresses the face in the make-up scene and compares the pixels of single layers before
 * and after. The fixture enters the scene with the bar turned to a known tool, and its image
 * helpers capture one layer at a time, so paint on one cannot hide a fault in another. The
 * remaining tests follow the lists, the page arrows, the locks and the rewards, mostly through
 * nodes, sounds and the saved choices.
 */
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "support/bar_play.h"
#include "support/makeover_play.h"

namespace game {
namespace {

const auto kCelebration = HasSubstr("zhizuowancheng.mp3");

class MakeUp : public PlayTest {
protected:
    void enter() {
        launchInto(SCENE_HUAZHUANG);
        turnToTool(*this, "meizhuangdan");
    }

    /// The layer alone, as it is on screen.
    static Image lookOf(KELVOHUAZHUANG_LIST layer) {
        const Ref<RenderTexture> picture = create<RenderTexture>(windowSize());
        picture->capture(makeUpSprite(layer));
        return picture->readImage();
    }

    /// How the layer would look with that picture in place of its own.
    static Image lookWith(KELVOHUAZHUANG_LIST layer, const std::string& file) {
        Sprite& sprite = makeUpSprite(layer);
        // The reference keeps the layer's own texture alive while the sprite shows another
        // picture. It is put back before returning, so the comparison leaves no trace on the
        // scene.
        const Ref<Texture> own = sprite.texture();
        sprite.setPicture("ewq_huazhuang/st/ewq_" + file + ".png");
        Image look = lookOf(layer);
        sprite.setTexture(own);
        return look;
    }

    static std::vector<Vec2> pointsThatDiffer(const Image& a, const Image& b) {
        std::vector<Vec2> points;
        for (int row = 0; row < a.height(); ++row) {
            for (int x = 0; x < a.width(); ++x) {
                // Image rows count down from the top while world points count up from the bottom.
                // In an image 768 high, row 0 becomes y 768 and row 700 becomes y 68. Both images
                // must have the same size.
                if (a.at(x, row) != b.at(x, row))
                    points.push_back({static_cast<float>(x), static_cast<float>(a.height() - row)});
            }
        }
        return points;
    }
    static size_t difference(const Image& a, const Image& b) { return pointsThatDiffer(a, b).size(); }
};

TEST_F(MakeUp, EachBrushPaintsItsOwnLayerWithoutHolesEvenInFastSwipes) {
    enter();
    const std::pair<KELVOHUAZHUANG_LIST, const char*> layers[] = {
        {HUAZHUANG_YANXIAN, "yanxian11"}, {HUAZHUANG_YANYING, "yanying11"}, {HUAZHUANG_JIEMAO, "jiemao11"},
        {HUAZHUANG_MEIMAO, "meimao11"},   {HUAZHUANG_SAIHONG, "saihong11"}, {HUAZHUANG_KOUHONG, "kouhong11"}};
    for (const auto& [layer, picture] : layers) {
        const Image bare = lookOf(layer);
        paintLayer(*this, layer, 11);
        // Makes sure that paint landed at all. The next check then demands that the painted layer
        // match the full picture to the pixel, so a single hole fails it.
        EXPECT_GT(difference(lookOf(layer), bare), 500u) << picture;
        EXPECT_EQ(difference(lookOf(layer), lookWith(layer, picture)), 0u) << picture;
    }
}

TEST_F(MakeUp, PaintLandsUnderTheTipOfABrushThatIsStillTilted) {
    options.size = kSixteenToNine;
    enter();
    pickMakeUp(*this, HUAZHUANG_SAIHONG, 3);
    const Image bare = lookOf(HUAZHUANG_SAIHONG);
    const Sprite& blush = makeUpSprite(HUAZHUANG_SAIHONG);
    const Vec2 cheek = blush.toWorld(blush.size().at(0.8f, 0.5f));

    pullOutTool(*this, "saihong");
    // Read right after the pull, before the brush is aimed, as the point from which the tip
    // travels to the cheek.
    const Vec2 firstTip = node("drop_view").toWorld(node("drop_view").size().at(0.05f, 0.95f));
    letGo(*this, aimBrush(*this, cheek));

    const std::vector<Vec2> painted = pointsThatDiffer(lookOf(HUAZHUANG_SAIHONG), bare);
    EXPECT_THAT(painted, Contains(IsNear(cheek, 1)));
    const float radius = 30 * ScreenManager::getScreenNodeScaleX(blush);
    // A direction of length 1 from the first tip to the cheek. At a scale of 1 the radius is 30,
    // so the next line looks 39 beyond the cheek on that path and expects no paint there, although
    // the cheek itself is painted.
    const Vec2 ahead = (cheek - firstTip) / distance(cheek, firstTip);
    EXPECT_THAT(painted, Not(Contains(IsNear(cheek + ahead * (1.3f * radius), 1))));
}

TEST_F(MakeUp, TheClearIconWipesOneLayerForGood) {
    enter();
    const Image bareLips = lookOf(HUAZHUANG_KOUHONG);
    paintLayer(*this, HUAZHUANG_SAIHONG, 3);
    // Kept as a control: wiping the lips must not change one pixel of the blush.
    const Image blush = lookOf(HUAZHUANG_SAIHONG);
    paintLayer(*this, HUAZHUANG_KOUHONG, 5);

    pickMakeUp(*this, HUAZHUANG_KOUHONG, 0);
    EXPECT_EQ(difference(lookOf(HUAZHUANG_KOUHONG), bareLips), 0u);
    EXPECT_EQ(difference(lookOf(HUAZHUANG_SAIHONG), blush), 0u);
    // After the clear icon the saved choice is 1, not 0.
    EXPECT_EQ(gameData().getHuaZhuangKouHongKELVO(), 1);

    // A dab at one corner shows the painter's picture again, which must be bare too.
    pullOutTool(*this, "kouhong");
    letGo(*this, aimBrush(*this, makeUpSprite(HUAZHUANG_KOUHONG).toWorld({5, 5})));
    EXPECT_EQ(difference(lookOf(HUAZHUANG_KOUHONG), bareLips), 0u);
}

TEST_F(MakeUp, TheNextVisitKeepsHerChoicesButNotThePaint) {
    enter();
    const Image bare = lookOf(HUAZHUANG_YANYING);
    paintLayer(*this, HUAZHUANG_YANYING, 5);
    pickMakeUp(*this, HUAZHUANG_TOUFA, 7);
    pickMakeUp(*this, HUAZHUANG_ERHUAN, 9);

    // Enters the same scene again, which starts a new visit.
    goTo(SCENE_HUAZHUANG);
    for (const std::string picture : {"toufa7", "toufah7", "erzui9", "xianglian0"})
        EXPECT_THAT(spritesShowing("ewq_huazhuang/st/ewq_" + picture + ".png"), SizeIs(1)) << picture;

    pullOutTool(*this, "yanying");
    letGo(*this, aimBrush(*this, makeUpSprite(HUAZHUANG_YANYING).toWorld({1, 1})));
    // Leaves room for the dab itself, but not for a whole layer, which changes more than 500
    // pixels in the brush test above. The tick must still sit on colour 5, the choice from the
    // last visit.
    EXPECT_LT(difference(lookOf(HUAZHUANG_YANYING), bare), 200u);
    ASSERT_THAT(nodes("list_yes"), SizeIs(1));
    EXPECT_EQ(node("list_yes").parent(), shownIcon(HUAZHUANG_YANYING, 5));
}

TEST_F(MakeUp, IsCompleteOnceWhenTheLastLayerHasBeenTouchedAndTheBrushIsPutBack) {
    options.size = kSixteenToNine;
    enter();
    for (const MakeUpCategory& category : kMakeUpCategories) {
        if (category.id == HUAZHUANG_KOUHONG) continue;
        // Layers that are painted need real strokes. For the other lists the clear icon is enough
        // to count as touched, so only the lipstick is missing after the loop.
        category.isPainted() ? paintLayer(*this, category.id, 3) : pickMakeUp(*this, category.id, 0);
    }
    EXPECT_EQ(gameData().getHuaZhuangTouFaKELVO(), 1) << "she is never bald";

    // Neither a colour, nor a stroke beside the lips, nor a closed screenshot preview stands in for the lipstick.
    pickMakeUp(*this, HUAZHUANG_KOUHONG, 3);
    pullOutTool(*this, "kouhong");
    letGo(*this, aimBrush(*this, centerOf(makeUpSprite(HUAZHUANG_MEIMAO))));
    MainLayer::getInstance().notifyView(kPanelClosed);
    pullOutTool(*this, "kouhong");
    const Vec2 finger = aimBrush(*this, centerOf(makeUpSprite(HUAZHUANG_KOUHONG)));
    // The lips have been painted by now, but the finger is still down. The celebration has to wait
    // for the release.
    EXPECT_THAT(sounds(), Not(Contains(kCelebration)));

    letGo(*this, finger);
    EXPECT_THAT(sounds(), Contains(kCelebration));
    finishMakeUp(*this);
    EXPECT_THAT(sounds(), Not(Contains(kCelebration)));

    // A new visit may celebrate again, but only once.
    ScreenManager::getInstance().changeScene(SCENE_HUAZHUANG, false);
    finishMakeUp(*this);
    EXPECT_THAT(sounds(), Contains(kCelebration).Times(1));
}

TEST_F(MakeUp, TheListClosesForATouchOnHerAPageTurnAndTheSponge) {
    enter();
    // Gives the list a second to finish opening or closing, then returns its first real icon, or
    // null when the list is closed.
    const auto listAfterAMoment = [&] {
        wait(1);
        return shownIcon(HUAZHUANG_YANXIAN, 1);
    };
    tap("tool1/yanxian");
    // A weak pointer does not keep the icon alive. If the list were built anew instead of shown
    // again, the comparison further down would fail.
    const Weak<Node> firstIcon = listAfterAMoment();
    ASSERT_TRUE(firstIcon);
    tap("face");
    EXPECT_FALSE(listAfterAMoment());
    tap("tool1/yanxian");
    EXPECT_EQ(listAfterAMoment(), firstIcon.get()) << "the same list comes back";

    turnToTool(*this, "meibi");
    EXPECT_FALSE(listAfterAMoment());
    tap(turnToTool(*this, "yanxian"));
    EXPECT_TRUE(listAfterAMoment());

    pullOutTool(*this, "meizhuangdan");
    // The finger is still down here, so the list must close during the drag and not at its end.
    driver().move(centerOf(node("face")));
    EXPECT_FALSE(listAfterAMoment());
    EXPECT_THAT(sounds(), testing::IsSupersetOf({HasSubstr("lizilingling.mp3"), HasSubstr("shua.mp3")}));
    letGo(*this, centerOf(node("face")));

    pullOutTool(*this, "shuzi");
    driver().move(centerOf(node("face")));
    EXPECT_THAT(nodes("drop_view"), IsEmpty()) << "the comb only opens its list";
    EXPECT_TRUE(shownIcon(HUAZHUANG_TOUFA, 1));
    driver().up(centerOf(node("face")));
}

TEST_F(MakeUp, TheArrowsAtTheEndsOfTheBarTurnItsPagesOneAtATime) {
    options.size = {2560, 1080};
    enter();
    // The tools of all pages can exist at once, so it is the place on screen that tells which page
    // is showing.
    const auto showing = [](const std::string& tool) { return isOnScreen(centerOf(node(tool))); };
    tap("tool1/yanxian");
    wait(1);
    ASSERT_TRUE(shownIcon(HUAZHUANG_YANXIAN, 1));
    // Empties the record, so the click checked below can only come from the arrow.
    sounds();

    tap("tool1/xiaye");
    wait(1);
    EXPECT_TRUE(showing("tool2/jiemao") && showing("tool2/saihong") && !showing("tool1/yanxian"));
    EXPECT_THAT(sounds(), Contains("click_btn.mp3"));
    EXPECT_FALSE(shownIcon(HUAZHUANG_YANXIAN, 1)) << "a new page closes the list";

    tap("tool2/xiaye");
    wait(0.5);
    EXPECT_TRUE(showing("tool3/kouhong") && showing("tool3/erhuan"));
    EXPECT_THAT(nodes("tool3/xiaye"), IsEmpty()) << "the last page has no way on";

    tap("tool3/shangye");
    wait(0.5);
    tap("tool2/shangye");
    wait(0.5);
    EXPECT_TRUE(showing("tool1/meizhuangdan") && !showing("tool2/jiemao"));
    EXPECT_THAT(nodes("tool1/shangye"), IsEmpty());
    EXPECT_THAT(spritesShowing("common/page_c.png"), SizeIs(1));
}

TEST_F(MakeUp, ALockedHairStyleOpensAfterAWatchedVideo) {
    enter();
    // This signal alone does not open the lock. Item 12 still asks for the video and the hair
    // stays at 1 until the close signal has arrived.
    driver().java("onRewardVideoSuccess");
    pickMakeUp(*this, HUAZHUANG_TOUFA, 12);
    EXPECT_THAT(calls(), Contains("showRewardVideo"));
    EXPECT_EQ(gameData().getHuaZhuangTouFaKELVO(), 1);

    driver().java("onRewardVideoCloseComplete");
    pickMakeUp(*this, HUAZHUANG_TOUFA, 12);
    EXPECT_EQ(makeUpSprite(HUAZHUANG_TOUFA).picture(), "ewq_huazhuang/st/ewq_toufa12.png");
}

TEST_F(MakeUp, PraisePaysOnePearlForEachListOpenedAndNeverForTheClearIcon) {
    enter();
    const auto kPraise = testing::AnyOf(HasSubstr("wow.mp3"), HasSubstr("good.mp3"));
    // Makes 36 picks in all, one through the helper and 35 taps on the icon. The pearls are
    // counted before the wait, while they are still in the air, and have two seconds to land
    // before the next round.
    const auto pearlsFromPicking = [&](KELVOHUAZHUANG_LIST id, int item) {
        pickMakeUp(*this, id, item);
        for (int pick = 0; pick < 35; ++pick) tapIcon(*this, id, item);
        const size_t pearls = pearlsFlying();
        wait(2);
        return pearls;
    };
    EXPECT_EQ(pearlsFromPicking(HUAZHUANG_YANXIAN, 0), 0u);
    EXPECT_THAT(sounds(), Not(Contains(kPraise)));

    EXPECT_EQ(pearlsFromPicking(HUAZHUANG_YANXIAN, 1), 1u);
    // Praise comes now and then: at least 2 times and at most 17 in 36 picks.
    EXPECT_THAT(sounds(), Contains(kPraise).Times(testing::AllOf(testing::Gt(1), testing::Lt(18))));
    EXPECT_GT(gameData().getExpKELVO(), 0);
    tap("face");
    EXPECT_EQ(pearlsFromPicking(HUAZHUANG_YANXIAN, 1), 0u) << "bringing the same list back is no new opening";
    EXPECT_EQ(pearlsFromPicking(HUAZHUANG_YANYING, 1), 1u);
}

}  // namespace
}  // namespace game
