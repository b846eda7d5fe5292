/*
 * Plays the fishing pond: a tap casts the line, and what hangs on the hook is either a fish, which
 * goes to the collection and pays pearls, or a hazard, which startles the girl and pays nothing. A
 * cast takes no new tap until it is over, so the tests step through it by time and look at the
 * face, the line and the sounds on the way. What is caught is read both from memory and from
 * progress.json, where it must outlive a restart.
 */
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/storage/settings.h"
#include "frame/screen_manager.h"
#include "pond/creatures.h"
#include "services/local_manager.h"
#include "support/pond_play.h"

namespace game {
namespace {

/// The settings fan takes every touch until it has closed, which in play happens behind the curtain.
constexpr double kFanClosingSeconds = 0.4;

class Pond : public PlayTest {
protected:
    void enter(int level = 1) {
        launchInto(SCENE_YUTANG_1, [level] { gameData().setYuTangLevelKELVO(level); });
        wait(kFanClosingSeconds);
    }

    /// A creature that holds still, with its mouth at a point of the fish layer.
    static Yu& plant(int tag, Vec2 place) {
        Yu& creature = node("di").parent()->at("yu").add(KELVOYuManager::createYuByTag(tag));
        creature.setPosition(place);
        return creature;
    }
    static std::string face() { return node<Sprite>("ren/lian").picture(); }

