#pragma once

#include "frame/base_view.h"

namespace game {

/// The bubble on the title that shows the language, and opens the choice of another.
class LanguagePaoPaoView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void addAction();

    /// The pop-up's pictures, loaded with the bubble so that the tap that opens it has only to lay them out.
    Ref<Node> popUpPictures_;
};

/// The pop-up with the thirteen languages.
class LanguageView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    void onRun() override;

    /// The first pick is the player's; the pop-up stays until the curtain empties its layer, and hears no more.
    bool picked_ = false;
};

}  // namespace game
