#include <map>
#include <numeric>

#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "support/tank_play.h"

namespace game {
namespace {

class Feeding : public PlayTest {
protected:
    /// With every fish hungry for the first food, and that food chosen.
    void enterHungry(const std::vector<int>& species) {
        launchInto(SCENE_WEISHI, [&] {
            gameData().setAddYuKELVO(species);
            gameData().setEYuTimeKELVO(std::vector<float>(species.size(), 30));
        });
        chooseFood(*this, 1);
        for (Yu* fish : tankFish()) fish->foodType = 1;
    }

    static Vec2 openWater() { return windowSize().at(0.5f, 0.7f); }

    /// Fails the test, rather than reading freed memory, if the fish goes meanwhile.
    bool isSwimming(const Weak<Yu>& fish) {
        const float x = fish->x();
        wait(0.2);
        return fish->x() != x;
    }
};

TEST_F(Feeding, AHungryFishEatsOnlyItsOwnFoodAndPaysItsLevelOnce) {
    options.size = kSixteenToNine;
    enterHungry({19});
    const Weak<Yu> fish = tankFish().front();
    chooseFood(*this, 2);
    tap(openWater());
    waitUntil([] { return nodes("shui/yushi").empty(); });
    EXPECT_TRUE(fish->isHungry());

    chooseFood(*this, 1);
    const size_t before = pearlsFlying();
    for (int pellets = 0; pellets < 3; ++pellets) tap(openWater());
    waitUntil([&] { return !fish->isHungry(); });
    wait(0.5);
    EXPECT_EQ(pearlsFlying() - before, 3u);
    EXPECT_THAT(nodes("shui/yushi"), SizeIs(2));
    EXPECT_TRUE(isSwimming(fish));
    wait(3);
    EXPECT_EQ(pearlsFlying(), before);
    EXPECT_GT(gameData().getExpKELVO(), 0);
}

TEST_F(Feeding, OfTwoFishAfterOnePelletTheLoserSwimsOnAndGetsTheNext) {
    enterHungry({1, 2});
    const auto hungry = [] { return std::ranges::count_if(tankFish(), &Yu::isHungry); };
    feedFish(*this, *tankFish().front());
    wait(6);
    EXPECT_EQ(hungry(), 1);
    for (Yu* fish : tankFish()) EXPECT_TRUE(isSwimming(fish));
    tap(openWater());
    waitUntil([&] { return hungry() == 0; }, 6);
}

TEST_F(Feeding, AFishSwimsOnWhenItsPelletFadesInMidChase) {
    enterHungry({1});
    const Weak<Yu> fish = tankFish().front();
    fish->foodType = 2;
    tap(openWater());
    waitUntil([] { return node("shui/yushi").opacity() < 50; });
    fish->setX(-200);
    fish->foodType = 1;
    wait(0.1);
    ASSERT_EQ(fish->moveState, MOVE_STATE_TARGET);
    waitUntil([&] { return fish->moveState != MOVE_STATE_TARGET; });
    EXPECT_TRUE(fish->isHungry());
    EXPECT_TRUE(isSwimming(fish));
}

TEST_F(Feeding, AFishSwimsOnWhenItsPelletHasShrunkToNothingInMidChase) {
    enterHungry({1});
    const Weak<Yu> fish = tankFish().front();
    fish->setX(-200);
    tap(openWater());
    wait(0.1);
    ASSERT_EQ(fish->moveState, MOVE_STATE_TARGET);
    node("shui/yushi").setScale(0);
    waitUntil([&] { return fish->moveState != MOVE_STATE_TARGET; });
    EXPECT_TRUE(fish->isHungry());
    EXPECT_TRUE(isSwimming(fish));
}

TEST_F(Feeding, AChaseTakesAsLongAsTheWayFromWhereTheFishWasAndEndsWithItsMouthAtThePellet) {
    enterHungry({19});
    const Weak<Yu> fish = tankFish().front();
    fish->foodType = 2;
    const Node& water = node("gang/shui");
    // How far to the right of a pellet at rest the fish's mouth is, and whether it faces the pellet or turns for it.
    const std::pair<float, bool> cases[] = {{60, true}, {60, false}, {150, true}, {150, false}};
    for (const auto& [gap, facing] : cases) {
        tap(water.toWorld({water.size().width / 2, 80}));
        wait(kFrameSeconds);
        const Weak<Node> pellet = water.childrenNamed("yushi").back();
        const Vec2 food = fish->toParent(pellet->worldPosition());
        fish->stopActions();
        fish->setPosition(food + Vec2{gap, 0});
        fish->fanzhuan(facing ? kFacingLeft : kFacingRight);
        fish->setJiEState(JIE_STATE_HUNGRY);
        fish->foodType = 1;

        wait(kFrameSeconds);  // The frame in which it sets off.
        ASSERT_EQ(fish->moveState, MOVE_STATE_TARGET);
        double seconds = 0;
        for (; fish->isHungry() && seconds < 2; seconds += kFrameSeconds) wait(kFrameSeconds);
        EXPECT_NEAR(seconds, gap / 200, 1.5 * kFrameSeconds) << gap << (facing ? " facing" : " turning");
        EXPECT_FALSE(pellet) << gap;
        EXPECT_NEAR(distance(fish->position(), food), 0, 0.5) << gap << (facing ? " facing" : " turning");
    }
}

TEST_F(Feeding, AFishGoingBackToItsHeightSwimsThereAtThePaceItKeepsThere) {
    enterHungry({19});
    const Weak<Yu> fish = tankFish().front();
    tap(openWater());
    waitUntil([&] { return !fish->isHungry(); });
    fish->hungerTime = Yu::kSecondsUntilHungry - 0.1f;
    waitUntil([&] { return fish->moveState == MOVE_STATE_SWIM; });

    // Frame by frame on its way up, and then along its height until it turns at the wall.
    std::vector<float> rising;
    std::vector<float> along;
    for (const bool facing = fish->facesLeft(); fish->facesLeft() == facing && along.size() < 600;) {
        const Vec2 before = fish->position();
        wait(kFrameSeconds);
        if (fish->facesLeft() == facing)
            (fish->y() != before.y ? rising : along).push_back(distance(before, fish->position()));
    }
    ASSERT_GT(rising.size(), 5u);
    ASSERT_GT(along.size(), 5u);
    const auto mean = [](const std::vector<float>& steps) {
        return std::reduce(steps.begin(), steps.end()) / static_cast<float>(steps.size());
    };
    EXPECT_NEAR(mean(rising), mean(along), 0.02 * mean(along));
}

TEST_F(Feeding, APelletSinksAWholeSecondForEachFiftyPointsAndLastsSixSecondsMore) {
    enterHungry({});
    const Node& water = node("gang/shui");
    const std::pair<float, double> cases[] = {{280, 4}, {179.9f, 1}, {130, 1}, {129, 0}};
    for (const auto& [height, sinking] : cases) {
        tap(water.toWorld({300, height}));
        const Weak<Node> pellet = water.childrenNamed("yushi").back();
        double seconds = 1 / 60.0;  // The frame of the tap.
        for (; pellet && pellet->y() != 80 && seconds < 5; seconds += 1 / 60.0) wait(1 / 60.0);
        EXPECT_NEAR(seconds, sinking, 0.05) << height;
        wait(5.95);
        EXPECT_TRUE(pellet) << height;
        wait(0.1);
        EXPECT_FALSE(pellet) << height;
    }
}

TEST_F(Feeding, NothingFallsUntilAFoodIsChosenAndSickFishAskForNone) {
    launchInto(SCENE_WEISHI, [] {
        gameData().setAddYuKELVO({4, 4});
        gameData().setBingYuTagKELVO({4});  // And no clock is stored for either.
    });
    wait(29);
    tap(openWater());
    EXPECT_THAT(nodes("shui/yushi"), IsEmpty());
    const std::vector<Yu*> found = tankFish();
    const std::vector<Weak<Yu>> fish(found.begin(), found.end());
    EXPECT_FALSE(fish[1]->isHungry());
    wait(2);
    EXPECT_TRUE(fish[0]->isSick());
    EXPECT_EQ(fish[0]->foodType, 0);
    EXPECT_NE(fish[1]->foodType, 0);
}

/// A fish pays one pearl a level, and the level-up pop-up comes with the last, whichever of them filled the bar.
/// The case is the fish's species and the pearl that fills the bar.
class FeedingLevelUp : public Feeding, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FeedingLevelUp, ComesWithTheFishsLastPearlWhicheverPearlFillsTheBar) {
    const auto [species, filling] = GetParam();
    launchInto(SCENE_WEISHI, [&] {
        gameData().setAddYuKELVO({species});
        gameData().setEYuTimeKELVO({30});
        gameData().setLevelKELVO(1);
        gameData().setExpKELVO(static_cast<float>(25 - filling) / 25);
    });
    chooseFood(*this, 1);
    tankFish().front()->foodType = 1;
    tap(openWater());
    waitUntil([] { return pearlsFlying() > 0; });
    waitUntil([] { return pearlsFlying() == 0; });
    wait(0.6);
    EXPECT_THAT(nodes("level_up"), SizeIs(1));
    EXPECT_EQ(gameData().getLevelKELVO(), 2);
}

INSTANTIATE_TEST_SUITE_P(Pearls, FeedingLevelUp, testing::Values(std::pair{1, 1}, std::pair{19, 1}, std::pair{19, 3}));

/// What a player sees of a node: the boxes of it and of all it holds, leaving out whatever is hidden or clear.
std::optional<Rect> shownBounds(const Node& node) {
    if (!node.isVisible() || node.opacity() == 0) return std::nullopt;
    std::optional<Rect> bounds;
    if (!node.worldBox().isEmpty()) bounds = node.worldBox();
    for (const Node* child : node.children()) {
        const std::optional<Rect> inner = shownBounds(*child);
        if (inner) bounds = bounds ? bounds->united(*inner) : *inner;
    }
    return bounds;
}

/// What a child can make out of the fish over a while: how often one of them, or its bubble, was not wholly in the
/// window; how often a bubble lay more than a fifth under what is drawn after it, and how often under the level bar;
/// how often a healthy fish lay mostly over a sick one, where its bubble would seem the sick one's; and how far apart
/// the fish swam.
struct Sightings {
    int outOfView = 0;
    int bubbles = 0;
    int hiddenBubbles = 0;
    int underTheBar = 0;
    int healthy = 0;
    int overASickOne = 0;
    std::vector<float> spans;

