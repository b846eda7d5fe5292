/*
 * Builds the shared buttons and moves them between an open fan, a closed fan and a place aside
 * during a drag. Places in the fan are offsets from the gear, while the More button is placed in
 * the window. Motions aim at fixed places and replace the ones before them, so they can start from
 * wherever a button happens to be. fanOpen_ changes at once, whereas isFanOpen() goes by the
 * visible gear, which changes 0.3 seconds later.
 */
#include "frame/button_layer.h"

#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/sdk_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

/// To the window's edge and between two buttons, in the units of their pictures.
constexpr float kMargin = 5;
constexpr float kSlideSeconds = 0.3f;
constexpr float kTilt = 60;
/// A button can be pressed in mid-swing, and neither motion may cut the other short.
enum MotionTag { kSwinging = 1, kSquashing };

// Both the mirroring in changeScene() and the destination in onNext() go by this test, so the two
// have to agree.
bool leadsBackToTank(CURRENTSCENE scene) {
    return scene == SCENE_DALAO || scene == SCENE_QINGLI || scene == SCENE_WEISHI || scene == SCENE_ZHUANGSHI;
}

/// Buttons grow the further the window's shape is from 4:3.
float shapeFactor() {
    // A window of 1000 by 500 has a ratio of 0.5 and gives 1 + 0.25 / 2 = 1.125; 1024 by 768 gives
    // exactly 1.
    return 1 + std::abs(windowSize().height / windowSize().width - 0.75f) / 2;
}

/// From the window's corner to the centre of a button that sits in it.
Vec2 cornerInset(const Node& button) {
    // scaleY() is the one to use, as mirroring can make the next button's scaleX() negative.
    return (button.size().center() + Vec2{kMargin, kMargin}) * button.scaleY();
}

// Tilting and returning take 2 * 0.15 seconds, the same as kSlideSeconds, so one gear appears just
// as the other hides. Stopping first drops a show or hide still pending from an earlier swap. The
// coming gear may have been stopped in mid-tilt, hence the reset.
void swapGear(Node& going, Node& coming) {
    going.stopActions();
    going.run(sequence(rotateTo(0.15f, kTilt), rotateTo(0.15f, 0), hide()));
    coming.stopActions();
    coming.setRotation(0);
    coming.run(sequence(delay(kSlideSeconds), show()));
}

// Stopping the old swing also cancels its last step: a fan reopened while it is closing must not
// lose its buttons to the earlier hide().
void swing(Node& item, Tween move, float tilt, Action then = delay(0)) {
    item.stopAction(kSwinging);
    item.run(tagged(kSwinging, sequence(spawn(std::move(move), rotateTo(kSlideSeconds, tilt)), rotateTo(0.1f, 0),
                                        std::move(then))));
}

Tween outTo(Vec2 place) {
    return easeBackOut(moveTo(kSlideSeconds, place));
}
Tween backTo(Vec2 place) {
    return easeBackIn(moveTo(kSlideSeconds, place));
}

}  // namespace

void ButtonLayer::onCreate() {
    listenForTouches();
    buttonScale_ = ScreenManager::getScreenSmallScale() * shapeFactor();

    add(fanMenu_ = create<Menu>());
    homeButton_ = addButton(*fanMenu_, "home", &ButtonLayer::onHome);
    fanMenu_->add(achievementButton_ = create<MenuItem>());
    // The name tells the present state, so a tap on "music_on" turns the music off, and the
    // reverse.
    musicOnButton_ = addButton(*fanMenu_, "music_on", &ButtonLayer::onMusicOff);
    musicOffButton_ = addButton(*fanMenu_, "music_off", &ButtonLayer::onMusicOn);
    saveButton_ = addButton(*fanMenu_, "save", &ButtonLayer::onSave);
    commonButton_ = addButton(*fanMenu_, "common", &ButtonLayer::onCommon);
    mapButton_ = addButton(*fanMenu_, "map", &ButtonLayer::onMap);
    setOnButton_ = addButton(*fanMenu_, "set_on", &ButtonLayer::onSetOn);
    setOffButton_ = addButton(*fanMenu_, "set_off", &ButtonLayer::onSetOff);
    const Vec2 gearInset = cornerInset(*setOnButton_);
    fanMenuPosition_ = {director().safeArea().left + gearInset.x, windowSize().height - gearInset.y};
    fanMenu_->setPosition(fanMenuPosition_);

    add(nextMenu_ = create<Menu>());
    nextButton_ = addButton(*nextMenu_, "next", &ButtonLayer::onNext);
    nextButton_->setPosition(windowSize().at(1, 1) - cornerInset(*nextButton_));
    lastButton_ = addButton(*nextMenu_, "last", &ButtonLayer::onLast);
    lastButton_->setPosition(nextButton_->position());
    lastButton_->setVisible(false);

    add(moreGamesButton_ = create<MoreGamesBtnView>());
    closeFan();
    showMusicState();
}

