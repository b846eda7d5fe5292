#pragma once

#include "engine/render/render_texture.h"
#include "frame/base_view.h"

namespace game {

/// Takes a picture of the game, writes it where the phone says, and hands it to the gallery or to an e-mail.
class PrintScreenManager : public Singleton<PrintScreenManager> {
public:
    /// Captures the scene and its pop-ups, without the global buttons and the effects.
    const Ref<RenderTexture>& printScreen();

    void savePrintScreen() { send(kToGallery); }
    void sendEmailPrintScreen() { send(kByEmail); }
    /// Gets the capture's file ready while the preview is shown, a little each frame.
    void prepareSave();
    /// Writes the capture unless that has been done, and soon after tells the phone.
    void beginSavePrintScreen();
    void savePrintScreening() const;

private:
    enum SaveMode { kNowhere, kToGallery, kByEmail };

    void send(SaveMode mode);

    Ref<RenderTexture> captureTexture_;
    bool pictureSaved_ = false;
    SaveMode saveMode_ = kNowhere;
};

/// The photo that the camera button has just taken, with buttons to keep it, mail it or put it away.
class PrintScreenView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    void onRun() override;
    void onExit() override;
    void update(float) override { PrintScreenManager::getInstance().prepareSave(); }
    int touchPriority() const override { return kScreenshotPriority; }
    std::vector<Node*> buttons() const;
    void showCapture();
    void leave();

    bool leaving_ = false;
};

}  // namespace game
