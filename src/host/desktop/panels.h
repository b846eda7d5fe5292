#pragma once

#include <functional>

#include "frame/base_view.h"

namespace game {

/// Something that the phone shows over the whole game. No touch or key gets past it, and Escape dismisses it.
class PhonePanel : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override {}
    bool onKeyReleased(Key key) override;

protected:
    /// Dims the game and pops the layout up. Its buttons are "close" and perhaps "yes".
    void open(const std::string& layout);
    virtual void dismiss() { removeFromParent(); }
    virtual void confirm() {}

private:
    int touchPriority() const override { return kPhonePriority; }
};

/// A picture with a heading, and mostly a line of words.
class PhonePage : public PhonePanel {
public:
    /// `page` names both the layout and its words.
    explicit PhonePage(std::string page) : page_(std::move(page)) {}

private:
    void onRun() override;

    std::string page_;
};

/// Asks whether to leave the game.
class ExitDialog : public PhonePage {
public:
    ExitDialog() : PhonePage("exit") {}

private:
    void confirm() override { director().quit(); }
};

/// Puts the panel above everything else.
void showOverGame(const Ref<Node>& panel);

/// Shows a few words and a path for some seconds, in place of the last notice. It takes no touch.
void showNotice(const std::string& notice, const std::string& path);

}  // namespace game
