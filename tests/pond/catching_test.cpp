/*
 * Plays the scene where sick fish are netted for the clinic. A tap on a sick fish brings the net
 * down, the net carries the fish to the bucket, and as it falls in its tag joins kTreatmentQueue,
 * which the clinic works through later. The tests set the fish and the sick tags at launch, then
 * follow that path by time, since a tap made during a netting is ignored.
 */
#include "engine/ui/label.h"
#include "support/pond_play.h"
#include "support/tank_play.h"

namespace game {
namespace {

class Catching : public PlayTest {
protected:
    void enter(const std::vector<int>& inTank, const std::vector<int>& sick) {
        launchInto(SCENE_DALAO, [&] {
            gameData().setAddYuKELVO(inTank);
            gameData().setBingYuTagKELVO(sick);
        });
    }
};

TEST_F(Catching, TheSickFishAndNoOthersGoToTheClinic) {
    options.size = kSixteenToNine;
    // Two fish share tag 4, yet the queue and the total count that tag once, and the tank's own
    // list keeps its four entries.
    enter({4, 12, 4, 25}, {4, 25});
    netAllSickFish(*this);
    EXPECT_THAT(kTreatmentQueue.get(), testing::UnorderedElementsAre(4, 25));
    EXPECT_EQ(node<Label>("count_node/total").text(), "2");
    EXPECT_THAT(gameData().getAddYuKELVO(), SizeIs(4));
}

TEST_F(Catching, OneFishIsNettedAtATimeAndQueuedAsItFallsIntoTheBucket) {
    enter({1, 2, 3}, {1, 2});
    const std::vector<Yu*> found = tankFish();
    const std::vector<Weak<Yu>> fish(found.begin(), found.end());
    // Stopped and set at heights 220, 390 and 560, the fish stay where the taps expect them.
    for (size_t i = 0; i < fish.size(); ++i) {
        fish[i]->stopActions();
        fish[i]->setPosition({500, 220 + 170 * static_cast<float>(i)});
    }
    tap(bodyOf(*fish[0]));
    wait(1.3);
    tap(bodyOf(*fish[2]));
    EXPECT_FALSE(isShown("sy/wang")) << "neither an early tap nor a healthy fish brings the net";

    tap(bodyOf(*fish[0]));
    tap(bodyOf(*fish[1]));
    wait(2.8);
    EXPECT_EQ(node("wang/yu/bingyu").tag(), 1);
    EXPECT_THAT(kTreatmentQueue.get(), IsEmpty());
    wait(0.3);
    EXPECT_EQ(node("sy/gang/yu/bingyu").tag(), 1);
    wait(5);
    EXPECT_THAT(kTreatmentQueue.get(), ElementsAre(1));
    EXPECT_FALSE(isShown("step"));
    for (const char* tool : {"sy/wang", "sy/gang"})
        EXPECT_FALSE(node(tool).worldBox().intersects(Rect::from({}, windowSize()))) << tool;
}

TEST_F(Catching, TheNetComesDownBesideTheFishOnTheSideItFacesAndMeetsItWhereItWasTapped) {
    enter({5, 6}, {5, 6});
    wait(1.3);
    for (const Facing facing : {kFacingLeft, kFacingRight}) {
        SCOPED_TRACE(facing);
        Yu& fish = *tankFish().front();
        fish.fanzhuan(facing);
        const float side = facing == kFacingLeft ? 65 : -65;
        const Node& net = node("sy/wang");
        // Taken into the coordinates of the net's parent, because net.x() and net.position() are
        // measured there.
        const Vec2 tapped = net.toParent(fish.worldPosition());
        tap(bodyOf(fish));
        EXPECT_NEAR(net.x() - tapped.x, side, 3) << "two frames into its second's descent";
        EXPECT_FALSE(net.worldBox().intersects(Rect::from({}, windowSize()))) << "it comes from above the window";

        // The tap has already used two frames, so this completes one second.
        wait(1 - 2 * kFrameSeconds);
        EXPECT_THAT(net.position(), IsNear(tapped, 0.5f));
        wait(0.1);
        const Yu& netted = node<Yu>("wang/yu/bingyu");
        EXPECT_EQ(netted.facesLeft(), facing == kFacingLeft);
        // For a fish facing left the net starts at +65 from it, and the fish ends up at -65 inside
        // the net.
        EXPECT_NEAR(netted.x(), -side, 1e-3);
        wait(4.5);
    }
    EXPECT_THAT(kTreatmentQueue.get(), ElementsAre(5, 6));
}

TEST_F(Catching, AHealthyTankGetsConfettiAndNoWayToTheClinic) {
    enter({1}, {});
    wait(8);
    EXPECT_THAT(sounds(), Contains(HasSubstr("zhizuowancheng")));
    EXPECT_FALSE(isShown("step"));
}

}  // namespace
}  // namespace game
