/*
 * Tests how actions change a node over time: where they end and how they add up, repeat, bend and
 * stop. Each test starts actions on nodes, steps the engine by frames, of which 60 make a second,
 * and reads back what became of them.
 */
#include "support/engine_test.h"

namespace game {
namespace {

class Actions : public EngineTest {
protected:
    Node& node = scene().addNew<Node>();
};

TEST_F(Actions, EndExactlyOnTheirTargetAndOnTime) {
    node.setPosition({0.1f, 0.7f});
    node.setOpacity(3);
    node.run(spawn(easeBackOut(moveTo(0.3f, {33.3f, -7.1f})), easeExponentialOut(scaleTo(0.3f, 0.35f)), fadeIn(0.3f)));
    // 0.3 seconds are 18 frames, so after 17 the fade is not yet done.
    step(17);
    EXPECT_LT(node.opacity(), 255);
    step();
    EXPECT_EQ(node.position(), (Vec2{33.3f, -7.1f}));
    EXPECT_EQ(node.scaleX(), 0.35f);
    EXPECT_EQ(node.opacity(), 255);
}

TEST_F(Actions, MovesAndJumpsAddUp) {
    node.run(moveBy(1, {100, 0}));
    node.run(moveBy(0.5f, {0, 40}));
    node.run(jumpTo(1, {10, 0}, 50));
    step(30);
    // Half-way, the slow move has given 50 across, the fast one all its 40 up, and the jump 5
    // across and its full height of 50.
    EXPECT_THAT(node.position(), IsNear({55, 90}));
    step(30);
    EXPECT_THAT(node.position(), IsNear({110, 40}));
}

TEST_F(Actions, LeftOverTimeCarriesIntoTheNextRepeat) {
    int tenths = 0;
    int odd = 0;
    int instant = 0;
    node.run(forever(after(0.1f, [&] { ++tenths; })));
    node.run(forever(after(0.007f, [&] { ++odd; })));
    node.run(forever(call([&] { ++instant; })));
    // 18000 frames are 300 seconds: 300 / 0.1 = 3000 and 300 / 0.007 = 42857.1. An action that
    // takes no time runs once a frame, and does not loop for ever within one.
    step(17999);
    EXPECT_EQ(tenths, 2999);
    step();
    EXPECT_EQ(tenths, 3000);
    EXPECT_EQ(odd, 42857);
    EXPECT_EQ(instant, 18000);
}

TEST_F(Actions, ReadTheirStartValuesOnEveryRepeat) {
    node.run(repeat(spawn(moveBy(0.1f, {10, 0}), scaleBy(0.1f, 2)), 3));
    step(60);
    EXPECT_THAT(node.position(), IsNear({30, 0}));
    // Doubled three times. With a start value read only once it would stay at 2.
    EXPECT_EQ(node.scaleX(), 8);
}

TEST_F(Actions, RotateToTakesTheShortWayAndHalfTurnsGoClockwise) {
    const struct {
        float from, to, halfway;
    } cases[] = {{0, 180, 90}, {180, 360, 270}, {10, 350, 0}, {360, 180, 90}, {-15, 15, 0}};
    for (const auto& [from, to, halfway] : cases) {
        node.setRotation(from);
        node.run(rotateTo(1, to));
        step(30);
        // `remainder` treats angles that are whole turns apart as equal: from 360 to 180 the node
        // passes 450, which counts as 90.
        EXPECT_NEAR(std::remainder(node.rotation() - halfway, 360), 0, 0.01) << from << " to " << to;
        step(30);
        EXPECT_EQ(node.rotation(), to);
    }
}

TEST_F(Actions, EasingsBendTheWayTheirNamesSay) {
    const auto halfway = [&](Tween move) {
        // The move before is only half done and would add itself to the next one.
        node.stopActions();
        node.setPosition({});
        node.run(std::move(move));
        step(15);
        return node.x();
    };
    const auto move = [] { return moveBy(0.5f, {100, 0}); };
    EXPECT_NEAR(halfway(easeIn(move(), 2)), 25, 0.1);
    EXPECT_NEAR(halfway(easeOut(move(), 2)), 70.7, 0.1);
    EXPECT_NEAR(halfway(easeInOut(move(), 4)), 50, 0.1);
    EXPECT_GT(halfway(easeBackOut(move())), 100);
    EXPECT_LT(halfway(easeBackIn(move())), 0);
    EXPECT_NEAR(halfway(splineThrough(0.5f, {{0, 0}, {7, 50}, {100, 0}})), 7, 0.1);
}

TEST_F(Actions, WaitOutsideTheSceneAndDieWithTheSubtree) {
    const Ref<Node> parent = create<Node>();
    const Ref<Node> child = create<Node>();
    parent->add(child).run(moveBy(1, {60, 0}));
    step(10);
    scene().add(parent);
    step(10);
    parent->removeFromParent();
    scene().add(parent);
    step(10);
    // The move goes one unit a frame. The first ten frames pass outside the scene, the next ten
    // move the child by 10, and taking the parent out ends the move for good.
    EXPECT_THAT(child->position(), IsNear({10, 0}));
}

TEST_F(Actions, ACallbackMayEmptyItsLayerOrStopItselfAndStillRunsToItsEnd) {
    std::string log;
    Node& sibling = scene().addNew<Node>();
    // The text is too long to be kept within the string object itself, so a callback destroyed
    // while it runs would lose it.
    node.run(sequence(call([&, text = std::string("a long text that lives in the callback")] {
                          scene().removeChildren();
                          log += text;
                      }),
                      call([&] { log += ", next step"; })));
    sibling.run(call([&] { log += ", sibling"; }));
    step(2);
    EXPECT_EQ(log, "a long text that lives in the callback");

    int runs = 0;
    // A thousandth of a second fits some 16 times into a frame, so a single run shows that
    // stopping also ends the repeats still due in that frame.
    scene().run(tagged(7, forever(after(0.001f, [&] {
                           scene().stopAction(7);
                           ++runs;
                       }))));
    step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(scene().hasAction(7));
}

}  // namespace
}  // namespace game
