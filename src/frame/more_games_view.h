#pragma once

#include "frame/base_view.h"

namespace game {

/// The title's button for the phone's more-games page.
class MoreGamesView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    /// Where its button stands in the window.
    Rect place() const { return button().worldBox(); }

protected:
    void onRun() override;
    /// Sends a sparkle round and round the button.
    void addAction();
    Sprite& button() const { return ui().at<Sprite>("moregames"); }
    /// The button's picture in the current language; `fallback` for a language that has none.
    static std::string pictureForLanguage(const std::string& fallback);
};

/// The same button below the settings fan. It stays for the whole run, so it must follow a change of language.
class MoreGamesBtnView : public MoreGamesView {
public:
    void changeLanguage();

private:
    void onRun() override;

    std::string ownPicture_;
};

}  // namespace game
