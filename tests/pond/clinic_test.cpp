/*
 * Plays the clinic, where patients come from kTreatmentQueue one at a time with a random set of
 * sicknesses, and tools cure them. A cured patient leaves the queue and the next is called; an
 * empty queue leads to the catching scene. The tests get the sicknesses they want by choosing the
 * seed of the game's dice, and then tap and drag at awkward moments, such as while a patient swims
 * in or a treatment still runs, to see that the queue keeps its order and the tools stay usable.
 */
#include <numeric>
#include <random>

#include "engine/ui/label.h"
#include "frame/base_view.h"
#include "frame/screen_manager.h"
#include "pond/treatments.h"
#include "services/local_manager.h"
#include "services/random.h"
#include "support/pond_play.h"

namespace game {
namespace {

class Clinic : public PlayTest {
protected:
    void enter(const std::vector<int>& queue) {
        launchInto(SCENE_ZHENSUO, [&] {
            kTreatmentQueue.set(queue);
            gameData().setLevelKELVO(20);  // High enough for no level-up to come between.
        });
    }

    /// Loads the dice, and waits for the moment when the next patient is called.
    void callPatientWith(const std::vector<SicknessKind>& kinds) {
        Sicknesses wanted{};
        for (const SicknessKind kind : kinds) wanted[kind] = true;
        // Tries seeds 1, 2, 3 and on until a roll gives exactly the wanted set. A roll has at
        // least one sickness, so an empty list of kinds would never be matched and the loop would
        // not end.
        unsigned seed = 0;
        do seedRandom(++seed);
        while (rollSicknesses() != wanted);

        // The last patient has to be out of sight first, or the next wait would end on that one.
        waitUntil([] { return !isShown("yu/bingyu"); });
        waitUntil([seed] {
            // Seeded again at each check, so other draws made in the meantime cannot shift the
            // roll for the new patient.
            seedRandom(seed);
            return isShown("yu/bingyu");
        });
    }

