/*
 * Shows panels and short notices over the current scene. A panel remembers the button under a
 * press and acts on release: "yes" leads to confirm, anything else to dismiss, and subclasses
 * override these two. Notices replace one another by name and remove themselves when their time is
 * up.
 */
#include "host/desktop/panels.h"

#include "engine/ui/label.h"
#include "services/language_manager.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr int kPanelZ = 1;
// Higher than kPanelZ, so a notice stays readable over an open panel.
constexpr int kNoticeZ = 2;
constexpr float kPopSeconds = 0.3f;
constexpr float kNoticeSeconds = 5;

/// Puts the picture of a phrase, in the player's language, at the layout's mark for it.
void addWords(Node& mark, const std::string& phrase) {
    const LANGUAGE_TYPE language = LanguageManager::getInstance().getCurrentLanguage();
    // The language's enum number names the folder; a language the game does not speak falls back
    // to the English pictures.
    mark.addNew<Sprite>(numbered("host/words/", LanguageManager::speaks(language) ? language : LANGUAGE_ENGLISH,
                                 "/" + phrase + ".png"));
}

}  // namespace

void PhonePanel::open(const std::string& layout) {
    addGrayLayer();
    Node& panel = addUI(layout);
    // Read before it is changed, as the pop has to end on the layout's own scale: from 1.5 it
    // starts at 1.05 and returns to 1.5.
    const float scale = panel.scaleX();
    panel.setScale(0.7f * scale);
    panel.run(easeBackOut(scaleTo(kPopSeconds, scale)));
}

bool PhonePanel::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({ui().find("close"), ui().find("yes")}, touch.location));
    // Claims touches beside the buttons too, which keeps them from the game below.
    return true;
}

void PhonePanel::onTouchEnded(const Touch& touch) {
    // Sliding off the pressed button before letting go cancels the click.
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sound().playClickTool();
    if (getClickNode()->name() == "yes") {
        confirm();
    } else {
        dismiss();
    }
}

bool PhonePanel::onKeyReleased(Key key) {
    if (key == Key::Back) dismiss();
    return true;
}

void PhonePage::onRun() {
    setName("phone_" + page_);
    open("host/" + page_ + ".csb");
    addWords(ui().at("heading"), page_);
    if (Node* line = ui().find("line")) addWords(*line, page_ + "_line");
}

void showOverGame(const Ref<Node>& panel) {
    director().scene()->add(panel, kPanelZ);
}

void showNotice(const std::string& notice, const std::string& path) {
    director().scene()->removeChild("phone_notice");
    Node& sheet = director().scene()->add(
        ReaderManager::getNodeFromStudio("host/notice.csb", ALIGN_CENTER, SCALE_SMALL), kNoticeZ);
    sheet.setName("phone_notice");

    Node& tray = sheet.at("tray");
    // Each kind of notice needs a child of its name in the tray as well as a picture of its words.
    tray.at(notice).setVisible(true);
    addWords(tray.at("line"), notice);
    auto& label = tray.at<Label>("path");
    label.setText(path);
    const float room = tray.at("path_room").size().width;
    // Only ever shrinks: a 400 wide path in a room of 300 gets scale 0.75, while a short one keeps
    // its size.
    if (label.size().width > room) label.setScale(room / label.size().width);

    tray.setScale(0);
    // Stays for 5.6 s in all: 0.3 growing, 5 at rest, 0.3 shrinking.
    tray.run(sequence(easeBackOut(scaleTo(kPopSeconds, 1)), delay(kNoticeSeconds), easeBackIn(scaleTo(kPopSeconds, 0)),
                      call([&sheet] { sheet.removeFromParent(); })));
}

}  // namespace game
