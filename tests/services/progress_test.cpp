/*
 * Starts the game on prepared saves and checks what the managers, the labels and progress.json
 * hold afterwards, and then how sounds are throttled and loops end. A save is written before the
 * launch that reads it, and play inside inEarlierRun leaves its results in the data folder for
 * what follows. The kill test forks a playing child that reports its earnings through a pipe,
 * kills it, and uses Earned to compare the file on disk with the last report.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "frame/layers.h"
#include "services/data_manager.h"
#include "services/language_manager.h"
#include "services/language_views.h"
#include "services/level_bar.h"
#include "services/local_manager.h"
#include "services/records.h"
#include "services/sound_manager.h"
#include "support/pond_play.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using Progress = PlayTest;
using Sound = PlayTest;

TEST_F(Progress, EveryLevelTakesExactlyItsNumberOfPearls) {
    launchInto(SCENE_MAP);
    for (int reached = 1; reached <= 30; ++reached) {
        // The pearl that completes the number raises the level, and none before it. At level 30
        // the 75th pearl empties the bar but the level stays 30.
        const int needed = reached <= 10 ? 25 : reached <= 20 ? 50 : 75;
        for (int pearl = 1; pearl < needed; ++pearl) ASSERT_EQ(level::current()->addExp(1, true), reached);
        ASSERT_EQ(level::current()->addExp(1, true), std::min(reached + 1, 30));
        // Exactly zero, since a rounding remainder from adding up 25, 50 or 75 small steps would
        // carry over into the next level.
        ASSERT_EQ(gameData().getExpKELVO(), 0);
    }
}

TEST_F(Progress, AHeldBackLevelUpComesWithTheLastPearlAndClosesAfterItsBounce) {
    // At level 10 a pearl fills 1/25 of the bar, so the first one takes 0.98 to 1.02, which is
    // already enough for level 11.
    writeSave(R"({"__level": 10, "__exp": 0.98})");
    inEarlierRun([this] {
        launchInto(SCENE_MAP);
        wait(5);
        level::current()->addZhenZhu(1, true);
        EXPECT_THAT(nodes("level_up"), IsEmpty());
        level::current()->addZhenZhu(1, false);
        ASSERT_THAT(nodes("level_up"), SizeIs(1));
        EXPECT_EQ(node<Label>("bg/level").text(), "11");
        // The pop-up is still there 1.1 seconds after the first tap and gone 1.1 seconds after the
        // second.
        for (const size_t left : {1, 0}) {
            tap(node("step", 1));
            wait(1.1);
            EXPECT_THAT(nodes("level_up"), SizeIs(left));
        }
        EXPECT_EQ(scene(), SCENE_MAP);
    });
    launchInto(SCENE_MAP);
    EXPECT_EQ(level::current()->ui().at<Label>("level").text(), "11");
    // The 0.02 left over from level 10 is kept, and the second pearl adds 1/50 at level 11: 0.02 +
    // 0.02 = 0.04.
    EXPECT_NEAR(gameData().getExpKELVO(), 0.04, 1e-6);
}

TEST_F(Progress, NonsenseInTheSaveReadsAsAFreshStart) {
    // A fish is listed by its flag, not its count: 9 has a count but a false flag and is left out,
    // while 3 has no count and is listed with 0. The sound flag is a number where a boolean
    // belongs, so it does not switch the sound off.
    writeSave(R"({"__level": -3, "__exp": 1e30, "language": "fr", "sound_flag": 0, "map4_open": false,
                  "yu_7": true, "yu_count7": 2, "yu_9": false, "yu_count9": 5, "yu_3": true})");
    launchInto(SCENE_HOME);
    EXPECT_EQ(gameData().getLevelKELVO(), 1);
    EXPECT_EQ(gameData().getExpKELVO(), 0);
    EXPECT_THAT(gameData().getYuKELVO(), ElementsAre(3, 7));
    EXPECT_THAT(gameData().getYuCountKELVO(), ElementsAre(0, 2));
    EXPECT_TRUE(sound().getSoundFlag());
    EXPECT_TRUE(MapManager::getInstance().getMap(4).open);
    // The default asked for is 0, so the 2 must come from the settings, where it has taken the
    // place of the text.
    EXPECT_EQ(settings().getInt("language", 0), 2);
}

TEST_F(Progress, NumbersBeyondWhatTheGameUsesAreBoundToIt) {
    // Level 99 is cut to the highest, 30, and a count of -5 is raised to 0, but a daily time of 45
    // falls back to 0 instead of the nearest allowed value.
    writeSave(R"({"__level": 99, "yu_2": true, "yu_count2": -5, "yu_5": true, "yu_count5": 2147483647,
                  "dailyTime": 45, "trophy3_x": 2147483647, "trophy3_y": 40, "trophy4_x": -200, "trophy4_y": 900,
                  "trophy5_x": 10, "trophy5_y": -2147483648})");
    launchInto(SCENE_MAP);
    EXPECT_EQ(gameData().getLevelKELVO(), 30);
    EXPECT_EQ(level::current()->ui().at<Label>("level").text(), "30");
    EXPECT_THAT(gameData().getYuCountKELVO(), ElementsAre(0, 2147483647));
    EXPECT_EQ(DailyManager::getInstance().getDailyTime(), 0);
    const auto place = [](int id) {
        const TROPHY_TYPE trophy = TrophyManager::getInstance().getTrophy(id);
        return std::pair(trophy.x, trophy.y);
    };
    // One impossible coordinate resets the pair: trophy 3 loses its y of 40 as well. Trophy 4
    // keeps its place, negative x included.
    EXPECT_EQ(place(3), std::pair(0, 0));
    EXPECT_EQ(place(4), std::pair(-200, 900));
    EXPECT_EQ(place(5), std::pair(0, 0));
}

TEST_F(Progress, AWholeNumberWrittenWithAPointIsThatNumber) {
    // 9.0, 3.0 and 12.0 are taken as whole numbers, while 2.5 is neither rounded nor cut to 2 but
    // reads as 0.
    writeSave(R"({"__level": 9.0, "yu_4": true, "yu_count4": 3.0, "yu_6": true, "yu_count6": 2.5, "dailyTime": 12.0})");
    launchInto(SCENE_MAP);
    EXPECT_EQ(level::current()->ui().at<Label>("level").text(), "9");
    EXPECT_THAT(gameData().getYuCountKELVO(), ElementsAre(3, 0));
    EXPECT_EQ(DailyManager::getInstance().getDailyTime(), 12);
}

TEST_F(Progress, ADamagedSaveIsKeptAsideOrReadForWhatItHolds) {
    // A save's content, the level the game must start with on it, and whether the file as a whole
    // is given up and set aside.
    struct Damage {
        std::string bytes;
        int level;
        bool unreadable;
    };
    const std::string deepList = std::string(200'000, '[') + std::string(200'000, ']');
    const Damage damaged[] = {
        {R"({"__level": 7, "__exp": 0.)", 1, true},
        {"\x89PNG\r\n garbage", 1, true},
        // A key of a megabyte would be written back at every change.
        {"{\"" + std::string(1 << 20, 'k') + R"(": 1, "__level": 9})", 1, true},
        // Kept as it was, the list would be written back at every change, and its depth would overflow the stack.
        {R"({"__level": 9, "x": )" + deepList + "}", 9, false},
    };
    int keptAside = 0;
    for (const Damage& damage : damaged) {
        writeSave(damage.bytes);
        inEarlierRun([this, &damage] {
            launch();
            waitForScene(SCENE_HOME);
            EXPECT_EQ(gameData().getLevelKELVO(), damage.level);
            if (damage.unreadable) {
                EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("progress.json: cannot be read")));
            }
        });
        const fs::path save = options.dataFolder / "progress.json";
        if (damage.unreadable) {
            // The copies pile up in one folder, so the number at the end rises with each
            // unreadable save, and each copy must match its original byte for byte.
            EXPECT_EQ(readFile(save.string() + numbered(".unreadable-", ++keptAside)), damage.bytes);
        } else {
            // The list alone has 400,000 brackets, so a file this small proves that it was
            // dropped, while the level beside it was kept.
            EXPECT_LT(fs::file_size(save), 1000);
            EXPECT_EQ(Settings(save).getInt("__level", 0), damage.level);
        }
    }
}

TEST_F(Progress, ALanguageThatTheGameDoesNotSpeakGivesWayToThePhones) {
    for (const char* language : {"-1", "14", "99"}) {
        writeSave(std::string(R"({"language": )") + language + "}");
        inEarlierRun([this] {
            launch();
            waitForScene(SCENE_HOME);
            EXPECT_EQ(LanguageManager::getInstance().getCurrentLanguage(), LANGUAGE_ENGLISH);
            const std::vector<Node*> bubble = node("paopao").children();
            const auto shown = std::ranges::find_if(bubble, &Node::isShown);
            // A failed assertion leaves the lambda here, before the end iterator could be
            // dereferenced.
            ASSERT_NE(shown, bubble.end());
            tap(**shown);
            const auto isChoice = [](const Node* popup) { return dynamic_cast<const LanguageView*>(popup); };
            EXPECT_TRUE(std::ranges::any_of(UiLayer::getInstance().children(), isChoice));
        });
    }
}

/// What the player has earned: the level with the bar's fill, and the fish caught.
struct Earned {
    // Pairs compare the level first and the fill only between equal levels, so level 11 at 0.02 is
    // more than level 10 at 0.98.
    std::pair<int, float> level{1, 0};
    int fish = 0;

    static Earned inGame() {
        const std::vector<int> counts = gameData().getYuCountKELVO();
        return {{gameData().getLevelKELVO(), gameData().getExpKELVO()},
                std::accumulate(counts.begin(), counts.end(), 0)};
    }
    // Reads the same totals straight from the file, without the managers. Missing keys count as a
    // fresh start: level 1, an empty bar and no fish.
    static Earned inSave(const Settings& save) {
        Earned earned{{save.getInt("__level", 1), save.getFloat("__exp", 0)}};
        for (int species = 1; species <= kSpeciesCount; ++species)
            earned.fish += save.getInt(numbered("yu_count", species), 0);
        return earned;
    }
    // Either kind of progress is enough, even if the other has not moved.
    bool isBeyond(const Earned& other) const { return level > other.level || fish > other.fish; }
};

TEST_F(Progress, AKillInTheMiddleOfPlayLosesNothingThatAnEarlierFrameEarned) {
    Earned banked;
    // The different delays let the kill fall at different moments of play.
    for (const int killAfterMilliseconds : {0, 90, 180}) {
        int frames[2];
        ASSERT_EQ(pipe(frames), 0);
        // Output still buffered here would be copied into the child and could be printed twice.
        std::fflush(nullptr);
        const pid_t game = fork();
        if (game == 0) {
            close(frames[0]);
            try {
                // Each frame tells what it has earned once it has ended, and so saved.
                launchInto(SCENE_XUANZE);
                // Set after launchInto, so the frames of the launch itself are not reported.
                driver().aroundFrame = [&frames](const std::function<void()>& frame) {
                    frame();
                    const Earned earned = Earned::inGame();
                    // The raw bytes can be sent because both ends run the same program and Earned
                    // holds no pointers. A write this small reaches a pipe whole or not at all, so
                    // a kill leaves no half record.
                    if (write(frames[1], &earned, sizeof earned) != sizeof earned) _exit(1);
                };
                enterPond(*this, 1);
                for (;;) catchFish(*this);
            } catch (...) {
            }
            // The child must not return into the test runner, where it would go on with the
            // remaining tests as a second process.
            _exit(1);
        }
        // While the parent held a writing end, the pipe would never report its end, and the loop
        // that drains it after the kill would block forever.
        close(frames[1]);
        // Waits for the next report; false once the child is gone and the pipe is empty.
        const auto nextFrame = [&frames](Earned& earned) {
            return read(frames[0], &earned, sizeof earned) == sizeof earned;
        };
        Earned acknowledged;
        // The child resumes from the save of the round before, so the kill waits until it has
        // earned something on top of that.
        bool playing = nextFrame(acknowledged);
        while (playing && !acknowledged.isBeyond(banked)) playing = nextFrame(acknowledged);
        usleep(killAfterMilliseconds * 1000);
        kill(game, SIGKILL);
        // Once the child has been reaped, nothing writes to the save any more, so it can be
        // compared.
        waitpid(game, nullptr, 0);
        while (nextFrame(acknowledged)) continue;
        close(frames[0]);
        // Checked only after the child and the pipe have been cleaned up, since a failure returns
        // at once.
        ASSERT_TRUE(playing) << "the game stopped by itself";

        const Earned saved = Earned::inSave(Settings(options.dataFolder / "progress.json"));
        // Not an equality: the frame that was cut short may have saved more than was ever
        // reported.
        EXPECT_GE(saved.level, acknowledged.level);
        EXPECT_GE(saved.fish, acknowledged.fish);
        banked = acknowledged;
    }
    launch();
    waitForScene(SCENE_HOME);
    EXPECT_GE(Earned::inGame().level, banked.level);
    EXPECT_GE(Earned::inGame().fish, banked.fish);
    // An unreadable file would mean that a kill had left a broken save behind.
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder))
        EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("unreadable")));
}

TEST_F(Sound, OneThrottleServesAllFilesAndLoopsStopOldestFirst) {
    launch();
    sound().playTimeEffect("shua.mp3", 0.3f);
    wait(0.1);
    // A different file, yet refused, because only 0.1 of the 0.3 seconds have passed since the
    // first sound.
    sound().playTimeEffect("unuse.mp3", 0.3f);
    wait(0.2);
    // It plays 0.3 seconds after the first sound but 0.2 after the refused one, so a refused call
    // does not restart the interval.
    sound().playTimeEffect("doudou.mp3", 0.3f);
    EXPECT_THAT(sounds(), ElementsAre("shua.mp3", "doudou.mp3"));

    for (int i = 0; i < 2; ++i) sound().playLoopEffect("shua.mp3");
    sound().stopLoopEffect("shua.mp3");
    // Two loops of the file were started and one stopped, so one still runs.
    EXPECT_TRUE(audio().isLooping("shua.mp3"));
    sound().stopSound();
    sound().playSound();
    // Switching the sound off ends the loops for good; switching it on again does not bring them
    // back.
    EXPECT_FALSE(audio().isLooping("shua.mp3"));
}

}  // namespace
}  // namespace game
