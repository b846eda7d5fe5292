/*
 * Checks that saved settings survive bad input, a full disk, leftovers, kills and a second run.
 * Tests mostly write a file by hand, let a Settings object read and change it, and then read the
 * file through a fresh Settings, so that what counts is what reached the disk. A change takes two
 * steps, a set call and then saveChanges or keepSafe. takeErrors hands over the errors reported
 * since it was last asked. Where another run is needed, a test forks a real process, and some hear
 * from it through a pipe and kill it.
 */
#include "engine/storage/settings.h"

#include <sys/resource.h>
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
    // Has to be declared before file, whose initialiser asks it for its path.
    TemporaryFolder folder;
    fs::path file = folder.path() / "progress.json";
};

TEST_F(Store, AValueOfTheWrongTypeIsAbsentAndUnknownKeysAreKeptWithBoolsAndNumbersOnly) {
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before Settings reads it.
    std::ofstream(file) << R"({"flag": 1, "count": "7", "huge": 99999999999, "half": 1.5, "whole": 1, "vast": 1e300,
                               "other": [1], "later": true, "nine": 9.0, "lowest": -2147483648.0})";
    Settings store(file);
    EXPECT_FALSE(store.getBool("flag", false));
    // A string, a number beyond int, a fraction and a number beyond even float: getInt gives the
    // default rather than a rounded or cut value. 9.0 below is accepted, because it is whole.
    for (const char* key : {"count", "huge", "half", "vast"}) EXPECT_EQ(store.getInt(key, -1), -1) << key;
    EXPECT_EQ(store.getInt("nine", -1), 9);
    EXPECT_EQ(store.getInt("lowest", -1), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getFloat("whole", 0), 1);
    EXPECT_EQ(store.getFloat("vast", -1), -1);

    // Setting a key replaces a value of the wrong type. Saving then keeps "later" and "huge",
    // which this run never set, but drops the array under "other".
    store.setInt("count", 8);
    store.saveChanges();
    EXPECT_EQ(Settings(file).getInt("count", 0), 8);
    EXPECT_THAT(readFile(file).value(), testing::AllOf(HasSubstr("later"), HasSubstr("huge"), Not(HasSubstr("other"))));
}

