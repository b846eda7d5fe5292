/*
 * Plays the dress-up scene through its tool bar and lists, then checks the pictures on the figure,
 * the sounds and the locks. Choices are made through the shared play helpers, and the result is
 * read from the sprites on screen rather than from the view's own state. Several tests also move
 * to the make-up scene and back, because the two scenes share the hair and jewellery but not the
 * clothes.
 */
#include "frame/layers.h"
#include "makeover/dress_up_view.h"
#include "support/bar_play.h"
#include "support/makeover_play.h"

namespace game {
namespace {

const auto kCelebration = HasSubstr("zhizuowancheng.mp3");

class DressUp : public PlayTest {
protected:
    // A number is the picture a garment shows, and 0 is what it shows while the other kind is
    // worn. So (1, 0, 0) expects ewq_lianyi1.png on both dress sprites, ewq_shangyi0.png and
    // ewq_xiayi0.png.
    static void expectOutfit(int dress, int top, int bottom) {
        const auto expectWorn = [](const std::string& sprite, const std::string& garment, int item) {
            EXPECT_EQ(node<Sprite>("nv/" + sprite).picture(),
                      numbered("ewq_huanzhuang/st/ewq_" + garment, item, ".png"));
        };
        expectWorn("lianyi", "lianyi", dress);
        expectWorn("lianyih", "lianyi", dress);
        expectWorn("shangyi", "shangyi", top);
        expectWorn("xiayi", "xiayi", bottom);
    }
};

TEST_F(DressUp, SheWearsEitherADressOrBothATopAndABottom) {
    launchInto(SCENE_ZHUANGBAN);
    expectOutfit(1, 0, 0);
    // Each step starts from the outfit the last one left. Top 3 over dress 1 takes the dress off
    // and adds bottom 1, bottom 5 keeps top 3, and item 0 puts top 1 back without touching bottom
    // 5. Dress 9 removes both. The socks change none of the three.
    const struct {
        KELVOZHUANGBAN_LIST category;
        int item, dress, top, bottom;
    } steps[] = {{ZHUANGBAN_SHANGYI, 3, 0, 3, 1},   {ZHUANGBAN_XIAYI, 5, 0, 3, 5},  {ZHUANGBAN_SHANGYI, 0, 0, 1, 5},
                 {ZHUANGBAN_LIANYIQUN, 9, 9, 0, 0}, {ZHUANGBAN_XIAYI, 3, 0, 1, 3},  {ZHUANGBAN_LIANYIQUN, 0, 1, 0, 0},
                 {ZHUANGBAN_WAZI, 3, 1, 0, 0},      {ZHUANGBAN_SHANGYI, 0, 0, 1, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(numbered(dressUpCategory(step.category).name, step.item));
        pickOutfit(*this, step.category, step.item);
        expectOutfit(step.dress, step.top, step.bottom);
        // Only a real garment makes the sound: top 3 does, but top 0 and socks 3 do not. Reading
        // the sounds also empties their record, so every step is judged alone.
        const bool swirls = step.item != 0 && step.category != ZHUANGBAN_WAZI;
        EXPECT_THAT(sounds(), Contains(HasSubstr("huanyifu.mp3")).Times(swirls ? 1 : 0));
    }
}

TEST_F(DressUp, IsCompleteOnceWithAnItemFromEveryList) {
    options.size = kSixteenToNine;
    launchInto(SCENE_ZHUANGBAN);
    for (const DressUpCategory& category : kDressUpCategories) {
        // Item 5 is odd and so carries no lock. The necklace list gets just the clear icon, which
        // leaves it as the one list still missing.
        pickOutfit(*this, category.id, category.id == ZHUANGBAN_XIANGLIAN ? 0 : 5);
        // The comparison relies on the order of the enum: the lists up to the necklace show her at
        // 1.5, the later ones at 0.9.
        EXPECT_FLOAT_EQ(node("nv").scaleX(), category.id <= ZHUANGBAN_XIANGLIAN ? 1.5f : 0.9f) << category.name;
    }
    EXPECT_THAT(sounds(), Not(Contains(kCelebration))) << "the clear icon does no task";

    pickOutfit(*this, ZHUANGBAN_XIANGLIAN, 5);
    EXPECT_THAT(sounds(), Contains(kCelebration));
    finishDressUp(*this);
    EXPECT_THAT(sounds(), Not(Contains(kCelebration)));
}

TEST_F(DressUp, ClothesStartOverButHairAndJewelleryAreSharedWithMakeUp) {
    // Puts hair 4 straight into the game data. As an even item it would be locked in the list.
    launchInto(SCENE_ZHUANGBAN, [] { gameData().setHuaZhuangTouFaKELVO(4); });
    finishDressUp(*this, 5);
    pickOutfit(*this, ZHUANGBAN_SHANGYI, 3);
    pickOutfit(*this, ZHUANGBAN_ERHUAN, 0);

    goTo(SCENE_HUAZHUANG);
    EXPECT_EQ(makeUpSprite(HUAZHUANG_XIANGLIAN).picture(), "ewq_huazhuang/st/ewq_xianglian5.png");
    goTo(SCENE_ZHUANGBAN);
    // Top 3 is forgotten and she is back in dress 1, while hair 4, necklace 5 and the cleared
    // earrings below have lasted.
    expectOutfit(1, 0, 0);
    for (const std::string picture :
         {"huanzhuang/st/ewq_wazi1", "huanzhuang/st/ewq_xiezi1", "huanzhuang/st/ewq_toufah4",
          "huazhuang/st/ewq_xianglian5", "huazhuang/st/ewq_erzui0"})
        EXPECT_THAT(spritesShowing("ewq_" + picture + ".png"), SizeIs(1)) << picture;
}

TEST_F(DressUp, EveryListOfBothScenesHasItsEvenItemsLocked) {
    const auto expectLocks = [](int category, int count) {
        // Starts at the clear icon and ends at the last item. With a count of 6, items 2, 4 and 6
        // must be locked, and the check after the loop makes sure there is no item 7.
        for (int item = 0; item <= count; ++item) {
            ASSERT_TRUE(shownIcon(category, item)) << category << " " << item;
            EXPECT_EQ(shownIcon(category, item)->find("lock_rewardvideo") != nullptr, item > 0 && item % 2 == 0)
                << category << " " << item;
        }
        EXPECT_FALSE(shownIcon(category, count + 1));
    };
    launchInto(SCENE_ZHUANGBAN);
    for (const DressUpCategory& category : kDressUpCategories) {
        // Opens the list by way of the clear icon, which has no lock in the way.
        pickOutfit(*this, category.id, 0);
        expectLocks(category.id, category.id == ZHUANGBAN_SHANGYI || category.id == ZHUANGBAN_XIAYI ? 6 : 12);
    }
    goTo(SCENE_HUAZHUANG);
    for (const MakeUpCategory& category : kMakeUpCategories) {
        pickMakeUp(*this, category.id, 0);
        expectLocks(category.id, 12);
    }
}

TEST_F(DressUp, TheSceneCanLeaveTheBarAloneAndBringHerBackAMomentLater) {
    launchInto(SCENE_ZHUANGBAN);
    auto& view = dynamic_cast<KELVOZhuangBanView&>(*MainLayer::getInstance().getUINode());
    wait(1);
    // Hidden first, so that finding it visible afterwards proves the call showed it.
    view.tool->setVisible(false);
    view.showChangjing(KELVOZhuangBanView::kBarAlone);
    EXPECT_FALSE(view.ui().isVisible());
    EXPECT_TRUE(view.tool->isVisible());

    view.tool->setVisible(false);
    view.showChangjing(1);
    // Together with the next wait this brackets the delay: nothing is back after 0.45 seconds, and
    // both the scene and the bar are back after 0.55.
    wait(0.45);
    EXPECT_FALSE(view.ui().isVisible());
    EXPECT_FALSE(view.tool->isVisible());
    wait(0.1);
    EXPECT_TRUE(view.ui().isVisible());
    EXPECT_TRUE(view.tool->isVisible());

    // Without this check the reset to zero below could pass on a figure that had never left zero.
    EXPECT_NE(node("nv").position(), Vec2{});
    view.resetRen();
    EXPECT_EQ(node("nv").position(), Vec2{}) << "nothing has moved her start";
}

// A bar puts its pieces back by name and tag, so two that share both would end up in one place.
TEST_F(DressUp, ATapLeavesEverythingOnTheBarsOfBothScenesInItsPlace) {
    // Lists the pieces page by page in child order, so two results compare piece for piece as long
    // as the bar is the same.
    const auto places = [] {
        std::vector<Vec2> all;
        for (const Node* page : node("tool").children()) {
            for (const Node* piece : page->children()) all.push_back(piece->position());
        }
        return all;
    };
    launchInto(SCENE_HUAZHUANG);
    const std::vector<Vec2> makeUp = places();
    pickMakeUp(*this, HUAZHUANG_YANXIAN, 1);
    EXPECT_EQ(places(), makeUp);

    goTo(SCENE_ZHUANGBAN);
    const std::vector<Vec2> dressUp = places();
    pickOutfit(*this, ZHUANGBAN_WAZI, 1);
    EXPECT_EQ(places(), dressUp);
}

}  // namespace
}  // namespace game
