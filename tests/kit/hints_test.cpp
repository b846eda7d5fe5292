/*
 * Puts hands, effects and selection frames on one item and checks where they are after a given
 * time. Game time runs only while a test waits or moves the finger, so positions along a path can
 * be compared with exact points. The item is held weakly: its scene owns it, and a frame may
 * destroy it. The three fixture names share one setup and merely group the tests.
 */
#include "frame/screen_manager.h"
#include "kit/effect_manager.h"
#include "kit/head_manager.h"
#include "kit/par_manager.h"
#include "kit/selection_frames.h"
#include "support/kit_test.h"

namespace game {
namespace {

/// An item of 100 x 60 at (300, 200).
class OnAnItem : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        item = openEmptyScene().addNew<Node>();
        item->setName("item");
        item->setSize({100, 60});
        // With the anchor in the middle, (300, 200) is the item's centre, on which the sums below
        // rest.
        item->setAnchor({0.5f, 0.5f});
        item->setPosition({300, 200});
    }

    Weak<Node> item;
};

using Hands = OnAnItem;
using Effects = OnAnItem;
using Frames = OnAnItem;

TEST_F(Hands, GuideHandsGatherUntilATappingHandReplacesThem) {
    // The hands are told apart by the item's tag at the time. It is 3 after the loop, so the
    // removal takes one hand and leaves two.
    for (const int tag : {1, 2, 3}) {
        item->setTag(tag);
        HeadManager::addGuideHead(*item, HEAD_ABOVE);
    }
    HeadManager::removeGuideHead(*item);
    EXPECT_THAT(nodes("tishiquan_head"), SizeIs(2));
    HeadManager::addGuideHeadWithRotate(*item, 135);
    // Half a minute lets even a small drift in each turn add up to something visible.
    wait(30);
    EXPECT_LT(distance(node("tishiquan_head", 3).position(), item->position()), 120)
        << "the turned hand has wandered off";

    // Doubled, the item measures 200 x 120, so its halves are 100 and 60 and the hand belongs at
    // (300 - 100, 200 - 60) = (200, 140).
    item->setScale(2);
    HeadManager::addClickHead(*item, HEAD_ABOVE);
    EXPECT_THAT(nodes("tishiquan_head"), IsEmpty());
    EXPECT_THAT(node("click_head").position(), IsNear({200, 140}));
    wait(0.4);
    EXPECT_EQ(node<Sprite>("click_head").picture(), "head_click2.png");
}

TEST_F(Hands, MovingHandsKeepToTheirPaths) {
    HeadManager::addMoveHead(*item, Vec2{700, 200});
    HeadManager::addCircleHead(*item);
    // By now the moving hand has reached its goal, and 0.4 s later it is back at the start. The
    // circling one is 50 from the centre, half the item's width.
    wait(2.6);
    EXPECT_THAT(node("move_head").position(), IsNear({700, 200}, 2));
    EXPECT_THAT(node("circle_head").position(), IsNear({250, 200}, 0.1f));
    wait(0.4);
    EXPECT_THAT(node("move_head").position(), IsNear({300, 200}, 0.1f));
    // A path of points replaces the hand that was moving before, so one is left.
    HeadManager::addMoveHead({{10, 10}, {20, 20}, {90, 30}});
    wait(1.8);
    EXPECT_THAT(nodes("move_head"), SizeIs(1));
    EXPECT_THAT(node("move_head").position(), IsNear({90, 30}, 0.1f));
}

TEST_F(Effects, ToolsFlyByTheNearerSideAndAShakeEndsWhereItBegan) {
    EffectManager::shakeNode(*item);
    wait(0.4);
    EXPECT_THAT(item->position(), IsNear({300, 200}));
    EffectManager::addToolEffect(*item);
    // From x = 300 the tool starts on the left, at 300 - 1024 = -724. From 512 it leaves on the
    // right, at 512 + 1024 = 1536.
    EXPECT_EQ(item->x(), -724);
    wait(1.3);
    EXPECT_NEAR(item->rotation(), -15, 0.01);
    item->setX(512);
    EffectManager::removeToolEffect(*item);
    wait(1);
    EXPECT_EQ(item->x(), 1536);
    EXPECT_FALSE(item->isVisible());
}

TEST_F(Effects, ThoseThatNoSceneUsesFindTheirAssetsAndTidyUp) {
    const auto onEffectLayer = [] { return EffectLayer::getInstance().children().size(); };
    ParManager::addHuanFengMianParticle(*item);
    ParManager::addBgParticle(*item, 1);
    EffectManager::addZhuanChang();
    for (int i = 0; i < 2; ++i) ParManager::addEffTiShi(*item, 1);
    EXPECT_EQ(onEffectLayer(), 6u);
    ParManager::removeEffTiShi(*item);
    // The hints were removed by hand above; the other effects have to end by themselves in this
    // time.
    wait(6);
    EXPECT_EQ(onEffectLayer(), 0u);
    EXPECT_THAT(item->children(), IsEmpty());

    ParManager::addWanChengParticle(*item, true);
    ParManager::addYanJingPar(*item);
    ParManager::addHuanRaoParticle(*item);
    EffectManager::addDuiGou(*item);
    wait(1);
    EXPECT_THAT(item->at("huanrao_par").position(), IsNear({100, 0}));
}

TEST_F(Frames, ADragBesideTheItemScalesWithinLimitsAndTurns) {
    SelectOperateManager::getInstance().addSelectOperateNoMove(*item);
    // The finger goes from 100 to 150 away from the centre, so the scale becomes 150 / 100 = 1.5.
    drag({400, 200}, {450, 200});  // Level with the item, so only x has a say.
    EXPECT_FLOAT_EQ(item->scaleX(), 1.5f);
    // From (100, 100) to (200, -200) off the centre the distance doubles, which would make 1.5
    // into 3, but the scale stops at 2. The direction turns from 45 to -45 degrees, a quarter
    // turn.
    drag({400, 300}, {500, 0});
    EXPECT_FLOAT_EQ(item->scaleX(), 2);
    EXPECT_NEAR(std::remainder(item->rotation(), 360), 90, 0.01);
    // A drag that begins on the item itself does not scale it here.
    drag({300, 200}, {600, 600});
    EXPECT_FLOAT_EQ(item->scaleX(), 2);
    tap(Vec2{700, 400});
    EXPECT_THAT(item->children(), IsEmpty());
}

TEST_F(Frames, AMovableItemFollowsTheFingerAndIsThrownAwayPastItsBounds) {
    SelectOperateManager& frames = SelectOperateManager::getInstance();
    frames.addSelectOperateNoMove(*item);
    // A second frame for the same item takes the place of the first, hence the single child.
    frames.addSelectOperate(*item, {150, 100}, {800, 600});
    EXPECT_THAT(item->children(), SizeIs(1));
    drag({300, 200}, {500, 400});
    EXPECT_THAT(item->position(), IsNear({500, 400}));
    // Reaching x = 800, the limit given above, is enough to destroy the item.
    drag({500, 400}, {800, 400});
    EXPECT_FALSE(item);
    // Has to work even though the item is gone.
    frames.removeSelectOperate();
}

}  // namespace
}  // namespace game
