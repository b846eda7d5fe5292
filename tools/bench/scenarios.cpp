/*
 * Sets up the situations that the benchmark times, and answers each as a list of figures whose
 * order the printing code relies on. Most of them make a game in a temporary folder, bring it into
 * a state with goTo or by direct calls, and then time frames. A frame has two parts: stepping and
 * submit are the program's own work, while finish presents the picture and waits for the graphics
 * driver. The engine and its managers are reached as singletons, so a game or engine has to exist
 * before any helper is called.
 */
#include "bench/scenarios.h"

#include <bit>
#include <fstream>

#include "bench/bare_loop.h"
#include "drive/temporary_folder.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "kit/draw_manager.h"
#include "kit/par_manager.h"
#include "kit/pearls.h"
#include "meta/screenshot.h"
#include "monkey/monkey.h"
#include "tank/decorations.h"

namespace game {
namespace {

constexpr int kFrames = 400;

/// A game with a save of its own.
struct FreshGame {
    explicit FreshGame(Size window = kDesignSize) : driver({.size = window, .dataFolder = folder.path()}) {}

    // The folder is declared first because the driver is built with its path, and so it also
    // outlives the driver.
    TemporaryFolder folder;
    Driver driver;
};

void submit() {
    renderer().drawFrame([] { director().draw(); });
}

// Kept apart from submit so that waiting for the driver can be left out of a timing or added to
// it.
void finish() {
    renderer().present();
    finishDrawing(renderer().device().get());
}

// The median lets a few disturbed frames pass without effect: of 400 sorted times it takes the one
// at index 199.
double medianFrame(const std::function<void(int)>& frame) {
    Figures times(kFrames);
    for (int i = 0; i < kFrames; ++i) times[i] = millisecondsOf([&] { frame(i); });
    return percentile(times, 0.5);
}

/// Ten of the most splendid fish, half of them sick, and every decoration there is room for, in a dirty tank.
void fillTheGame(CURRENTSCENE scene) {
    DataManager& data = gameData();
    data.setAddYuKELVO({21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
    data.setBingYuTagKELVO({21, 22, 23, 24, 25});
    data.setEYuTimeKELVO(DataManager::Seconds(10, 29));
    data.setZhiLiaoYuTagKELVO({24});
    data.setYuGangStateKELVO(1);
    // Scenes whose number is at most one above SCENE_YUGANG give 1, and those three or more above
    // it give 3.
    data.setYuTangLevelKELVO(std::clamp(scene - SCENE_YUGANG, 1, 3));
    for (const PieceKind& kind : kPieceKinds) {
        // goTo fills the game again at each change, so the pieces of the last time are cleared
        // first.
        kind.clear();
        for (int item = 1; item <= static_cast<int>(kind.cap); ++item) {
            kind.append(item);
            // Spreads the pieces evenly between the two limits: with a cap of 3 they stand at
            // -0.5, 0 and 0.5 times xLimit.
            kind.storeX(item, kind.xLimit * (2 * static_cast<float>(item) / static_cast<float>(kind.cap + 1) - 1));
        }
    }
}

/// Confetti and flying pearls, in the scenes that have them.
void celebrate(CURRENTSCENE scene) {
    const bool both =
        scene == SCENE_QINGLI || scene == SCENE_ZHENSUO || scene == SCENE_HUAZHUANG || scene == SCENE_ZHUANGBAN;
    if (both || scene == SCENE_DALAO) ParManager::addTongGuanPar();
    if (both || scene == SCENE_WEISHI || (scene >= SCENE_YUTANG_1 && scene <= SCENE_YUTANG_3)) {
        payPearls(*MainLayer::getInstance().getUINode(), windowSize().center(), 5);
    }
}

/// Through the curtain; answers the milliseconds of the longest frame on the way.
double goTo(CURRENTSCENE scene) {
    // The data is in place before the change, so the new scene is built with the full load.
    fillTheGame(scene);
    ScreenManager::getInstance().changeScene(scene, true);
    double longest = 0;
    for (int frame = 0; frame < 190; ++frame) {
        // Only the step is timed. The drawing at frames 0, 60, 120 and 180 does not count towards
        // the longest frame.
        longest = std::max(longest, millisecondsOf([] { director().step(); }));
        if (frame % 60 != 0) continue;
        submit();  // Now and then is enough to make the curtain take its memory.
        finish();
    }
    return longest;
}

}  // namespace

Figures bareLoop(Size window) {
    BareWindow bare(static_cast<int>(window.width), static_cast<int>(window.height), "offscreen");
    // One frame is drawn before the memory is read, so that whatever the driver sets up for
    // drawing is included. The textures come afterwards and are not.
    bare.drawFrame(0);
    const double emptyWindow = mebibytes("VmHWM");
    bare.addContent();
    return {medianFrame([&](int frame) { bare.drawFrame(frame); }), emptyWindow};
}

Figures nodeLoop(Size window) {
    // The folder and the application are declared before the engine that uses them, and so are
    // destroyed after it.
    const TemporaryFolder folder;
    Application nothing;
    const Engine engine({window, Display::Headless, folder.path(), folder.path()}, nothing);
    const auto width = static_cast<int>(window.width);
    const auto height = static_cast<int>(window.height);
    const auto plain = [](int across, int down) {
        Image image(across, down);
        // The same bits as in the bare window's textures, so both blend the same pixels.
        std::ranges::fill(image.pixels(), std::bit_cast<Pixel>(BareWindow::kColor));
        return Texture::fromImage(image);
    };

    const Ref<Layer> scene = create<Layer>();
    director().runScene(scene);
    for (int i = 0; i < BareWindow::kLayers; ++i)
        scene->addNew<Sprite>(plain(width, height)).setPosition(window.center());
    const Ref<Texture> small = plain(BareWindow::kSpriteSide, BareWindow::kSpriteSide);
    for (int i = 0; i < BareWindow::kSprites; ++i) {
        auto& sprite = scene->addNew<Sprite>(small);
        sprite.setAnchor({});
        sprite.setPosition({BareWindow::spriteX(i, width), BareWindow::spriteY(i, height)});
        // Goes 30 to the right in one second and back in the next, where the bare sprites go half
        // a pixel a frame and jump back.
        sprite.run(forever(moveBy(1, {30, 0}), moveBy(1, {-30, 0})));
    }
    return {medianFrame([](int) {
        director().step();
        submit();
        finish();
    })};
}

Figures brushStroke() {
    const FreshGame game;
    const std::string dirty = "ewq_fushi/yugang/ewq_zang1.png";
    auto& dirt = MainLayer::getInstance().addNew<Sprite>(dirty);
    DrawManager& painter = DrawManager::getInstance();
    // Times a whole stroke, from its beginning to its end, 200 units wide. No frame is submitted,
    // so drawing the scene is not part of the figure.
    return {medianFrame([&](int) {
        painter.onDrawBegan({-100, 0});
        painter.drawImage(&dirt, {100, 0}, dirty, "ewq_fushi/yugang/ewq_zang1_0.png", DRAW_COPY, 75, true);
        painter.onDrawEnd();
    })};
}

Figures heaviestMoment(CURRENTSCENE scene, Size window) {
    FreshGame game(window);
    const double building = goTo(scene);
    game.driver.wait(30);  // The pond has filled and every fish is hungry.

    Figures own;
    Figures whole;
    double longest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float experience = gameData().getExpKELVO();
        const double work = millisecondsOf([&] {
            // Falls on frames 0 and 200, inside the timing, so starting the effects counts as work
            // too.
            if (frame % 200 == 0) celebrate(scene);
            director().step();
            submit();
        });
        longest = std::max(longest, work);
        // A frame in which the experience changed is left out of the percentile, but still counts
        // in the longest and the whole frame.
        if (gameData().getExpKELVO() == experience) own.push_back(work);
        whole.push_back(work + millisecondsOf(finish));
    }
    // Build, 99th percentile, longest, median whole frame, peak memory: printScenes reads them by
    // these positions. The peak belongs to the whole process, which is why each scene needs a
    // fresh one.
    return {building, percentile(own, 0.99), longest, percentile(whole, 0.5), mebibytes("VmHWM")};
}

Figures roughPlay(unsigned seed, double minutes) {
    const TemporaryFolder folder;
    // The save must lie in the folder before the driver starts the game. The unnamed stream closes
    // at the end of the statement, so the file is complete by then.
    std::ofstream(folder.path() / "progress.json") << Monkey::saveFor(seed);
    Driver driver({.seed = seed, .dataFolder = folder.path()});
    double inPlay = 0;
    double building = 0;
    int framesOfScene = 0;
    driver.aroundFrame = [&](const std::function<void()>& frame) {
        // The curtain stands still, and so hides a long frame, until a fifth of a second after a scene has been built.
        constexpr int kStillFrames = 12;
        const bool showsScene =
            MainLayer::getInstance().getUINode() && ScreenManager::getInstance().currentScene() != SCENE_LOGO;
        // Counts the frames since the scene appeared, and starts again at 0 whenever none is
        // shown.
        framesOfScene = showsScene ? framesOfScene + 1 : 0;
        // Frames 0 to 12 count as building, from the thirteenth on as play. At 60 frames a second,
        // 12 frames are the fifth of a second.
        double& longest = framesOfScene <= kStillFrames ? building : inPlay;
        longest = std::max(longest, millisecondsOf(frame));
    };
    // Never opened, so whatever the monkey writes to it is dropped.
    std::ofstream nowhere;
    Monkey(driver, seed, nowhere).play(minutes * 60);
    return {inPlay, building, mebibytes("VmHWM")};
}

// Saves each photo twice, once at once and once after 30 frames of preview, and keeps the two
// kinds of timing apart.
Figures photoSave() {
    constexpr int kPhotos = 10;
    constexpr int kPreviewFrames = 30;
    FreshGame game;
    goTo(SCENE_YUGANG);
    game.driver.wait(5);
    PrintScreenManager& camera = PrintScreenManager::getInstance();
    Figures atOnce;
    Figures afterPreview;
    double longestPreviewFrame = 0;
    for (int photo = 0; photo < kPhotos; ++photo) {
        // A child who taps the button the moment the preview opens.
        camera.printScreen();
        // The drawing is finished before the clock starts, so that the save is not charged for it.
        submit();
        finish();
        atOnce.push_back(millisecondsOf([&] { camera.savePrintScreen(); }));
        game.driver.wait(0.5);

        // And one who looks at the photo for half a second first, while the game gets its file ready.
        const Ref<Node> preview = SceneHooks::getInstance().createScreenshotPreview();
        UiLayer::getInstance().addHideBannerUI(preview);
        for (int frame = 0; frame < kPreviewFrames; ++frame) {
            longestPreviewFrame = std::max(longestPreviewFrame, millisecondsOf([] {
                                               director().step();
                                               submit();
                                           }));
            // Outside the timing, as the preview figure covers only the step and the submitting.
            finish();
        }
        afterPreview.push_back(millisecondsOf([&] { camera.savePrintScreen(); }));
        UiLayer::getInstance().removeHideBannerUI(*preview);
        game.driver.wait(0.5);
    }
    return {percentile(atOnce, 0.5), std::ranges::max(atOnce), std::ranges::max(afterPreview), longestPreviewFrame};
}

// Compares the memory in use at present, not the peak, which could never fall.
Figures memoryOverSceneChanges() {
    const FreshGame game;
    const auto afterChanges = [](int changes) {
        for (int i = 0; i < changes; ++i) {
            goTo(static_cast<CURRENTSCENE>(SCENE_HOME + i % (SCENE_ZHUANGSHI - SCENE_LOGO)));
        }
        // Both readings are taken in the same scene, so that they differ only by what the changes
        // left behind.
        goTo(SCENE_MAP);
        return mebibytes("VmRSS");
    };
    // The first round goes once through the same scenes, so what they load on a first visit is
    // already in the starting figure.
    const double atFirst = afterChanges(SCENE_ZHUANGSHI - SCENE_LOGO);
    return {atFirst, afterChanges(200)};
}

void showFirstPicture() {
    const TemporaryFolder folder;
    RecordingJavaSide phone;
    phone.answers = {{"getLanguage", "2"}};
    App app(phone);
    Engine engine({.assetFolder = assetFolderOf("velmoranth"), .dataFolder = folder.path()}, app);
    // No step comes before this, so the time covers only starting up and one picture.
    engine.present();
    finishDrawing(renderer().device().get());
    std::puts("shown");
    // Into a pipe the word would otherwise wait in the buffer until the exit, and the time of
    // shutting down would be counted too.
    std::fflush(stdout);
}

}  // namespace game
