#include "engine/storage/settings.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class Store : public testing::Test {
protected:
    TemporaryFolder folder;
    fs::path file = folder.path() / "progress.json";
};

TEST_F(Store, AValueOfTheWrongTypeIsAbsentAndUnknownKeysAreKeptWithBoolsAndNumbersOnly) {
    std::ofstream(file) << R"({"flag": 1, "count": "7", "huge": 99999999999, "half": 1.5, "whole": 1, "vast": 1e300,
                               "other": [1], "later": true})";
    Settings store(file);
    EXPECT_FALSE(store.getBool("flag", false));
    for (const char* key : {"count", "huge", "half"}) EXPECT_EQ(store.getInt(key, -1), -1) << key;
    EXPECT_EQ(store.getFloat("whole", 0), 1);
    EXPECT_EQ(store.getFloat("vast", -1), -1);

    store.setInt("count", 8);
    store.saveChanges();
    EXPECT_EQ(Settings(file).getInt("count", 0), 8);
    EXPECT_THAT(readFile(file).value(), testing::AllOf(HasSubstr("later"), HasSubstr("huge"), Not(HasSubstr("other"))));
}

TEST_F(Store, EveryUnreadableFileIsKeptAside) {
    const std::string damaged[] = {R"({"level": 1)", "", "[1]", "\xff\xfe garbage"};
    for (const std::string& bytes : damaged) {
        std::ofstream(file) << bytes;
        Settings store(file);
        EXPECT_EQ(store.getInt("level", 0), 0);
        store.setInt("level", 2);
    }
    EXPECT_THAT(takeErrors(), SizeIs(4));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(readFile(file.string() + ".unreadable-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(Store, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    std::ofstream(file) << R"({"level": 1})";
    const fs::path temporary = file.string() + ".new";
    fs::create_symlink("/dev/full", temporary);
    Settings store(file);
    store.setInt("level", 2);
    store.saveChanges();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("progress.json")));
    EXPECT_EQ(Settings(file).getInt("level", 0), 1);

    fs::remove(temporary);
    for (int frame = 0; frame < 60; ++frame) store.saveChanges();
    EXPECT_EQ(Settings(file).getInt("level", 0), 2);

    // Going into the background does not wait for the next try.
    fs::create_symlink("/dev/full", temporary);
    store.setInt("level", 3);
    store.saveChanges();
    EXPECT_EQ(Settings(file).getInt("level", 0), 2);
    fs::remove(temporary);
    store.keepSafe();
    EXPECT_EQ(Settings(file).getInt("level", 0), 3);
}

TEST_F(Store, AKillAtAnyMomentLeavesOneWholeFrameAndLosesNoEarlierOne) {
    for (int round = 0; round < 25; ++round) {
        int finishedFrames[2];
        ASSERT_EQ(pipe(finishedFrames), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Settings store(file);
            for (int frame = store.getInt("a", 0) + 1;; ++frame) {
                store.setInt("a", frame);
                store.setInt("z", frame);
                store.saveChanges();
                if (write(finishedFrames[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        close(finishedFrames[1]);
        int finished = 0;
        ASSERT_GT(read(finishedFrames[0], &finished, sizeof finished), 0);
        usleep(round * 97);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(finishedFrames[0], &finished, sizeof finished) > 0) continue;
        close(finishedFrames[0]);

        const Settings survivor(file);
        EXPECT_GE(survivor.getInt("a", 0), finished);
        EXPECT_EQ(survivor.getInt("a", 0), survivor.getInt("z", -1));
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

}  // namespace
}  // namespace game
