/*
 * Captures the game into a render texture that is reused from one picture to the next, shows it in
 * a framed preview, and on request writes it to a file and tells the phone. The preview takes the
 * capture when it opens and has its file encoded ahead on each update. Its buttons only choose
 * between gallery and e-mail; the manager does the saving, and one flag keeps the same capture
 * from being written twice. Closing slides the preview off before it is taken away.
 */
#include "meta/screenshot.h"

#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "kit/effect_manager.h"
#include "services/random.h"
#include "services/reader_manager.h"
#include "services/sdk_manager.h"
#include "services/sound_manager.h"

namespace game {

const Ref<RenderTexture>& PrintScreenManager::printScreen() {
    // A new capture makes the flag of the last one stale. Without this reset the new picture would
    // never be written.
    pictureSaved_ = false;
    if (!captureTexture_) {
        captureTexture_ = create<RenderTexture>(windowSize());
        captureTexture_->prepareToSave();
    }
    // The texture still holds the previous picture, so it is emptied before the main layer and
    // then the UI layer are drawn into it.
    captureTexture_->clear();
    captureTexture_->capture(MainLayer::getInstance());
    captureTexture_->capture(UiLayer::getInstance());
    return captureTexture_;
}

void PrintScreenManager::send(SaveMode mode) {
    saveMode_ = mode;
    beginSavePrintScreen();
}

void PrintScreenManager::prepareSave() {
    if (captureTexture_ && !pictureSaved_) captureTexture_->encodeAhead();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (!captureTexture_) return;
    if (!pictureSaved_) {
        // No answer at all skips the writing but still goes on to tell the phone. An empty path or
        // a failed write returns with pictureSaved_ still false.
        const std::optional<std::string> path = SDKManager::getInstance().ask("getSDPictures");
        // With no file there is nothing to hand over, and the next tap tries again.
        if (path && (path->empty() || !captureTexture_->printSaveToFile(*path))) return;
    }
    pictureSaved_ = true;
    // The wait runs on the scene and not on the preview, so closing the preview does not cancel
    // it.
    director().scene()->run(after(0.3f, [this] { savePrintScreening(); }));
}

void PrintScreenManager::savePrintScreening() const {
    if (saveMode_ == kToGallery) SDKManager::getInstance().tell("savePrintScreen");
    if (saveMode_ == kByEmail) SDKManager::getInstance().tell("sendEmailPrintScreen");
}

void PrintScreenView::onRun() {
    setUpdating(true);
    EffectManager::addPrintScreen();
    // The effect layer is shared with the rest of the game, so onExit has to show it again.
    run(after(0.2f, [] { EffectLayer::getInstance().setVisible(false); }));
    sound().playEffect("printscreen/xiangji.mp3");

    add(coveringWindow("printscreen/printscreen_alpha_bg.png", kPortraitDesignSize)).setName("__bg");
    addUI(
        ReaderManager::getNodeFromStudio("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_FULL, kPortraitDesignSize));
    showCapture();

    // The layout is stretched to the window, but its buttons and trinkets stay round.
    const float stretch = ui().scaleX() / ui().scaleY();
    // Shrinks the axis that is stretched more. With scales of 1.25 and 1 the node's x scale
    // becomes 0.8, and both axes end at 1; with 0.8 and 1 its y scale becomes 0.8.
    const auto keepRound = [stretch](Node& node) {
        if (stretch <= 1) {
            node.setScaleY(stretch);
        } else {
            node.setScaleX(1 / stretch);
        }
    };
    for (Node* button : buttons()) keepRound(*button);
    for (Node* trinket : ui().at("trinkets").children()) keepRound(*trinket);
}

void PrintScreenView::showCapture() {
    Node& frame = ui().at("png");
    const Node& core = ui().at("core");
    RenderTexture& picture = frame.add(PrintScreenManager::getInstance().printScreen());
    picture.setPosition(frame.size().center());
    // The picture is as large as the window and has to fit the core: a core 600 wide at scale 0.5
    // in a window 1200 wide gives 300 / 1200 = 0.25.
    picture.setScale(core.size().width * core.scaleX() / windowSize().width,
                     core.size().height * core.scaleY() / windowSize().height);
}

void PrintScreenView::onExit() {
    EffectLayer::getInstance().setVisible(true);
}

std::vector<Node*> PrintScreenView::buttons() const {
    return {&ui().at("close"), &ui().at("email"), &ui().at("photo")};
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
    // A miss stores null, which onTouchEnded checks, and the touch is claimed all the same.
    setClickNode(firstHit(buttons(), touch.location));
    return true;
}

void PrintScreenView::onTouchEnded(const Touch&) {
    const Node* button = getClickNode();
    if (!button) return;
    if (button->name() == "email") {
        PrintScreenManager::getInstance().sendEmailPrintScreen();
    } else if (button->name() == "photo") {
        PrintScreenManager::getInstance().savePrintScreen();
    } else if (!std::exchange(leaving_, true)) {
        // The exchange answers the old value, so a second tap on the way out does not start
        // another slide.
        leave();
    }
}

void PrintScreenView::leave() {
    at("__bg").run(fadeOut(0.15f));
    Tween slideOff = moveBy(1, {windowSize().width, 0});
    Action finish = call([this] {
        UiLayer::getInstance().removeHideBannerUI(*this);
        MainLayer::getInstance().notifyView(kPanelClosed);
    });
    // One of two exits is drawn by chance. In the first, the sound sits inside the sequence so
    // that it starts with the slide, 0.35 seconds in, and not with the turn.
    if (randomBelow(2) == 1) {
        ui().run(sequence(spawn(easeOut(rotateBy(0.25f, -15), 3), easeOut(scaleBy(0.25f, 0.8f), 3)), delay(0.1f),
                          call([] { sound().playAddTool(); }), std::move(slideOff), std::move(finish)));
    } else {
        sound().playAddTool();
        ui().run(sequence(easeBackIn(std::move(slideOff)), std::move(finish)));
    }
}

}  // namespace game