    double hiddenShare() const { return bubbles == 0 ? 0 : static_cast<double>(hiddenBubbles) / bubbles; }
    float medianSpan() {
        std::ranges::nth_element(spans, spans.begin() + static_cast<ptrdiff_t>(spans.size() / 2));
        return spans[spans.size() / 2];
    }
};

std::optional<Rect> bodyBounds(const Yu& fish) {
    std::optional<Rect> bounds;
    for (const Node* part : fish.parts()) {
        if (const std::optional<Rect> seen = shownBounds(*part)) bounds = bounds ? bounds->united(*seen) : *seen;
    }
    return bounds;
}

/// The share of a box that lies under any of the others, found on a grid of points.
double shareUnder(const Rect& box, const std::vector<Rect>& over) {
    constexpr int kSteps = 20;
    int under = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            const Vec2 point{box.left + (i + 0.5f) * box.size().width / kSteps,
                             box.bottom + (j + 0.5f) * box.size().height / kSteps};
            under += std::ranges::any_of(over, [&](const Rect& other) { return other.contains(point); });
        }
    }
    return static_cast<double>(under) / (kSteps * kSteps);
}

class FeedingInAnyWindow : public Feeding, public testing::WithParamInterface<Size> {
protected:
    static std::optional<Rect> bubbleOf(const Yu& fish) {
        const Node& bubble = fish.at("hungry_node");
        return fish.isHungry() ? shownBounds(bubble.at("paopao")) : std::nullopt;
    }

