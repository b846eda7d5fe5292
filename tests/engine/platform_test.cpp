/*
 * Checks the fixed-step frame clock, the landscape area a game gets within a window and the
 * tracking of left button touches, all by plain calls that open no window. Clock and button
 * objects carry state from one call to the next, so the order of calls within a case is part of
 * what it checks. Each case makes its own objects.
 */
#include <gtest/gtest.h>

#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

TEST(FrameClock, StepsSixtyTimesASecondAtAnyRefreshRate) {
    for (const int hertz : {30, 50, 60, 75, 144}) {
        FrameClock clock;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += clock.stepsAfter(1.0 / hertz);
        // Ten seconds pass at each rate: 30 Hz needs two steps a frame on average, 144 Hz none in
        // most frames.
        EXPECT_EQ(steps, 600) << hertz << " Hz";
    }
}

TEST(FrameClock, ForgetsAStall) {
    FrameClock clock;
    EXPECT_EQ(clock.stepsAfter(5), 1);
    // Five seconds hold 300 steps; the 299 not taken must not be owed to later frames.
    EXPECT_EQ(clock.stepsAfter(0.001), 0);
}

TEST(LandscapeIn, AWindowTallerThanFourToThreeGivesTheGameFourToThreeOfItsWidth) {
    const std::pair<Size, Size> cases[] = {
        {{1024, 768}, {1024, 768}},   {{1920, 1080}, {1920, 1080}}, {{2560, 1080}, {2560, 1080}},
        {{3440, 1080}, {3440, 1080}}, {{768, 1024}, {768, 576}},    {{720, 1440}, {720, 540}},
        {{1080, 1920}, {1080, 810}},  {{1366, 1025}, {1366, 1024}}, {{1000, 1000}, {1000, 750}},
    };
    // Heights round down: 1366 wide gives 1024.5, so 1024.
    for (const auto& [window, game] : cases) {
        EXPECT_EQ(landscapeIn(window), game) << window.width << "x" << window.height;
    }
}

using Touch = LeftButton::Touch;

TEST(LeftButton, FollowsTheButtonWhileTheRecordIsRight) {
    LeftButton left;
    EXPECT_EQ(left.check(false, false), Touch::None);
    EXPECT_EQ(left.pressed(), Touch::Began);
    EXPECT_EQ(left.check(true, true), Touch::None);
    EXPECT_EQ(left.released(), Touch::Ended);
    // Held since before the focus came back, and never seen pressed: no touch of its own.
    EXPECT_EQ(left.check(true, true), Touch::None);
}

TEST(LeftButton, TurnsThePressSdlDroppedIntoATouch) {
    // Let go over another window: the record still says held while the pointer says not.
    LeftButton dragged;
    dragged.pressed();
    // Cancelling ends the touch without a release, so the next check starts with none under way.
    dragged.cancelled();
    EXPECT_EQ(dragged.check(true, false), Touch::None);
    EXPECT_EQ(dragged.check(true, true), Touch::Began) << "the dropped press, seen as the finger moves";
    EXPECT_EQ(dragged.check(true, true), Touch::None);
    EXPECT_EQ(dragged.released(), Touch::Ended);
    EXPECT_EQ(dragged.check(true, true), Touch::None) << "the release put the record right";

    LeftButton tapped;
    // The first argument is the record, the second the pointer.
    EXPECT_EQ(tapped.check(true, false), Touch::None);
    EXPECT_EQ(tapped.released(), Touch::Tapped) << "a press and release with no motion between";
    EXPECT_EQ(tapped.pressed(), Touch::Began);
    EXPECT_EQ(tapped.released(), Touch::Ended);
}

}  // namespace
}  // namespace engine