Ref<MenuItem> ButtonLayer::addButton(Menu& menu, const std::string& name, void (ButtonLayer::*onTap)()) {
    Ref<MenuItem> button = create<MenuItem>("mainbtn_" + name + ".png", [this, onTap] { (this->*onTap)(); });
    button->setName("mainbtn_" + name);
    button->setScale(buttonScale_);
    menu.add(button);
    return button;
}

void ButtonLayer::changeScene() {
    const CURRENTSCENE scene = ScreenManager::getInstance().currentScene();
    lastButton_->setVisible(false);
    setVisible(scene != SCENE_LOGO && scene != SCENE_HOME);
    nextButton_->setVisible(scene != SCENE_MAP);
    // Has to be set before the calls below, since moreGamesPlace() counts a visible map button as
    // one step.
    mapButton_->setVisible(scene != SCENE_MAP);
    nextButton_->setScaleX(leadsBackToTank(scene) ? -buttonScale_ : buttonScale_);
    onDropEndAction();  // The old scene may have gone in the middle of a drag.
    closeFan();
}

void ButtonLayer::setNextVisible(bool visible, bool withParticle) {
    nextButton_->setVisible(visible);
    if (visible && withParticle) ParManager::addChuXianParticle(*nextButton_);
}

void ButtonLayer::onDropStartAction() {
    slideAside(200 * ScreenManager::getScreenSmallScale());
}

void ButtonLayer::onDropEndAction() {
    slideAside(0);
}

// Distances count from the resting places, so repeated calls do not add up and zero brings
// everything back. The fan and the More button go left, the next button right.
void ButtonLayer::slideAside(float distance) {
    const auto slide = [](Node& node, Vec2 place) {
        node.stopActions();
        node.run(moveTo(kSlideSeconds, place));
    };
    slide(*fanMenu_, fanMenuPosition_ - Vec2{distance, 0});
    slide(*nextMenu_, {distance, 0});
    // This one may have been in mid-swing.
    swing(*moreGamesButton_, moveTo(kSlideSeconds, moreGamesPlace(fanOpen_ ? 4 : 1) - Vec2{distance, 0}), 0);
}

Vec2 ButtonLayer::fanStep() const {
    return (setOnButton_->size().at(1, 1) + Vec2{kMargin, kMargin}) * buttonScale_;
}

// With the map button showing, the More button rests 1 + 1 = 2 steps below the gear while the fan
// is closed and 4 + 1 = 5 while it is open. Without the map button it is 1 and 4.
Vec2 ButtonLayer::moreGamesPlace(int stepsWithoutMap) const {
    const int steps = stepsWithoutMap + (mapButton_->isVisible() ? 1 : 0);
    return fanMenuPosition_ - Vec2{0, fanStep().y * static_cast<float>(steps)};
}

void ButtonLayer::onTouchEnded(const Touch&) {
    // Closing afresh at every tap would keep a quick child's taps from ever reaching the scene.
    if (fanOpen_) closeFan();
}

void ButtonLayer::onSetOn() {
    fanOpen_ = true;
    sound().playClickTool();
    swapGear(*setOnButton_, *setOffButton_);
    // The map button is left out because its visibility depends on the scene. The music buttons
    // share one place, and showMusicState() picks which of them shows.
    for (const auto& item : {homeButton_, achievementButton_, saveButton_, commonButton_}) item->setVisible(true);
    showMusicState();

    const Vec2 step = fanStep();
    swing(*homeButton_, outTo({step.x, 0}), kTilt);
    swing(*achievementButton_, outTo({2 * step.x, 0}), kTilt);
    swing(*musicOnButton_, outTo({0, -step.y}), -kTilt);
    swing(*musicOffButton_, outTo({0, -step.y}), -kTilt);
    swing(*saveButton_, outTo({0, -2 * step.y}), -kTilt);
    swing(*commonButton_, outTo({0, -3 * step.y}), -kTilt);
    swing(*mapButton_, outTo({0, -4 * step.y}), -kTilt);
    swing(*moreGamesButton_, outTo(moreGamesPlace(4)), -kTilt);
}