    /// Looks every half second. What is drawn after a bubble is the global buttons, and the fish and bubbles that
    /// come after its fish in the holder, or only those bubbles where bubbles are drawn above every fish; and the level
    /// bar, which is counted apart.
    Sightings watch(double seconds) {
        const Rect window = Rect::from({}, windowSize());
        Sightings seen;
        for (double time = 0; time < seconds; time += 0.5) {
            wait(0.5);
            const auto pictures = [](Node& holder) {
                std::vector<Rect> boxes;
                holder.walk([&](const Node& node) {
                    if (dynamic_cast<const Sprite*>(&node) && node.isShown() && node.opacity() > 0)
                        boxes.push_back(node.worldBox());
                });
                return boxes;
            };
            const std::vector<Rect> buttons = pictures(ButtonLayer::getInstance());
            const std::vector<Rect> bar = pictures(UiLayer::getInstance().at("level"));
            const std::vector<Yu*> fish = tankFish();
            std::vector<float> centres;
            for (size_t i = 0; i < fish.size(); ++i) {
                const Rect whole = shownBounds(*fish[i]).value();
                seen.outOfView += whole.intersection(window) != whole;
                const Rect itsBody = bodyBounds(*fish[i]).value();
                centres.push_back(itsBody.center().x);
                if (!fish[i]->isSick()) {
                    ++seen.healthy;
                    seen.overASickOne += std::ranges::any_of(fish, [&](const Yu* other) {
                        return other->isSick() && shareUnder(itsBody, {bodyBounds(*other).value()}) > 0.5;
                    });
                }

                const std::optional<Rect> bubble = bubbleOf(*fish[i]);
                if (!bubble) continue;
                const bool lifted = fish[i]->at("hungry_node").isLifted() && fish[i]->parent()->liftsDescendants();
                std::vector<Rect> over = buttons;
                for (size_t later = i + 1; later < fish.size(); ++later) {
                    if (const std::optional<Rect> other = bubbleOf(*fish[later])) over.push_back(*other);
                    if (!lifted) {
                        for (const Node* part : fish[later]->parts()) {
                            if (const std::optional<Rect> body = shownBounds(*part)) over.push_back(*body);
                        }
                    }
                }
                ++seen.bubbles;
                seen.hiddenBubbles += shareUnder(*bubble, over) > 0.2;
                seen.underTheBar += shareUnder(*bubble, bar) > 0.2;
            }
            const auto [left, right] = std::ranges::minmax(centres);
            seen.spans.push_back((right - left) / window.size().width);
        }
        return seen;
    }