    static std::vector<std::string> offeredTools() {
        std::vector<std::string> names;
        for (const ClinicTool& tool : clinicTools()) {
            if (isOffered(tool.name)) names.emplace_back(tool.name);
        }
        return names;
    }
    static std::string treated() { return node<Label>("count_node/num").text(); }
    long timesHeard(const std::string& name) {
        return std::ranges::count_if(sounds(), [&](const std::string& file) { return file.ends_with(name); });
    }
};

TEST(SicknessRoll, GivesOneSicknessForCertainAndEachOtherOneTimeInFive) {
    // For a share of 0.36 over 20000 rolls the standard error is about 0.0034, so the tolerance of
    // 0.015 is more than four times that. The fixed seed makes the result the same on each run.
    constexpr int kRolls = 20000;
    seedRandom(11);
    std::array<int, kSicknessCount> times{};
    int single = 0;
    for (int roll = 0; roll < kRolls; ++roll) {
        const Sicknesses sicknesses = rollSicknesses();
        const auto count = std::ranges::count(sicknesses, true);
        ASSERT_GE(count, 1);
        single += count == 1;
        for (int kind = 0; kind < kSicknessCount; ++kind) times[kind] += sicknesses[kind];
    }
    // A kind is missed only if neither the sure draw nor its own draw picks it: 1 - 4/5 x 4/5.
    for (const int kind : times) EXPECT_NEAR(kind / double{kRolls}, 9.0 / 25, 0.015);
    // Alone when none of the four other draws picks its own kind.
    EXPECT_NEAR(single / double{kRolls}, std::pow(4.0 / 5, 4), 0.015);
}

TEST_F(Clinic, AnEmptyQueueLeadsToTheCatchingScene) {
    enter({});
    wait(2);
    EXPECT_THAT(offeredTools(), IsEmpty());
    tap("ui1");
    waitForScene(SCENE_DALAO);
}

TEST_F(Clinic, CuresAllFiveSicknessesThroughAQueue) {
    options.size = kSixteenToNine;
    enter({3, 12, 25});
    callPatientWith({SICK_EYES, SICK_SKIN, SICK_WOUND, SICK_SWELLING, SICK_BONES});
    EXPECT_THAT(offeredTools(), ElementsAre("yanyaoshui", "yaogao", "chuangketie", "bingkuai", "X_guang"));
    curePatient(*this);

    callPatientWith({SICK_SWELLING, SICK_BONES});
    EXPECT_EQ(treated(), "1");
    EXPECT_THAT(offeredTools(), ElementsAre("bingkuai", "X_guang"));
    EXPECT_TRUE(isShown("bao"));
    EXPECT_FALSE(isShown("yanjing") || isShown("xian") || isShown("shang"));
    curePatient(*this);

    callPatientWith({SICK_BONES});
    curePatient(*this);
    EXPECT_EQ(pearlsFlying(), 5u);
    wait(1.1);
    EXPECT_EQ(treated(), "3");
    EXPECT_EQ(timesHeard("zhizuowancheng.mp3"), 1);
    EXPECT_THAT(kTreatmentQueue.get(), IsEmpty());
    EXPECT_THAT(offeredTools(), IsEmpty());
}

TEST_F(Clinic, EverySpeciesHasItsSignsOnItsBody) {
    enter({});
    for (int species = 1; species <= kSpeciesCount; ++species) {
        // Made outside the scene and held by the Ref, so it lives for one round of the loop. Its
        // signs must lie within the body and also answer a touch at their own position.
        const Ref<Node> patient = createPatient(species, {true, true, true, true, true});
        for (const SicknessKind kind : {SICK_EYES, SICK_SKIN, SICK_WOUND, SICK_SWELLING}) {
            const Node& sign = *signOf(*patient, kind);
            EXPECT_TRUE(patient->at("yu").worldBox().contains(sign.worldPosition())) << species << sign.name();
            EXPECT_TRUE(BaseView::getIsClickNode(&sign, sign.worldPosition())) << species << sign.name();
        }
    }
}

TEST_F(Clinic, ADragThatMissesCuresNothingAndNoToolIsPickedDuringATreatment) {
    enter({1});
    callPatientWith({SICK_EYES, SICK_SKIN});
    awaitPatient(*this);
    // The finger is on the eye, but the dropper's nozzle is not.
    driver().down(centerOf(node("yanyaoshui")));
    wait(0.5);
    driver().move(centerOf(node("yanjing")));
    driver().up(centerOf(node("yanjing")));
    wait(4);
    EXPECT_EQ(node("yanjing").opacity(), 255);

    driver().up(moveToolToSign(*this, "yanyaoshui"));
    // The treatment still runs at 2.8 seconds, so the tap must be ignored; 0.3 seconds later the
    // skin can be cured.
    wait(2.8);
    tap("yaogao");
    EXPECT_THAT(nodes("drop_view"), IsEmpty());
    wait(0.3);
    cureSickness(*this, SICK_SKIN);
    EXPECT_THAT(kTreatmentQueue.get(), IsEmpty());
}

TEST_F(Clinic, AnXRayTappedWhileThePatientSwimsInIsNotDisturbed) {
    enter({1, 1, 1});
    for (const double haste : {0.55, 1.0, 1.4}) {
        SCOPED_TRACE(haste);
        callPatientWith({SICK_SKIN, SICK_BONES});
        wait(haste);
        tap("X_guang");
        wait(2.5);
        EXPECT_THAT(offeredTools(), IsEmpty());
        tap("ewq_yugu1");
        solvePuzzle(*this);
        wait(2);

        tap("X_guang");
        EXPECT_FALSE(isShown("ewq_sm")) << "the bones are set";
        cureSickness(*this, SICK_SKIN);
    }
    EXPECT_THAT(kTreatmentQueue.get(), IsEmpty());
}

TEST_F(Clinic, IceTappedWhileTheTraySlidesInKeepsTheTrayLockedUntilThePopUpHasGone) {
    enter({1});
    callPatientWith({SICK_SWELLING, SICK_BONES});
    wait(0.55);
    tap("bingkuai");
    solvePuzzle(*this);
    tap("X_guang");
    tap("bingkuai");
    wait(0.6);
    EXPECT_FALSE(isShown("ewq_sm") || isShown("bk"));
    EXPECT_THAT(offeredTools(), ElementsAre("bingdai", "X_guang"));
}

TEST_F(Clinic, ATreatmentThatOutlastsItsPatientLeavesTheToolsUsable) {
    options.size = kSixteenToNine;
    enter({1, 2, 3});
    callPatientWith({SICK_EYES});
    awaitPatient(*this);
    driver().up(moveToolToSign(*this, "yanyaoshui"));

    callPatientWith({SICK_SWELLING});
    awaitPatient(*this);
    tap("bingkuai");
    solvePuzzle(*this);
    wait(0.6);
    driver().up(moveToolToSign(*this, "bingdai"));
    EXPECT_FLOAT_EQ(node("ewq_jd").parent()->scaleX(), ScreenManager::getScreenSmallScale());

    callPatientWith({SICK_SKIN});
    EXPECT_THAT(nodes("ewq_jd"), IsEmpty());
    curePatient(*this);
}

TEST_F(Clinic, ABandAidFindsAMovingWoundAndIsPeeledOnceAndOnlyWhenSettled) {
    enter({1, 2});
    callPatientWith({SICK_WOUND});
    // The patient is still on its way in, so the wound moves on after the release and the band-aid
    // has to follow it.
    wait(0.55);
    driver().up(moveToolToSign(*this, "chuangketie"));
    wait(2);
    const Node& bandAid = node("chuangketie");
    EXPECT_THAT(bandAid.worldPosition(), IsNear(node("shang").worldPosition(), 1));
    tap(bandAid);
    wait(1.1);
    EXPECT_THAT(kTreatmentQueue.get(), SizeIs(2));

    // The one tap before left both patients in the queue; of these five, one peels and the rest
    // must not pay or remove a patient again.
    for (int taps = 0; taps < 5; ++taps) tap(bandAid);
    wait(2.2);
    EXPECT_EQ(pearlsFlying(), 1u);
    EXPECT_THAT(kTreatmentQueue.get(), ElementsAre(2));
}

TEST_F(Clinic, APieceFitsOnlyItsOwnSlotWhichAloneBlinks) {
    enter({1});
    callPatientWith({SICK_SWELLING});
    awaitPatient(*this);
    tap("bingkuai");
    wait(0.6);
    const auto slot = [](int tag) -> Node& { return *node("bing_node").childWithTag(tag); };
    // Piece 1 goes to its own slot and piece 3 to slot 4, where it does not fit: it stays opaque,
    // and slot 3 keeps blinking until another piece is chosen.
    dragPiece(*this, node("ewq_b1"), slot(1));
    dragPiece(*this, node("ewq_b3"), slot(4));
    EXPECT_EQ(node("ewq_b3").opacity(), 255);
    EXPECT_GT(slot(3).opacity(), 0);

    tap("ewq_b5");
    wait(1);
    EXPECT_EQ(slot(1).opacity(), 255);
    EXPECT_EQ(slot(3).opacity(), 0);
    EXPECT_EQ(slot(4).opacity(), 0);
    EXPECT_NEAR(slot(5).opacity(), 200, 10);
    EXPECT_FALSE(isShown("btn_ok"));
}

/// An impatient child: taps and drags whatever can be seen, at any moment, with no plan.
TEST_F(Clinic, NoAmountOfImpatienceStopsTheQueueOrSkipsAPatient) {
    constexpr int kPatients = 12;
    std::vector<int> queue(kPatients);
    std::iota(queue.begin(), queue.end(), 1);
    enter(queue);  // The first taps fall on the settings fan as it closes, which must not hold it open.

    // A generator of its own with a fixed seed, so this sequence repeats from run to run and takes
    // nothing from the game's dice.
    std::mt19937 whim(7);
    const auto anyShown = [&](std::initializer_list<const char*> parents, const char* other) {
        std::vector<Node*> shown = nodes(other);
        for (const char* path : parents) {
            for (const Node* parent : nodes(path)) std::ranges::copy(parent->children(), std::back_inserter(shown));
        }
        std::erase_if(shown, [](const Node* node) { return !node->isShown() || node->opacity() == 0; });
        // With nothing to aim at, the centre of the window is used, which also keeps the remainder
        // from dividing by zero.
        return shown.empty() ? windowSize().center() : centerOf(*shown[whim() % shown.size()]);
    };

    std::vector<int> seen;
    // The limit of 8000 moves turns a queue that has stopped into a failed check instead of an
    // endless loop.
    for (int moves = 0; moves < 8000 && treated() != std::to_string(kPatients); ++moves) {
        // Tags run from 1 to 12 without repeats, so noting each at first sight gives a list that
        // equals the queue if no patient was skipped.
        if (isShown("yu/bingyu") && !testing::Value(seen, Contains(node("yu/bingyu").tag())))
            seen.push_back(node("yu/bingyu").tag());
        driver().down(anyShown({"bg", "wan", "pin", "bk", "panel/yu"}, "chuangketie"));
        Vec2 finger = anyShown({"bingyu/yu", "bing_node", "h"}, "chuangketie");
        for (const Vec2 stroke : {Vec2{30, -30}, Vec2{60, 50}}) driver().move(finger += stroke);
        driver().up(finger);
        wait(static_cast<double>(whim() % 10) * kFrameSeconds);
    }
    EXPECT_EQ(seen, queue);
    EXPECT_EQ(treated(), std::to_string(kPatients));
}

}  // namespace
}  // namespace game
