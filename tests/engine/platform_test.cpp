#include <gtest/gtest.h>

#include "engine/platform/frame_loop.h"

namespace engine {
namespace {

TEST(FrameClock, StepsSixtyTimesASecondAtAnyRefreshRate) {
    for (const int hertz : {30, 50, 60, 75, 144}) {
        FrameClock clock;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += clock.stepsAfter(1.0 / hertz);
        EXPECT_EQ(steps, 600) << hertz << " Hz";
    }
}

TEST(FrameClock, ForgetsAStall) {
    FrameClock clock;
    EXPECT_EQ(clock.stepsAfter(5), 1);
    EXPECT_EQ(clock.stepsAfter(0.001), 0);
}

}  // namespace
}  // namespace engine