    void expectSpreadOutAndClear(Sightings seen) {
        EXPECT_EQ(seen.outOfView, 0);
        EXPECT_LE(seen.hiddenShare(), 0.05) << seen.hiddenBubbles << " of " << seen.bubbles;
        EXPECT_EQ(seen.underTheBar, 0) << "of " << seen.bubbles;
        EXPECT_GE(seen.medianSpan(), 0.45);
    }
};

TEST_P(FeedingInAnyWindow, TenHungryFishSpreadOverTheWaterAndKeepInViewWithTheirBubblesClear) {
    options.size = GetParam();
    enterHungry({1, 5, 9, 13, 19, 24, 27, 30, 3, 17});
    const Rect window = Rect::from({}, windowSize());
    const auto allInView = [&]() -> testing::AssertionResult {
        for (const Yu* fish : tankFish()) {
            const Rect seen = shownBounds(*fish).value();
            if (seen.intersection(window) != seen)
                return testing::AssertionFailure() << "species " << fish->tag() << " reaches x " << seen.left << " to "
                                                   << seen.right << ", y " << seen.bottom << " to " << seen.top;
        }
        return testing::AssertionSuccess();
    };
    {
        SCOPED_TRACE("hungry from the start");
        expectSpreadOutAndClear(watch(60));
    }

    // Pellets near either side draw the fish out there; once fed, they swim from end to end of their own.
    for (int pellet = 0; pellet < 10; ++pellet) {
        tap(windowSize().at(pellet % 2 == 0 ? 0.15f : 0.85f, 0.5f));
        for (int check = 0; check < 60 && !nodes("shui/yushi").empty(); ++check) {
            wait(0.15);
            ASSERT_TRUE(allInView());
        }
    }
    EXPECT_EQ(std::ranges::count_if(tankFish(), &Yu::isHungry), 0);
    for (int check = 0; check < 200; ++check) {
        wait(0.15);
        ASSERT_TRUE(allInView());
    }

    // Fed down by the sand, they grow hungry there, and each goes back to a height of its own.
    waitUntil([] { return std::ranges::all_of(tankFish(), &Yu::isHungry); });
    wait(3);
    SCOPED_TRACE("hungry again");
    expectSpreadOutAndClear(watch(60));
}

