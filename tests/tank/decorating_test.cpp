/*
 * Plays the tank-decorating scene by touch and compares the nodes on screen with the lists and
 * places held in the game data. Most tests stock the tank through enterWith, which also lets two
 * seconds pass, then tap or drag and wait for the movement to end. A piece is looked up by tag,
 * its place in the stored list counted from 1, so a tag means another piece once an older one has
 * left. Many waits are chosen to fall just before or after a change, so altering one can empty a
 * check of its meaning. The last suite repeats one layout check in three window sizes.
 */
#include "frame/screen_manager.h"
#include "support/bar_play.h"
#include "support/tank_play.h"

namespace game {
namespace {

class Decorating : public PlayTest {
protected:
    /// With items 1, 2, ... of the kind standing at those places.
    void enterWith(KELVOZHUANGSHI_LIST id, const std::vector<float>& xs, bool dirty = false) {
        launchInto(SCENE_ZHUANGSHI, [&] {
            gameData().setYuGangStateKELVO(dirty);
            int item = 0;
            // The counter is both the item number and the place in the list: {-200, 200} stores
            // item 1 at x -200 and item 2 at x 200.
            for (const float x : xs) {
                pieceKind(id).append(++item);
                pieceKind(id).storeX(item, x);
            }
        });
        wait(2);
    }

