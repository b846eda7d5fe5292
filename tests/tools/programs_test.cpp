/*
 * Starts the game and its companion programs through a shell, as a user or a script would, and
 * checks their exit status and what they print. Bad input has to end in status 1 and a single
 * line, help in status 0, and the driver has to answer its input line by line, the same way each
 * time for the same seed.
 */
#include "support/programs.h"

#include "drive/temporary_folder.h"
#include "engine/storage/settings.h"
#include "support/matchers.h"

namespace game {
namespace {

TEST(Launcher, BadInputGivesOneClearLine) {
    const TemporaryFolder elsewhere;
    // A copy of the program, put by one of the cases into a folder that has no assets beside it.
    const std::string stray = elsewhere.path() / "velmoranth";
    // As a game that is playing holds its folder. Without a display, the game's box for it cannot hold up the test.
    const std::string held = elsewhere.path();
    // Held until the test ends, so the last two cases find the folder taken.
    const engine::SaveLock playing(elsewhere.path() / "progress.json");
    // Where the driver is started, its input is empty, so it would come to an end at once if it
    // accepted the folder.
    const std::pair<std::string, std::string> cases[] = {
        {"velmoranth --sise 800x600", "--sise"},
        {"velmoranth --size 800", "not a size"},
        {"velmoranth --data-dir ''", "not the name of a folder"},
        {"velmoranth-drive --data-dir '' </dev/null", "not the name of a folder"},
        {"velmoranth-monkey --minutes -1", "--minutes"},
        {"velmoranth-monkey --minutes nan", "--minutes"},
        {"velmoranth-monkey --seed x", "--seed"},
        // Taken, these would play for ever or for a day; the timeout makes that a failure rather than a hang.
        {"timeout 60 velmoranth-monkey --minutes inf", "--minutes: inf is more than a day"},
        {"timeout 60 velmoranth-monkey --minutes 1441", "--minutes: 1441 is more than a day"},
        {"velmoranth-bench scenes tank nosuchscene", "no scene 'nosuchscene'; the scenes are: title, map, tank"},
        {"timeout 60 velmoranth-bench rough tank", "usage: velmoranth-bench"},
        {"velmoranth-bench nosuchmode", "usage: velmoranth-bench"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER velmoranth", "no display"},
        {"cp " PROGRAMS_FOLDER "/velmoranth " + stray + " && " + stray, "no asset folder"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY velmoranth --data-dir " + held, held + " is in use"},
        {"velmoranth-drive --data-dir " + held + " </dev/null", held + " is in use"},
    };
    for (const auto& [command, reason] : cases) {
        const ProgramResult result = runProgram(command);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.output, HasSubstr(reason));
        // One newline exactly: a usage text or a second message printed along with the reason
        // would fail.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

TEST(Launcher, BothSpellingsOfHelpGiveTheUsage) {
    for (const char* program :
         {"velmoranth", "velmoranth-drive", "velmoranth-sheet", "velmoranth-monkey", "velmoranth-bench"}) {
        for (const char* flag : {"-h", "--help"}) {
            const ProgramResult result = runProgram(std::string(program) + " " + flag);
            EXPECT_EQ(result.status, 0) << program << " " << flag;
            // A path may stand before the name, but a space has to follow it, so the usage of
            // velmoranth-drive does not pass for that of velmoranth.
            EXPECT_THAT(result.output, testing::ContainsRegex(std::string("[Uu]sage: [^ ]*") + program + " "))
                << program << " " << flag;
        }
    }
}

TEST(DriverProgram, AnswersEveryLineAndReplaysASeedExactly) {
    // The format is used again for every argument, so each becomes a line of its own. The first
    // six are answered with {}, state with a report, the next three with an error, and tree with
    // the nodes.
    const std::string play =
        "printf '%s\\n' 'wait 9' 'down 1 1' 'move 2 2' 'up 2 2' back 'java onBannerSuccess' state 'wait soon' "
        "'java onLunch' fly tree | velmoranth-drive --seed 5 --size 800x600";
    const ProgramResult first = runProgram(play);
    EXPECT_EQ(first.status, 0);
    EXPECT_THAT(first.output, testing::StartsWith("{}\n{}\n{}\n{}\n{}\n{}\n{\"scene\":2,\"calls\":[\"getLanguage\""));
    // The errors in the report are empty, three bad lines follow, and tree is still answered: a
    // bad line does not stop the driver, nor does it change the status of 0.
    EXPECT_THAT(first.output, testing::ContainsRegex("\"errors\":\\[\\]\\}\n(\\{\"error\":[^\n]*\n){3}\\{\"name\""));
    EXPECT_THAT(first.output, HasSubstr("\"percent\":100"));
    EXPECT_EQ(runProgram(play).output, first.output);
}

TEST(DriverProgram, GivenADataFolderNeedsNoTemporaryOne) {
    const TemporaryFolder data;
    // This folder is not created, so a driver that wanted a temporary one would fail here.
    const std::string nowhere = data.path() / "nowhere";
    const ProgramResult result =
        runProgram("echo state | TMPDIR=" + nowhere + " velmoranth-drive --data-dir " + data.path().string());
    EXPECT_EQ(result.status, 0) << result.output;
}

TEST(DriverProgram, PlaysOnSilentlyWithoutAnAudioDevice) {
    const ProgramResult result = runProgram("printf 'wait 9\\nstate\\n' | SDL_AUDIODRIVER=none velmoranth-drive");
    // The state still names the music, though there is no device to play it, and the lack of one
    // is not reported as an error.
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr("bg.mp3"), HasSubstr("\"errors\":[]")));
}

}  // namespace
}  // namespace game