TEST_P(FeedingInAnyWindow, AFishTurnsWhereItIsToChaseAPelletAndOnceFed) {
    options.size = GetParam();
    launchInto(SCENE_WEISHI, [&] {
        gameData().setAddYuKELVO({1, 5, 9, 13, 19, 24, 27, 30, 3, 17});
        gameData().setEYuTimeKELVO(std::vector<float>(10, 30));
    });
    chooseFood(*this, 1);

    // Every frame: the furthest that an edge of a fish's body moved, and the turns, while chasing and once fed.
    std::map<const Yu*, std::pair<Rect, bool>> last;
    float largest = 0;
    int turnsChasing = 0;
    int turnsFed = 0;
    const auto look = [&] {
        for (const Yu* fish : tankFish()) {
            const Rect body = bodyBounds(*fish).value();
            if (const auto seen = last.find(fish); seen != last.end()) {
                const Rect before = seen->second.first;
                largest = std::max({largest, std::abs(body.left - before.left), std::abs(body.right - before.right),
                                    std::abs(body.bottom - before.bottom), std::abs(body.top - before.top)});
                if (seen->second.second != fish->facesLeft())
                    ++(fish->moveState == MOVE_STATE_TARGET ? turnsChasing : turnsFed);
            }
            last[fish] = {body, fish->facesLeft()};
        }
    };
    const auto touch = [&](Vec2 point) {
        driver().down(point);
        look();
        driver().up(point);
        look();
    };
    // Pellets of every food, here and there across the water.
    const float across[] = {0.15f, 0.85f, 0.5f, 0.3f, 0.7f, 0.2f};
    for (int round = 0; round < 6; ++round) {
        for (int food = 1; food <= Yu::kFoodCount; ++food) {
            touch(centerOf(node(numbered("tool1/yushi", food))));
            touch(windowSize().at(across[(round + food) % 6], 0.45f + 0.05f * static_cast<float>(food % 3)));
            for (int frame = 0; frame < 26; ++frame) {
                wait(kFrameSeconds);
                look();
            }
        }
    }
    // Long enough for the fed fish to turn at the ends of the water.
    for (int frame = 0; frame < 25 * 60; ++frame) {
        wait(kFrameSeconds);
        look();
    }
    EXPECT_GT(turnsChasing, 0);
    EXPECT_GT(turnsFed, 0);
    EXPECT_LE(largest, 20 * ScreenManager::getScreenSmallScale());
}

TEST_P(FeedingInAnyWindow, WithABannerTheTopBubblesStayClearOfTheLevelBar) {
    // The banner lifts the tank, but not the level bar or the global buttons, and it may come at any time.
    options.size = GetParam();
    enterHungry({1, 5, 9, 13, 19, 24, 27, 30, 3, 17});
    driver().java("onBannerSuccess");
    ASSERT_GT(MainLayer::getInstance().y(), 0);
    expectSpreadOutAndClear(watch(60));
}

TEST_P(FeedingInAnyWindow, AHealthyFishNeverCatchesUpASickOne) {
    // A sick fish swims far slower than a healthy one. One of these is left over once the sick ones have paired off.
    options.size = GetParam();
    launchInto(SCENE_WEISHI, [&] {
        gameData().setAddYuKELVO({1, 5, 9, 13, 19, 24, 27, 30, 3, 17});
        gameData().setBingYuTagKELVO({9, 27, 3});
        gameData().setEYuTimeKELVO(std::vector<float>(10, 30));
    });
    wait(1.5);
    const Sightings seen = watch(60);
    expectSpreadOutAndClear(seen);
    EXPECT_LE(seen.overASickOne, seen.healthy / 100) << "of " << seen.healthy;
}

INSTANTIATE_TEST_SUITE_P(Windows, FeedingInAnyWindow,
                         testing::Values(PlayTest::kFourToThree, PlayTest::kSixteenToNine, Size{2560, 1080}));

}  // namespace
}  // namespace game
