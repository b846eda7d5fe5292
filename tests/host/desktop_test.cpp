/*
 * Plays the whole game on top of a DesktopJavaSide and checks what the player sees as well as what
 * reaches the disk and other programs. The fixture turns the data folder into the user's home and
 * drops the inherited locale and picture settings, so a result hangs on what the test itself sets.
 * Tests that need the phone start with enter(), which launches, connects it and reports the
 * launch, in that order. Waits mostly count game time, but the mail program is a real process and
 * needs real time too.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "engine/ui/loading_bar.h"
#include "frame/layers.h"
#include "host/desktop/desktop_java_side.h"
#include "meta/screenshot.h"
#include "services/language_manager.h"
#include "services/sdk_manager.h"
#include "support/play_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The game with the desktop's phone, for a user whose home is the data folder.
class Desktop : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        setenv("HOME", home().c_str(), 1);
        // The settings of whoever runs the tests would otherwise choose the language and the
        // pictures folder.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(name);
    }

    // The phone is connected once the scene is up, and onGameLaunched() comes last, when the game
    // can already reach it.
    void enter(CURRENTSCENE wanted) {
        launchInto(wanted);
        SDKManager::getInstance().connect(phone_);
        phone_.onGameLaunched();
    }

    // Takes no picture yet: that needs a tap on "photo" or "email". Clearing the layer first
    // removes the view of an earlier round, so those names find the new one.
    void takePhoto() {
        UiLayer::getInstance().removeChildren();
        UiLayer::getInstance().addNew<PrintScreenView>();
    }

    /// Leaves nothing on the search path but a mail program that runs this script.
    void installMailProgram(const std::string& script) const {
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it becomes executable. With PATH replaced below, a script has to make do with
        // what the shell has built in.
        std::ofstream(home() / "xdg-email") << "#!/bin/sh\n" << script << '\n';
        fs::permissions(home() / "xdg-email", fs::perms::owner_all);
        setenv("PATH", home().c_str(), 1);
    }

    // The page "phone_mail" stands as long as the program runs. Frames alone could race past a
    // real process, so each check sleeps 10 ms to give it time.
    void waitForMailProgram() {
        waitUntil([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return nodes("phone_mail").empty();
        });
    }

    const fs::path& home() const { return options.dataFolder; }

private:
    DesktopJavaSide phone_;
};

TEST_F(Desktop, TheClipOpensALockedItemOnlyIfItRunsToItsEnd) {
    enter(SCENE_ZHUANGSHI);
    wait(3);
    tap("tool1/ui2");
    wait(1);
    const size_t locks = nodes("lock_rewardvideo").size();
    // Weak, so that the test can see the node itself go. The position is copied now because later
    // taps need it.
    const Weak<Node> badge = *nodes("lock_rewardvideo").front();
    const Vec2 item = badge->worldPosition();

    // Breaks the clip off once by the back key and once by its button. The bar is near 50 after
    // 2.5 s, so the clip lasts about 5 s, and the 6 s wait goes well past its end to catch a late
    // reward.
    for (const bool byKey : {true, false}) {
        tap(item);
        wait(2.5);
        EXPECT_NEAR(node<LoadingBar>("progress").percent(), 50, 2);
        byKey ? driver().back() : tap("close");
        wait(6);
        EXPECT_FALSE(isShown("phone_clip") || isShown("video_loading") || isShown("phone_common"));
        EXPECT_THAT(nodes("lock_rewardvideo"), SizeIs(locks));
    }

    tap(item);
    // The clip's 5 s and a little slack. The spinner must still be up at this moment, and the
    // badge goes within the following 0.3 s.
    waitUntil([] { return !isShown("phone_clip"); }, 5.1);
    EXPECT_TRUE(isShown("video_loading")) << "the callback came in the middle of a frame";
    wait(0.3);
    EXPECT_FALSE(badge);
    EXPECT_THAT(nodes("lock_rewardvideo"), SizeIs(locks - 1));
    EXPECT_TRUE(SDKManager::getInstance().isRewardVideoLoader());
    EXPECT_EQ(MainLayer::getInstance().y(), 0);
}

TEST_F(Desktop, EveryPageOpensInEveryLanguageAndShieldsTheGame) {
    enter(SCENE_TROPHY);
    const std::map<std::string, std::string> pages = {{"showCommon", "phone_common"},
                                                      {"onCommon", "phone_rating"},
                                                      {"onMore", "phone_more"},
                                                      {"onYinSiZhengCe", "phone_privacy"},
                                                      {"showExit", "phone_exit"}};
    // Goes one value past LANGUAGE_GERMAN, so the pages have to open for that value as well.
    for (int language = LANGUAGE_CHINESE; language <= LANGUAGE_GERMAN + 1; ++language) {
        LanguageManager::getInstance().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
        for (const auto& [method, page] : pages) {
            SDKManager::getInstance().tell(method);
            wait(0.4);
            // The button lies in the scene behind the page. If the tap got through, the game would
            // leave SCENE_TROPHY, which is checked after the loops.
            tap("mainbtn_next");
            ASSERT_TRUE(isShown(page));
            // Odd languages close by the back key and even ones by the button, so each page is
            // closed in both ways.
            language % 2 ? driver().back() : tap("close");
            ASSERT_FALSE(isShown(page));
        }
    }
    EXPECT_EQ(scene(), SCENE_TROPHY);
    EXPECT_FALSE(director().isQuitting());
}

TEST_F(Desktop, OnlyAFinishedTapOnTheTickQuits) {
    enter(SCENE_MAP);
    // Three presses with no wait between them have to leave the page with the tick on show.
    for (int press = 0; press < 3; ++press) driver().back();
    wait(0.4);
    const Vec2 tick = centerOf(node("yes"));
    // The finger lands on the tick but lifts at (10, 10), far from it. The touch after that stays
    // on the tick but is cancelled, so neither is a finished tap.
    drag(tick, {10, 10});
    driver().down(tick);
    director().input().touchCancelled();
    EXPECT_FALSE(director().isQuitting());
    tap(tick);
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(Desktop, EachScreenshotIsANewFileAndTheNoticeSaysWhere) {
    fs::create_directory(home() / ".config");
    // The reader has to skip another folder's line, put the home in place of $HOME, keep the space
    // and the accent, and ignore the commented line even though it comes last.
    std::ofstream(home() / ".config/user-dirs.dirs") << "XDG_MUSIC_DIR=\"$HOME/Music\"\n"
                                                        "XDG_PICTURES_DIR=\"$HOME/Mis Imágenes\"\n"
                                                        "# XDG_PICTURES_DIR=\"/old\"\n";
    enter(SCENE_TROPHY);
    for (int count = 1; count <= 2; ++count) {
        takePhoto();
        tap("photo");
        wait(1);
        EXPECT_TRUE(isShown("saved"));
        const std::string path = node<Label>("path").text();
        ASSERT_THAT(path, testing::StartsWith("~/Mis Imágenes/Velmoranth-"));
        // Dropping the two characters "~/" leaves a path relative to the home, such as "Mis
        // Imágenes/Velmoranth-...", which can be joined to home().
        EXPECT_TRUE(Image::load(home() / path.substr(2)));
        // The count grows with each round, so the second picture has not overwritten the first.
        EXPECT_EQ(std::distance(fs::directory_iterator(home() / "Mis Imágenes"), {}), count);
    }
    wait(5);
    EXPECT_THAT(nodes("phone_notice"), IsEmpty());

    // The variable outranks user-dirs.dirs and is read anew for a later picture. No folder can be
    // made below progress.json, since that is a file.
    setenv("XDG_PICTURES_DIR", (home() / "progress.json/pictures").c_str(), 1);
    takePhoto();
    tap("photo");
    wait(1);
    EXPECT_TRUE(isShown("not_saved"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("progress.json/pictures")));
}

TEST_F(Desktop, APictureCutShortIsOwnedUpToAndNotLeftBehind) {
    enter(SCENE_TROPHY);
    takePhoto();
    // A limit on the size of files stops the writing half-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops, to 4096 bytes. The hard one stays, or an ordinary user could not
    // raise the limit again. With SIGXFSZ ignored, a write past the limit fails instead of ending
    // the process.
    const rlimit small{4096, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // The limit surrounds just the tap, so the picture has to be written within it; other files
    // are not affected.
    tap("photo");
    setrlimit(RLIMIT_FSIZE, &unlimited);
    wait(1);
    EXPECT_TRUE(isShown("not_saved"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_TRUE(fs::is_empty(home() / "Pictures"));

    // The same view gets a second try, so a failure must leave it usable.
    tap("photo");
    wait(1);
    EXPECT_TRUE(isShown("saved"));
    EXPECT_EQ(std::distance(fs::directory_iterator(home() / "Pictures"), {}), 1);
}

TEST_F(Desktop, ThePicturesFolderOfEveryLanguageIsSpelledOutInTheNotice) {
    launch();
    // What the desktop calls the folder in each of the game's languages.
    for (const char* folder : {"图片", "Pictures", "الصور", "Imagens", "Imágenes", "Ảnh", "Gambar", "Изображения",
                               "Images", "사진", "画像", "ピクチャ", "รูปภาพ", "Bilder"}) {
        const std::string path = std::string("~/") + folder + "/Velmoranth-2026-12-30-12.png";
        EXPECT_EQ(create<Label>("host/path-font.json", path)->missing(), 0) << path;
    }
    // A control: this word is not among the folder names, and missing() reports 6 for it, so the
    // zeros above mean something.
    EXPECT_EQ(create<Label>("host/path-font.json", "~/ตู้ปลา/a.png")->missing(), 6);
}

TEST_F(Desktop, TheMailProgramGetsThePathAsItIsWhileTheGameGoesOn) {
    // A shell given this path would split it at the spaces, stop at the semicolon or run the
    // command in it. It arrives whole only as a single argument.
    const fs::path folder = home() / "a b; $(touch c) 'd";
    setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
    enter(SCENE_TROPHY);
    // Spins until the test creates "go", and also gives up when the home is deleted, so that a
    // failed test leaves no process behind. Then it writes its arguments one to a line.
    installMailProgram(R"(while [ -d "$HOME" -a ! -e "$HOME/go" ]; do :; done; printf '%s\n' "$@" > "$HOME/mail")");
    takePhoto();
    tap("email");
    wait(1);
    EXPECT_THAT(nodes("phone_mail"), SizeIs(1));
    std::ofstream(home() / "go").close();
    waitForMailProgram();
    // The line breaks on both sides of the path show that it followed --attach as one argument
    // with nothing added.
    EXPECT_THAT(readFile(home() / "mail").value(),
                HasSubstr("--attach\n" + fs::directory_iterator(folder)->path().string() + "\n"));
    EXPECT_THAT(nodes("phone_notice"), IsEmpty());
}

TEST_F(Desktop, AMailProgramThatFailsOrIsMissingIsOwnedUpTo) {
    enter(SCENE_TROPHY);
    installMailProgram("exit 3");
    takePhoto();
    // The script exits with 3 in the first round. It is removed at the end of that round, and as
    // PATH holds nothing else, the second finds no program.
    for (const char* how : {"fails", "is missing"}) {
        tap("email");
        wait(0.4);
        waitForMailProgram();
        EXPECT_TRUE(isShown("not_mailed")) << how;
        // Long enough for the notice to go, so the second round cannot pass on the first one's.
        wait(6);
        fs::remove(home() / "xdg-email");
    }
}

TEST_F(Desktop, TheLanguageComesFromTheLocale) {
    // LC_ALL outranks LANG, and an empty value counts as unset. LANGUAGE outranks both, except
    // when the locale is C, as in the last row. "kok" must not be taken for Korean by its first
    // two letters.
    const struct {
        const char *language, *all, *lang;
        LANGUAGE_TYPE wanted;
    } cases[] = {
        {"", "", "", LANGUAGE_ENGLISH},
        {"", "", "zh_TW.UTF-8", LANGUAGE_CHINESE},
        {"", "", "de_AT@euro", LANGUAGE_GERMAN},
        {"", "", "kok_IN", LANGUAGE_ENGLISH},
        {"", "th", "de_DE", LANGUAGE_THAI},
        {"fr:en", "", "ja_JP.UTF-8", LANGUAGE_FRENCH},
        {"fr:en", "C.UTF-8", "ja_JP.UTF-8", LANGUAGE_ENGLISH},
    };
    for (const auto& [language, all, lang, wanted] : cases) {
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(DesktopJavaSide().callStatic("getLanguage", JavaSide::kAnswersText), std::to_string(wanted))
            << language << '|' << all << '|' << lang;
    }
}

}  // namespace
}  // namespace game