TEST_F(Store, EveryUnreadableOrOversizedFileIsKeptAside) {
    // The last is well formed, but larger than any save could be.
    const std::string damaged[] = {R"({"level": 1)", "", "[1]", "\xff\xfe garbage",
                                   R"({"level": 1})" + std::string(1 << 20, ' ')};
    for (const std::string& bytes : damaged) {
        std::ofstream(file) << bytes;
        Settings store(file);
        EXPECT_EQ(store.getInt("level", 0), 0);
        store.setInt("level", 2);
    }
    EXPECT_THAT(takeErrors(), SizeIs(std::size(damaged)));
    // Each damaged file gets the next number, so a later one never replaces an earlier one, and
    // its bytes are kept exactly.
    for (std::size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(readFile(file.string() + ".unreadable-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(Store, NeverWritesAFileThatItWouldNotReadAgain) {
    // Keys that the game never writes, as tightly as they can be written: the largest sizes that a save may have.
    const auto manyKeys = [](const std::string& value) {
        // The names take 388,890 digits and the other signs 5 a key. With "1" that makes 868,903
        // bytes, with "1e9" 1,028,903, both under the 1,048,576 that can be read. Written back as
        // 1000000000.0, each value of the second grows by 9 bytes, 720,000 in all, which is far
        // too much.
        std::string bytes = R"({"__level":3)";
        for (int key = 0; key < 80'000; ++key) bytes += ",\"k" + std::to_string(key) + "\":" + value;
        return bytes + "}";
    };
    constexpr std::uintmax_t kLargestRead = 1 << 20;
    struct Case {
        std::string bytes;
        bool saved;
    };
    // One key a line, the first would grow by more than a quarter. The second grows however it is laid out, since each
    // 1e9 is written back as 1000000000.0; it is not saved, and what it held is read again as it was.
    const Case cases[] = {{manyKeys("1"), true}, {manyKeys("1e9"), false}};
    for (const auto& [bytes, saved] : cases) {
        ASSERT_LE(bytes.size(), kLargestRead);
        std::ofstream(file) << bytes;
        {
            // The braces end the store before the checks, so anything its destructor did would
            // show in them too.
            Settings store(file);
            store.setBool("sound_flag", false);
            store.saveChanges();
        }
        EXPECT_THAT(takeErrors(), SizeIs(saved ? 0 : 1));
        EXPECT_LE(fs::file_size(file), kLargestRead);
        if (!saved) {
            EXPECT_EQ(readFile(file), bytes);
        }
        const Settings next(file);
        EXPECT_EQ(next.getInt("__level", 1), 3);
        // The default is true and the stored value false, so true means that the change never
        // reached the file. The last key, k79999, shows that the file was read to its end.
        EXPECT_EQ(next.getBool("sound_flag", true), !saved);
        EXPECT_EQ(next.getFloat("k79999", 0), saved ? 1 : 1e9);
        EXPECT_THAT(takeErrors(), IsEmpty());
    }
}

/// A limit on the size of files stops every write, as a full disk would.
class FullDisk {
public:
    FullDisk() {
        // Writing past the limit raises SIGXFSZ, which would end the process by default. Ignored,
        // it leaves the write to fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &unlimited_);
        // Just the soft limit drops to 0. A process without privileges could not raise a lowered
        // hard limit again, and the destructor could not restore it. The limit holds for the whole
        // process, so other writes to files fail in this scope too.
        const rlimit none{0, unlimited_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &unlimited_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit unlimited_{};
};

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator promises no order, so the names are sorted to be comparable.
    std::ranges::sort(names);
    return names;
}

TEST_F(Store, AFailedWriteKeepsTheOldFileLeavesNothingBehindAndIsTriedAgain) {
    std::ofstream(file) << R"({"level": 1})";
    Settings store(file);
    {
        const FullDisk full;
        store.setInt("level", 2);
        store.saveChanges();
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("progress.json")));
    EXPECT_EQ(Settings(file).getInt("level", 0), 1);
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("progress.json"));

    // Nothing is set again here: the failed change must still be pending, and be written within 60
    // calls.
    for (int frame = 0; frame < 60; ++frame) store.saveChanges();
    EXPECT_EQ(Settings(file).getInt("level", 0), 2);

    // Going into the background does not wait for the next try.
    {
        const FullDisk full;
        store.setInt("level", 3);
        store.saveChanges();
    }
    EXPECT_EQ(Settings(file).getInt("level", 0), 2);
    // The disk has room again, but the value is still 2 because no try has followed the failed
    // one. keepSafe has to write at once, in a single call.
    store.keepSafe();
    EXPECT_EQ(Settings(file).getInt("level", 0), 3);
}

// The folders are not empty, so neither a plain remove nor a rename onto them can free their
// names. Saving has to find another name for its new file.
TEST_F(Store, WhatAnEarlierRunLeftInTheFolderStopsNoSave) {
    // Folders under the names that a killed run with the same process number, or an older game, may have used.
    for (const std::string& left : {file.string() + ".new", file.string() + ".new-" + std::to_string(getpid()) + "-1"})
        fs::create_directories(left + "/inside");
    Settings store(file);
    store.setInt("level", 2);
    store.saveChanges();
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(Settings(file).getInt("level", 0), 2);

    // A new file that cannot take the old one's place is taken away again.
    fs::remove(file);
    fs::create_directories(file / "inside");
    store.setInt("level", 3);
    store.saveChanges();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    // The two folders from the start and the one now at progress.json; a new file left behind
    // would be the fourth.
    EXPECT_THAT(namesIn(folder.path()), SizeIs(3));
}

pid_t anEndedProcess() {
    const pid_t ended = fork();
    // _exit skips the exit handlers and buffered output that the child copied from the tests.
    if (ended == 0) _exit(0);
    // Without the wait the child would stay as a zombie and its number would still count as taken.
    waitpid(ended, nullptr, 0);
    return ended;
}

TEST_F(Store, SavingRemovesOnlyWhatEndedRunsLeftHalfWritten) {
    const std::string ended = std::to_string(anEndedProcess());
    const std::string stays[] = {
        // The first process of the system is alive, whoever runs the game.
        "progress.json.new-1-1",
        "progress.json.new-" + ended,
        "progress.json.new-0" + ended + "-1",
        "progress.json.new-" + ended + "-1.txt",
        "progress.json.unreadable-1",
        "other.json.new-" + ended + "-1",
    };
    for (const std::string& name : stays) std::ofstream(folder.path() / name) << "{}";
    // The last one bears this process's own number, but an earlier run must have left it, as this
    // run has saved nothing yet. The folder made below matches the pattern too and has to stay,
    // since just files are cleared away.
    const std::string leftovers[] = {"progress.json.new-" + ended + "-1", "progress.json.new-" + ended + "-12",
                                     "progress.json.new-" + std::to_string(getpid()) + "-7"};
    for (const std::string& name : leftovers) std::ofstream(folder.path() / name) << "{}";
    fs::create_directory(folder.path() / ("progress.json.new-" + ended + "-2"));

    Settings store(file);
    store.setInt("level", 2);
    store.saveChanges();
    std::vector<std::string> expected(std::begin(stays), std::end(stays));
    expected.insert(expected.end(), {"progress.json", "progress.json.new-" + ended + "-2"});
    std::ranges::sort(expected);
    EXPECT_EQ(namesIn(folder.path()), expected);
}

// A child saves frame after frame and reports each number through the pipe after its save. The
// parent kills it and compares the file with the last report. "a" and "z" are set in the same
// frame, so a difference between them would mean a torn save.
TEST_F(Store, AKillAtAnyMomentLeavesOneWholeFrameAndLosesNoEarlierOne) {
    for (int round = 0; round < 25; ++round) {
        int finishedFrames[2];
        ASSERT_EQ(pipe(finishedFrames), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Settings store(file);
            // Goes on from the stored frame, so the numbers rise from round to round and a lost
            // save shows as a smaller one.
            for (int frame = store.getInt("a", 0) + 1;; ++frame) {
                store.setInt("a", frame);
                store.setInt("z", frame);
                store.saveChanges();
                if (write(finishedFrames[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        // With the parent's copy of the writing end closed, reading ends once the child is dead;
        // otherwise the draining loop below would wait forever.
        close(finishedFrames[1]);
        int finished = 0;
        ASSERT_GT(read(finishedFrames[0], &finished, sizeof finished), 0);
        // Moves the kill by 97 microseconds a round, from 0 to 2328, so that it falls into
        // different parts of a save.
        usleep(round * 97);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(finishedFrames[0], &finished, sizeof finished) > 0) continue;
        close(finishedFrames[0]);

        const Settings survivor(file);
        // The file may be ahead of the report, when the kill came between saving and writing to
        // the pipe, but never behind it.
        EXPECT_GE(survivor.getInt("a", 0), finished);
        EXPECT_EQ(survivor.getInt("a", 0), survivor.getInt("z", -1));
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(Store, OneRunAtATimeHoldsTheSaveAndAKilledOneHoldsNothing) {
    int taken[2];
    ASSERT_EQ(pipe(taken), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // Whatever happens, the copy of the tests goes no further.
        try {
            const SaveLock lock(file);
            if (write(taken[1], "", 1) == 1) pause();
        } catch (...) {
        }
        _exit(1);
    }
    // If the holder dies without its byte, the read then returns 0 instead of blocking.
    close(taken[1]);
    char byte = 0;
    const bool held = read(taken[0], &byte, 1) == 1;
    close(taken[0]);
    // An expectation and not an assertion: returning here would leave the holder paused for good,
    // as it is killed further down.
    EXPECT_TRUE(held);
    EXPECT_THAT([this] { const SaveLock second(file); },
                testing::ThrowsMessage<SaveInUse>(HasSubstr(folder.path().string() + " is in use")));
    // SIGKILL runs no destructor, so the lock has to vanish with the process. The wait makes sure
    // that it is gone before the next lock is tried.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    {
        const SaveLock first(file);
        // Within one process as well: the tests play one game after another in one.
        EXPECT_THROW(const SaveLock second(file), SaveInUse);
    }
    EXPECT_NO_THROW(const SaveLock again(file));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

using HeldSave = EngineTest;

// The fixture's own engine already holds the folder, so building another must throw before it
// touches the save. Reading with a plain Settings stays possible while the lock is held.
TEST_F(HeldSave, ASecondEngineOnTheFolderIsRefusedAndTheFirstGoesOnSaving) {
    const fs::path save = folder.path() / "progress.json";
    settings().setInt("__level", 4);
    step();
    const std::optional<std::string> saved = readFile(save);
    Application another;
    EXPECT_THROW(Engine({{400, 300}, Display::Headless, folder.path(), folder.path()}, another), SaveInUse);
    EXPECT_EQ(readFile(save), saved);

    settings().setBool("sound_flag", false);
    step();
    const Settings next(save);
    EXPECT_EQ(next.getInt("__level", 1), 4);
    EXPECT_FALSE(next.getBool("sound_flag", true));
}

}  // namespace
}  // namespace game