void ButtonLayer::onSetOff() {
    sound().playClickTool();
    closeFan();
}

// Also runs when the fan is already closed, to settle the buttons after a change of scene. The map
// and More buttons are not hidden; they move up to the places just below the gear.
void ButtonLayer::closeFan() {
    fanOpen_ = false;
    swapGear(*setOffButton_, *setOnButton_);
    swing(*homeButton_, backTo({}), kTilt, hide());
    for (const auto& item : {musicOnButton_, musicOffButton_, saveButton_, commonButton_}) {
        swing(*item, backTo({}), -kTilt, hide());
    }
    swing(*achievementButton_, backTo({fanStep().x, 0}), kTilt, hide());
    swing(*mapButton_, backTo({0, -fanStep().y}), -kTilt);
    swing(*moreGamesButton_, backTo(moreGamesPlace(1)), -kTilt);
}

void ButtonLayer::showMusicState() {
    musicOnButton_->setVisible(sound().getSoundFlag());
    musicOffButton_->setVisible(!sound().getSoundFlag());
}

void ButtonLayer::press(MenuItem& button) const {
    button.stopAction(kSquashing);
    button.run(tagged(kSquashing, squash(buttonScale_, buttonScale_)));
}

void ButtonLayer::onHome() {
    onSetOff();
    ScreenManager::getInstance().changeScene(SCENE_HOME, true);
}

void ButtonLayer::onMap() {
    onSetOff();
    ScreenManager::getInstance().changeScene(SCENE_MAP, true);
}

// showMusicState() reads the flag afresh, so it has to follow stopSound(). The squash goes to the
// other button of the pair, which takes the tapped one's place.
void ButtonLayer::onMusicOff() {
    sound().playClickTool();
    sound().stopSound();
    showMusicState();
    press(*musicOffButton_);
}

void ButtonLayer::onMusicOn() {
    sound().playClickTool();
    sound().playSound();
    showMusicState();
    press(*musicOnButton_);
}

void ButtonLayer::onSave() {
    UiLayer::getInstance().addHideBannerUI(SceneHooks::getInstance().createScreenshotPreview());
    sound().playClickTool();
    press(*saveButton_);
}

void ButtonLayer::onCommon() {
    SDKManager::getInstance().showCommon();
    sound().playClickTool();
    press(*commonButton_);
}

void ButtonLayer::onNext() {
    // Grey means not usable yet: the tap is dropped, without a sound, until enableNext() turns the
    // button white.
    if (nextButton_->color() == kGrey) return;
    sound().playClickTool();
    ScreenManager& screen = ScreenManager::getInstance();
    // Sent before the change of scene, while the view it is meant for is still the current one.
    if (screen.currentScene() == SCENE_YUGANG) MainLayer::getInstance().notifyView(kStoreHungerClocks);
    screen.changeScene(leadsBackToTank(screen.currentScene()) ? SCENE_YUGANG : SCENE_MAP, true);
}

void ButtonLayer::onLast() {
    sound().playClickTool();
}

void ButtonLayer::onAchievement() {
    sound().playClickTool();
    press(*achievementButton_);
}

// Works out final places instead of reading present ones, so the answer holds in the middle of a
// swing or a drag. A hidden layer gives an empty list.
std::vector<Rect> ButtonLayer::restingButtonBoxes() const {
    // The fan's buttons are centred on their places; the More button's picture lies where it is within its view.
    const auto inFan = [&](const MenuItem& button, Vec2 offset) {
        return Rect::around(fanMenuPosition_ + offset, button.size() * buttonScale_);
    };
    const Rect more = moreGamesButton_->place();
    // Moves the present box by the distance its view still has to go: if the view is at y 500 and
    // will rest at y 600, a bottom edge at 480 becomes 580.
    const Vec2 moreCorner = Vec2{more.left, more.bottom} + moreGamesPlace(1) - moreGamesButton_->position();

    std::vector<Rect> boxes;
    if (!isVisible()) return boxes;
    boxes.push_back(inFan(*setOnButton_, {}));
    if (mapButton_->isVisible()) boxes.push_back(inFan(*mapButton_, {0, -fanStep().y}));
    boxes.push_back(Rect::from(moreCorner, more.size()));
    if (nextButton_->isVisible()) boxes.push_back(nextButtonPlace());
    return boxes;
}

}  // namespace game