    // Earlier sounds are dropped first, so a cast heard here comes from this tap. A tap that is
    // taken really does cast the line, so the pond is busy afterwards.
    bool takesACast() {
        sounds();
        tap(windowSize().at(0.5f, 0.3f));
        return testing::Value(sounds(), Contains(HasSubstr("fangxian")));
    }
};

TEST_F(Pond, ACaughtFishIsInTheCollectionAfterARestart) {
    inEarlierRun([this] {
        enter();
        for (const int species : {7, 3, 7}) {
            tap(bodyOf(plant(species, {-100, 60})));
            wait(4.3);
        }
        // In the same run the species stand in the order they were caught, 7 then 3; after the
        // restart they come sorted, and the counts 1 and 2 follow that order.
        EXPECT_THAT(gameData().getYuKELVO(), ElementsAre(7, 3));
    });
    launch();
    waitForScene(SCENE_HOME);
    EXPECT_THAT(gameData().getYuKELVO(), ElementsAre(3, 7));
    EXPECT_THAT(gameData().getYuCountKELVO(), ElementsAre(1, 2));
}

TEST_F(Pond, TheFirstCatchRecordsItsOwnFlagAndACountForEverySpecies) {
    enter();
    /// What the save holds of the collection.
    const auto record = [this] {
        const auto saved = nlohmann::json::parse(std::ifstream(options.dataFolder / "progress.json"));
        std::map<std::string, nlohmann::json> fish;
        for (const auto& [key, value] : saved.items()) {
            if (key.starts_with("yu_")) fish.emplace(key, value);
        }
        return fish;
    };
    tap(bodyOf(plant(7, {-100, 60})));
    wait(4.3);
    const auto first = record();
    for (int species = 1; species <= kSpeciesCount; ++species) {
        EXPECT_EQ(first.at(numbered("yu_count", species)), species == 7 ? 1 : 0) << species;
        EXPECT_EQ(first.contains(numbered("yu_", species)), species == 7) << species;
    }
    EXPECT_EQ(first.at("yu_7"), true);

    // A crab on the hook is worth nothing, and the record stays as it was.
    tap(bodyOf(plant(kCrab, {-100, 60})));
    wait(6.8);
    EXPECT_EQ(record(), first);
    EXPECT_THAT(gameData().getYuKELVO(), ElementsAre(7));
}

TEST_F(Pond, ACountAtItsCeilingStaysThereAfterACatch) {
    // One more than this would overflow an int, so a catch has to leave the count as it is, in
    // memory and in the file.
    constexpr int kCeiling = std::numeric_limits<int>::max();
    writeSave(numbered(R"({"yu_4": true, "yu_count4": )", kCeiling, "}"));
    enter();
    tap(bodyOf(plant(4, {-100, 60})));
    wait(4.3);
    EXPECT_THAT(gameData().getYuCountKELVO(), ElementsAre(kCeiling));
    EXPECT_EQ(Settings(options.dataFolder / "progress.json").getInt("yu_count4", 0), kCeiling);
}

TEST_F(Pond, TheLineReachesTheMouthOnAWideWindowAndTakesNoTapUntilTheFishIsBooked) {
    options.size = kSixteenToNine;
    enter();
    // At rest the reel stands at a fifth of a turn, and the hook keeps its drawn size on the shortened line.
    EXPECT_NEAR(node("ewq_yugan/ewq_yugan").rotation(), 72, 1e-3);
    EXPECT_NEAR(node("yugou").scaleY(), 5, 1e-3);
    const Yu& fish = awaitCreature(*this, 1, 8);
    const Vec2 mouth = fish.worldPosition();
    tap(bodyOf(fish));
    waitUntil([] { return isShown("shanggou_yu"); }, 1);
    EXPECT_THAT(node("shanggou_yu").worldPosition(), IsNear(mouth, 8));

    wait(2.7);
    EXPECT_THAT(face(), HasSubstr("tou4"));
    EXPECT_FALSE(takesACast());
    // About 3.4 seconds after the hooking the fish is near the bucket but not yet counted; 0.15
    // seconds later it is in the collection and the next cast is taken.
    wait(0.7);
    EXPECT_THAT(node("shanggou_yu").worldPosition(), IsNear(node("ewq_tong").worldPosition(), 40));
    EXPECT_THAT(gameData().getYuKELVO(), IsEmpty());
    wait(0.15);
    EXPECT_THAT(gameData().getYuKELVO(), SizeIs(1));
    EXPECT_THAT(face(), HasSubstr("tou3"));
    EXPECT_TRUE(takesACast());
}

TEST_F(Pond, EachPondHasItsOwnSpeciesAndPaysItsOwnPearls) {
    struct Case {
        int level, least, most;
        size_t pearls;
    };
    enter();
    for (const Case pond : {Case{1, 1, 8, 1}, Case{2, 9, 18, 3}, Case{3, 19, 30, 5}}) {
        // Pond 3 has twelve species, 19 to 30, so with draws anywhere near even, 300 of them are
        // practically certain to include both ends of the range.
        std::vector<int> drawn(300);
        std::ranges::generate(drawn, [&] { return anySpeciesOf(pond.level); });
        EXPECT_EQ(std::ranges::min(drawn), pond.least);
        EXPECT_EQ(std::ranges::max(drawn), pond.most);

        gameData().setYuTangLevelKELVO(pond.level);
        ScreenManager::getInstance().changeScene(SCENE_YUTANG_1, false);
        EXPECT_THAT(drawn, Contains(catchFish(*this)));
        EXPECT_EQ(pearlsFlying(), pond.pearls);
        collectPearls(*this);
    }
    EXPECT_GT(gameData().getLevelKELVO() + gameData().getExpKELVO(), 1);
}

TEST_F(Pond, AnUnknownPondLevelShowsStillWaterThatTakesNoCast) {
    enter(4);
    // Longer than the 18 seconds the last hazard takes to join in pond 3, so a creature that was
    // merely late would have been seen.
    wait(20);
    EXPECT_THAT(pondCreatures(), IsEmpty());
    EXPECT_FALSE(takesACast());
}

TEST_F(Pond, HazardsJoinInTurnAndNothingAppearsOrVanishesInSight) {
    options.size = {2520, 1080};
    enter(3);
    std::map<int, double> firstSeen;
    // The Ref keys keep creatures alive after they leave the pond, so their last state can still
    // be checked, and no address is reused for a new one.
    std::map<Ref<Node>, bool> inSight;
    for (int tenths = 1; tenths <= 450; ++tenths) {
        wait(0.1);
        for (Yu* creature : pondCreatures()) {
            // emplace() keeps the earliest time. Ordinary fish share key 0, and the time spent in
            // enter() is added so that seconds count from the opening of the pond.
            firstSeen.emplace(isHazard(creature->tag()) ? creature->tag() : 0, kFanClosingSeconds + tenths / 10.0);
            // Lips and claws may reach a little past the origin.
            const Rect window{120, 0, windowSize().width - 120, windowSize().height};
            const bool seen = std::ranges::any_of(creature->parts(), [&](Node* part) {
                return part->isVisible() && part->worldBox().intersects(window);
            });
            const bool isNew = inSight.insert_or_assign(creature->shared_from_this(), seen).second;
            EXPECT_FALSE(isNew && seen) << creature->tag() << " appeared in sight";
        }
    }
    const auto gone = [](const auto& entry) { return !entry.first->parent(); };
    EXPECT_GT(std::ranges::count_if(inSight, gone), 10);
    for (const auto& entry : inSight) EXPECT_FALSE(gone(entry) && entry.second) << entry.first->tag();
    for (const auto& [kind, seconds] : {std::pair<int, double>{0, 3}, {kPufferFish, 6}, {kEel, 12}, {kCrab, 18}})
        EXPECT_NEAR(firstSeen[kind], seconds, 0.15) << kind;
}

TEST_F(Pond, EachHazardStartlesTheGirlFleesAndLeavesNothingBehind) {
    enter();
    for (const Hazard hazard : {kPufferFish, kEel, kCrab}) {
        SCOPED_TRACE(hazard);
        const Weak<Yu> body = awaitCreature(*this, hazard, hazard);
        tap(bodyOf(*body));
        wait(4);
        EXPECT_TRUE(isShown("grayLayer"));
        EXPECT_FALSE(takesACast());
        wait(2.85);
        EXPECT_THAT(sounds(), testing::IsSupersetOf({HasSubstr("ouch"), HasSubstr("tanjinkuang")}));
        EXPECT_FALSE(body);
        EXPECT_EQ(node("paolu_yu").tag(), hazard);
        EXPECT_EQ(pearlsFlying(), 0);
        wait(2.5);
        EXPECT_THAT(nodes("grayLayer"), IsEmpty());
        EXPECT_THAT(nodes("paolu_yu"), IsEmpty());
    }
    EXPECT_THAT(gameData().getYuKELVO(), IsEmpty());
}

TEST_F(Pond, ACastIntoOpenWaterStartlesTheTimidNearbyAndMakesTheGirlSigh) {
    enter();
    const Vec2 splash{300, 250};
    // Positions are in the fish layer, the splash in the window. The eel and the crab lie 20 from
    // the places of fish 1 and 2 and still stay, so kind matters; fish 3 is an ordinary fish that
    // stays because it is farther off, so distance matters too.
    const Weak<Yu> near[] = {plant(1, {-212, 400}), plant(2, {-212, 100}), plant(kPufferFish, {-80, 380})};
    const Weak<Yu> unmoved[] = {plant(kEel, {-212, 420}), plant(kCrab, {-212, 80}), plant(3, {100, 100})};
    tap(splash);
    wait(0.72);
    EXPECT_THAT(node("yugou").worldPosition(), IsNear(splash, 12));
    EXPECT_THAT(nodes("paolu_yu"), SizeIs(3));
    for (const auto& creature : near) EXPECT_FALSE(creature);
    for (const auto& creature : unmoved) EXPECT_TRUE(creature);

    wait(0.7);
    EXPECT_THAT(face(), HasSubstr("tou1"));
    wait(1.2);
    EXPECT_FALSE(takesACast());
    wait(0.15);
    EXPECT_THAT(face(), HasSubstr("tou3"));

    // A tap on the tip leaves the line with almost no length. The hook's scale makes up for that
    // of the line, so it is checked at each frame for a division that ran off to infinity.
    tap(node("yuxian").worldPosition());
    for (int frame = 0; frame < 170; ++frame) {
        wait(kFrameSeconds);
        ASSERT_TRUE(std::isfinite(node("yugou").scaleY())) << "after a tap on the rod's tip";
    }
    EXPECT_TRUE(takesACast());
}

}  // namespace
}  // namespace game