    // The cast to a reference throws if the node is no Sprite, so a wrong lookup fails the test at
    // once.
    static Sprite& piece(const std::string& name, int tag) {
        return dynamic_cast<Sprite&>(node("haicao/" + name, tag));
    }
    static Vec2 inBed(Vec2 place) { return node("haicao").toWorld(place); }
};

TEST_F(Decorating, EveryKindCanBePickedAndIsStillThereInTheHub) {
    options.size = kSixteenToNine;
    enterWith(ZHUANGSHI_HAIZAO, {});
    pickDecoration(*this, ZHUANGSHI_SHAZI, 3);
    // Sand was picked as 3 before this loop and is still expected as 3 in the hub, while the kinds
    // in the loop are expected as 7.
    for (const PieceKind& kind : kPieceKinds) pickDecoration(*this, kind.id, 7);

    ScreenManager::getInstance().changeScene(SCENE_YUGANG, false);
    for (const std::string picture : {"shazi3", "haizao7", "shanhu7", "jiashan7", "shuimu7_1", "shuimu7_2"})
        EXPECT_THAT(spritesShowing("ewq_yugang/zhuangban/ewq_" + picture + ".png"), SizeIs(1)) << picture;
    wait(2);
    EXPECT_FALSE(node("ui3/red").isVisible());
}

TEST_F(Decorating, ADraggedPieceStaysInTheTankAndFallsToItsFloor) {
    enterWith(ZHUANGSHI_SHANHU, {-200, 0});
    const Node& coral = piece("shanhu", 2);
    // The target lies beyond the right limit, so x stops at 310. While the piece is up, its y is
    // three quarters of its height below the finger: a height of 100 would give 275. That is read
    // before any wait, because the piece then falls to 10.
    drag(centerOf(coral), inBed({400, 350}));
    EXPECT_THAT(coral.position(), IsNear({310, 350 - 0.75f * coral.size().height}, 1));
    wait(3);
    EXPECT_THAT(coral.position(), IsNear({310, 10}));
    EXPECT_THAT(gameData().getZhuangShiShanHuPosKELVO(), ElementsAre(Vec2{-200, 10}, Vec2{310, 10}));

    // This drop is aimed below the floor, and the piece must still come to rest at 10.
    drag(centerOf(coral), inBed({100, 0}));
    wait(1);
    EXPECT_THAT(coral.position(), IsNear({100, 10}));
}

TEST_F(Decorating, AJellyfishIsDraggedSidewaysOnlyAndBobsOn) {
    enterWith(ZHUANGSHI_SHUIMU, {0});
    const Node& jellyfish = piece("shuimu", 1);
    // Both coordinates of the target are out of bounds: x is held at -440, and the 50 is ignored
    // in favour of the height 220.
    drag(centerOf(jellyfish), inBed({-480, 50}));
    EXPECT_THAT(gameData().getZhuangShiShuiMuPosKELVO(), ElementsAre(Vec2{-440, 220}));
    wait(12 - 12 / 60.0);  // To the end of its round.
    EXPECT_THAT(jellyfish.position(), IsNear({-440, 220}, 3));
}

TEST_F(Decorating, APickBeyondTheCapReplacesTheOldestPiece) {
    enterWith(ZHUANGSHI_JIASHAN, {-200, 200});
    pickDecoration(*this, ZHUANGSHI_JIASHAN, 5);
    wait(0.6);
    // The stored list was 1, 2 and the cap is two, so item 1 goes and 5 joins at the end. The tags
    // move up with it: tag 1 is now the piece at x 200, and tag 2 the new one.
    EXPECT_THAT(gameData().getZhuangShiJiaShanKELVO(), ElementsAre(2, 5));
    EXPECT_THAT(nodes("haicao/jiashan"), SizeIs(2));
    EXPECT_THAT(piece("jiashan", 1).position(), IsNear({200, 0}));
    EXPECT_THAT(piece("jiashan", 2).position(), IsNear({0, 0}));
}

TEST_F(Decorating, ADeletedPieceStopsCountingWhileItStillShrinks) {
    enterWith(ZHUANGSHI_HAIZAO, {-280, -100, 200});
    pickDecoration(*this, ZHUANGSHI_HAIZAO, 1);
    const Vec2 firstIcon = centerOf(*spritesShowing("ewq_yugang/ui/ewq_haizao_ui1.png").front());
    // A weak pointer follows this very node, since tag 1 passes to another piece after the
    // deletion and the node itself is gone later.
    const Weak<Node> doomed = piece("haizao", 1);
    deleteItem(*this, *doomed, centerOf(*doomed));
    tap(firstIcon);
    ASSERT_TRUE(doomed);
    EXPECT_LT(doomed->scaleX(), 0.95f);

    wait(0.6);
    EXPECT_FALSE(doomed);
    // The list runs 1, 2, 3, then 1, 2, 3, 1 after the pick, 2, 3, 1 after the deletion, and 2, 3,
    // 1, 1 after the tap made during the shrinking.
    EXPECT_THAT(gameData().getZhuangShiHaiZaoKELVO(), ElementsAre(2, 3, 1, 1));
    int tag = 0;
    for (const Vec2 place : gameData().getZhuangShiHaiZaoPosKELVO())
        EXPECT_THAT(piece("haizao", ++tag).position(), IsNear(place));
    // Without this count, the loop would pass on a list of places that is too short or empty.
    EXPECT_EQ(tag, 4);
}

TEST_F(Decorating, TheDeleteButtonGoesAtATapBesideItOrAfterThreeSeconds) {
    enterWith(ZHUANGSHI_SHANHU, {0});
    const Node& coral = piece("shanhu", 1);
    const Node& button = coral.at("caozuo_node/func_node/close");
    // A button scaled to nothing or fully clear can still count as shown, hence the tests of its
    // box and opacity.
    const auto isOffered = [&] { return button.isShown() && !button.worldBox().isEmpty() && button.opacity() > 0; };
    EXPECT_FALSE(isOffered());

    tap(coral);
    wait(2.8);
    EXPECT_TRUE(isOffered());
    wait(1.3);
    EXPECT_FALSE(isOffered());

    tap(coral);
    wait(1.1);
    // The last look comes 2.2 seconds after the second tap on the coral, too early for the
    // three-second limit, so it is this tap that closes the button.
    tap(windowSize().at(0.3f, 0.8f));
    wait(1.1);
    EXPECT_FALSE(isOffered());
    EXPECT_THAT(gameData().getZhuangShiShanHuKELVO(), SizeIs(1));
}

TEST_F(Decorating, EachFishIsFadedAsOnePicture) {
    launchInto(SCENE_ZHUANGSHI, [] { gameData().setAddYuKELVO({21, 25, 30}); });
    wait(2);
    const std::vector<Yu*> fish = tankFish();
    ASSERT_THAT(fish, SizeIs(3));
    const auto eachPart = [&](const std::function<void(Node&)>& visit) {
        for (const Yu* one : fish) std::ranges::for_each(one->parts(), [&](Node* part) { visit(*part); });
    };
    eachPart([](Node& part) { EXPECT_EQ(part.opacity(), 155); });
    // The three pictures are taken with no wait between them, so that the fish stand at the same
    // spot in each.
    const Image faded = screenshot();
    eachPart([](Node& part) { part.setOpacity(255); });
    const Image whole = screenshot();
    for (Yu* one : fish) one->at("yu_node").setVisible(false);
    const Image water = screenshot();

    // Where fins, stripes and eyes lie over the body too, each pixel is that share of the way from the water to the
    // whole fish.
    const auto off = [](int shown, int under, int over) {
        // With water at 100 and the whole fish at 200, the faded pixel should be 100 + 100 * 155 /
        // 255 = 160. Two overlapping parts faded one by one would give about 184, far outside the
        // tolerance of 3.
        return std::abs(shown - under - (over - under) * 155 / 255);
    };
    int onFish = 0;
    int astray = 0;
    for (size_t i = 0; i < faded.pixels().size(); ++i) {
        const Pixel behind = water.pixels()[i];
        const Pixel front = whole.pixels()[i];
        const Pixel got = faded.pixels()[i];
        onFish += front != behind;
        astray +=
            std::max({off(got.r, behind.r, front.r), off(got.g, behind.g, front.g), off(got.b, behind.b, front.b)}) > 3;
    }
    // Proves that the fish were really in the pictures; over bare water the count of astray pixels
    // would be 0 as well.
    EXPECT_GT(onFish, 3 * 3000);
    EXPECT_EQ(astray, 0);
}

TEST_F(Decorating, NeitherAFishNorAnotherPieceHidesTheDeleteButton) {
    enterWith(ZHUANGSHI_JIASHAN, {-200, 200});
    const Node& button = piece("jiashan", 1).at("caozuo_node/func_node/close");
    const Vec2 spot = button.worldPosition();
    const Pixel closed = pixelAt(screenshot(), spot);
    tap(piece("jiashan", 1));
    wait(1);
    const Pixel open = pixelAt(screenshot(), spot);
    // The button has to change this pixel, or the comparison at the end would show nothing.
    EXPECT_NE(open, closed);

    Yu& fish = node("gang/yu").add(KELVOYuManager::createYuByTag(1));
    // Shifts the fish by the gap between its body and the spot, measured in world points and then
    // turned into its parent's coordinates. The rock is moved likewise.
    fish.setPosition(fish.toParent(fish.worldPosition() + spot - bodyOf(fish)));
    Node& rock = piece("jiashan", 2);
    rock.setPosition(rock.toParent(rock.worldPosition() + spot - centerOf(rock)));
    EXPECT_EQ(pixelAt(screenshot(), spot), open);
}

TEST_F(Decorating, AFingerThatStraysFivePointsStillTapsAndOneThatStraysSixDrags) {
    enterWith(ZHUANGSHI_SHANHU, {0});
    const Node& coral = piece("shanhu", 1);
    const Node& button = coral.at("caozuo_node/func_node/close");
    for (const auto& [stray, taps] : {std::pair{5.0f, true}, {6.0f, false}}) {
        const Vec2 from = centerOf(coral);
        drag(from, from + Vec2{stray, 0}, 1);
        wait(1.1);
        EXPECT_EQ(!button.worldBox().isEmpty(), taps) << stray;
        // After a tap the coral stays at 0. After a drag it stands at the finger's x, converted
        // because a world point need not be as long as a point in the bed.
        EXPECT_NEAR(coral.x(), taps ? 0 : node("haicao").toLocal(from + Vec2{stray, 0}).x, 0.01) << stray;
        // Lets the button opened by the tap time out, so that the drag starts with it closed.
        wait(3);
    }
}

TEST_F(Decorating, TheFirstPieceOfARunBringsAHandOnceAndAKindChosenAgainComesAndGoes) {
    enterWith(ZHUANGSHI_SHANHU, {-200});
    pickDecoration(*this, ZHUANGSHI_SHAZI, 3);
    wait(0.5);
    EXPECT_FALSE(isShown("click_head")) << "sand brings no hand";
    pickDecoration(*this, ZHUANGSHI_HAIZAO, 1);
    wait(0.5);
    ASSERT_TRUE(isShown("click_head"));
    // The hand points at the coral that was there from the start, not at the seaweed just picked.
    EXPECT_THAT(node("click_head").worldPosition(), IsNear(centerOf(piece("shanhu", 1)), 1));
    tap(piece("haizao", 1));
    EXPECT_FALSE(isShown("click_head"));
    pickDecoration(*this, ZHUANGSHI_HAIZAO, 1);
    wait(0.5);
    EXPECT_FALSE(isShown("click_head")) << "once a run";

    pickDecoration(*this, ZHUANGSHI_SHANHU, 1);
    const Weak<ListIconView> icon = shownIcon(ZHUANGSHI_SHANHU, 1);
    for (const bool shown : {false, true}) {
        tap("tool1/ui3");
        wait(1);
        EXPECT_EQ(isShown("quyu"), shown);
    }
    EXPECT_EQ(shownIcon(ZHUANGSHI_SHANHU, 1), icon.get()) << "the list is not built again";
}

TEST_F(Decorating, AKindStoredBeyondItsCapIsLeftOutOfTheTank) {
    enterWith(ZHUANGSHI_HAIZAO, {});
    // One piece over the cap empties the kind altogether: 9 seaweeds draw none, not 8.
    const std::tuple<KELVOZHUANGSHI_LIST, int, size_t> cases[] = {
        {ZHUANGSHI_HAIZAO, 8, 8}, {ZHUANGSHI_HAIZAO, 9, 0}, {ZHUANGSHI_SHANHU, 2, 2}, {ZHUANGSHI_SHANHU, 3, 0}};
    for (const auto& [id, stored, drawn] : cases) {
        const PieceKind& kind = pieceKind(id);
        kind.clear();
        for (int item = 1; item <= stored; ++item) kind.append(item);
        ScreenManager::getInstance().changeScene(SCENE_YUGANG, false);
        EXPECT_THAT(nodes(std::string("haicao/") + kind.name), SizeIs(drawn)) << kind.name << ' ' << stored;
        kind.clear();
    }
}

TEST_F(Decorating, OldSeaweedWithersInADirtyTankButNewSeaweedIsFresh) {
    enterWith(ZHUANGSHI_HAIZAO, {-200}, true);
    pickDecoration(*this, ZHUANGSHI_HAIZAO, 1);
    // Both pieces are item 1, so the differing pictures come from their age alone.
    EXPECT_THAT(piece("haizao", 1).picture(), HasSubstr("ewq_kuwei1"));
    EXPECT_THAT(piece("haizao", 2).picture(), HasSubstr("ewq_haizao1"));
}

class DecoratingList : public PlayTest, public testing::WithParamInterface<Size> {};

TEST_P(DecoratingList, ShowsEveryItemWholeAndThePickedOnesTickClearOfTheWindowsFoot) {
    options.size = GetParam();
    launchInto(SCENE_ZHUANGSHI);
    for (const KELVOZHUANGSHI_LIST kind :
         {ZHUANGSHI_SHAZI, ZHUANGSHI_HAIZAO, ZHUANGSHI_SHANHU, ZHUANGSHI_SHUIMU, ZHUANGSHI_JIASHAN}) {
        SCOPED_TRACE(kind);
        pickDecoration(*this, kind, 1);
        wait(0.5);
        const Rect shown = listArea(*shownIcon(kind, 1));
        for (int item = 1; item <= 8; ++item)
            EXPECT_THAT(shownIcon(kind, item)->worldBox(), LiesWithin(shown)) << "item " << item;
        const Rect tick = shownIcon(kind, 1)->at("list_yes").worldBox();
        EXPECT_GE(tick.bottom, shown.bottom) << "the list cuts the tick";
        EXPECT_GE(tick.bottom, 4) << "the tick touches the window's foot";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DecoratingList, testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2560, 1080}),
                         windowName);

}  // namespace
}  // namespace game
