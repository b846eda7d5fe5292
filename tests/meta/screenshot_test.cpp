/*
 * Checks the picture the player can take of a scene, from the preview on the screen to the file on
 * disk and the requests that reach the phone. The tests work through the settings button and its
 * save entry or call the manager directly, then compare the capture with a shot of the window or
 * read the phone's call list. Reading that list or the sound list empties it, so a bare calls() or
 * sounds() is there to forget what went before.
 */
#include "meta/screenshot.h"

#include "engine/base/errors.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "support/play_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class Screenshot : public PlayTest {
protected:
    // The waits let one step finish before the next tap. The closing calls() drops what opening
    // the preview asked of the phone, so callsAfter() reports one button alone.
    void openPreview() {
        wait(1);
        tap("mainbtn_set_on");
        wait(0.6);
        tap("mainbtn_save");
        wait(0.6);
        calls();
    }

    /// What the phone is asked after a tap on the button.
    std::vector<std::string> callsAfter(const std::string& button) {
        tap(button);
        wait(0.4);
        return calls();
    }

    fs::path file() const { return options.dataFolder / "screenshot.png"; }
};

TEST_F(Screenshot, TheFileIsTheSceneUprightAndIsWrittenOnceACapture) {
    options.size = {1280, 720};
    launchInto(SCENE_TROPHY);
    const Image scene = screenshot();
    openPreview();
    EXPECT_NEAR(node("photo").worldBox().size().width / node("photo").worldBox().size().height,
                node("photo").size().width / node("photo").size().height, 0.01);
    const Rect shown = dynamic_cast<RenderTexture&>(*node("png").children().back()).sprite().worldBox();
    EXPECT_THAT(shown.center(), IsNear(centerOf(node("core")), 1));
    EXPECT_NEAR(shown.size().width, node("core").worldBox().size().width, 1);

    EXPECT_THAT(callsAfter("photo"), ElementsAre("getSDPictures", "savePrintScreen"));
    const Image saved = Image::load(file()).value();
    ASSERT_EQ(saved.width(), 1280);
    ASSERT_EQ(saved.height(), 720);
    // The first two points mirror each other in a picture 720 high, so a capture stored upside
    // down would swap their colours.
    for (const Vec2 point : {Vec2{640, 10}, Vec2{640, 710}, Vec2{1200, 100}}) {
        const Pixel seen = pixelAt(scene, point);
        EXPECT_THAT(pixelAt(saved, point), IsColor(seen.r, seen.g, seen.b, 255));
    }
    const Vec2 gear = centerOf(node("mainbtn_set_on"));
    EXPECT_NE(pixelAt(saved, gear), pixelAt(scene, gear));

    fs::remove(file());
    EXPECT_THAT(callsAfter("email"), ElementsAre("sendEmailPrintScreen"));
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(Screenshot, ANewCaptureKeepsNothingOfTheLast) {
    launchInto(SCENE_TROPHY);
    PrintScreenManager& camera = PrintScreenManager::getInstance();
    camera.printScreen();
    camera.savePrintScreen();
    // With the layer empty, a pixel that still had alpha would come from the first picture.
    MainLayer::getInstance().removeChildren();
    camera.printScreen();
    camera.savePrintScreen();
    EXPECT_EQ(pixelAt(Image::load(file()).value(), {500, 400}).a, 0);
}

TEST_F(Screenshot, WithoutAFileThePhoneIsAskedNothingAndTheNextTapTriesAgain) {
    launchInto(SCENE_TROPHY);
    openPreview();
    std::string& path = driver().javaSide().answers["getSDPictures"];
    path = "";
    EXPECT_THAT(callsAfter("photo"), ElementsAre("getSDPictures"));
    // The folder does not exist, so the write fails: one error is logged, no mail is requested,
    // and the folder is asked for again because nothing has been saved yet.
    path = options.dataFolder / "nowhere/picture.png";
    EXPECT_THAT(callsAfter("email"), ElementsAre("getSDPictures"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere/picture.png")));

    driver().javaSide().missing = {"getSDPictures"};
    EXPECT_THAT(callsAfter("photo"), ElementsAre("savePrintScreen"));
}

TEST_F(Screenshot, ItHoldsEveryTouchAndLeavesOnceHoweverOftenItIsClosed) {
    struct Listener : BaseView {
        void callback(int code) override { codes.push_back(code); }
        std::vector<int> codes;
    };
    launchInto(SCENE_TROPHY);
    const Ref<Listener> view = create<Listener>();
    MainLayer::getInstance().addUINode(view);

    for (int round = 0; round < 4; ++round) {  // Enough to meet both ways of leaving.
        view->codes.clear();
        UiLayer::getInstance().addHideBannerUI(create<PrintScreenView>());
        wait(0.3);
        tap("mainbtn_next");
        EXPECT_EQ(scene(), SCENE_TROPHY);
        EXPECT_FALSE(EffectLayer::getInstance().isVisible());

        calls();
        sounds();
        // Both taps come before the view has left, yet the lists below hold one sound, one banner
        // request and one closing code.
        tap("close");
        tap("close");
        wait(1.4);
        EXPECT_THAT(nodes("__bg"), IsEmpty());
        EXPECT_THAT(sounds(), ElementsAre("daojuchuxian.mp3"));
        EXPECT_THAT(calls(), ElementsAre("showBanner"));
        EXPECT_THAT(view->codes, ElementsAre(kPanelClosed));
        EXPECT_TRUE(EffectLayer::getInstance().isVisible());
    }
}

}  // namespace
}  // namespace game
