#pragma once

#include "engine/ui/menu.h"
#include "frame/more_games_view.h"

namespace game {

/// The buttons that every play scene shares: the settings fan at the top left and "next" at the top right.
class ButtonLayer : public Layer, public Singleton<ButtonLayer> {
public:
    /// Shows, hides and mirrors the buttons to suit the scene that has just been built.
    void changeScene();
    void setNextVisible(bool visible, bool withParticle);
    void enableNext() { nextButton_->setColor(kWhite); }
    /// Where the next button stands in the window when nothing has pushed it aside.
    Rect nextButtonPlace() const {
        return Rect::around(nextButton_->position(), nextButton_->size() * nextButton_->scaleY());
    }

    /// The buttons slide out of the way while something is dragged.
    void onDropStartAction();
    void onDropEndAction();

    MoreGamesBtnView& moreGamesButton() const { return *moreGamesButton_; }
    /// Where the buttons that show will stand in the window once the fan has closed, a box each.
    std::vector<Rect> restingButtonBoxes() const;
    /// Has no picture; a new card flies to its place.
    const Node& achievementButton() const { return *achievementButton_; }

    /// While the fan is open, a tap that no button takes closes it and does nothing else.
    bool isFanOpen() const { return setOffButton_->isVisible(); }
    bool onTouchBegan(const Touch&) override { return isFanOpen(); }
    void onTouchEnded(const Touch&) override;

    void onSetOn();
    void onSetOff();
    void onHome();
    void onMap();
    void onMusicOn();
    void onMusicOff();
    void onSave();
    void onCommon();
    void onNext();
    void onLast();
    void onAchievement();

private:
    void onCreate() override;
    Ref<MenuItem> addButton(Menu& menu, const std::string& name, void (ButtonLayer::*onTap)());
    void closeFan();
    void showMusicState();
    void press(MenuItem& button) const;
    void slideAside(float distance);
    /// The distance from one place in the fan to the next.
    Vec2 fanStep() const;
    Vec2 moreGamesPlace(int stepsWithoutMap) const;

    Ref<Menu> fanMenu_, nextMenu_;
    Ref<MenuItem> setOnButton_, setOffButton_, homeButton_, musicOnButton_, musicOffButton_, saveButton_, commonButton_,
        mapButton_, achievementButton_, nextButton_, lastButton_;
    Ref<MoreGamesBtnView> moreGamesButton_;
    Vec2 fanMenuPosition_;
    float buttonScale_ = 1;
    bool fanOpen_ = false;
};

}  // namespace game
