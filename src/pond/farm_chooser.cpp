/*
 * Shows the three fish farms and leads from a tapped one into its pond. Two conditions are kept
 * apart: isEarned compares the player's level with the farm's and decides on entry, while the
 * stored shownOpen decides how the button looks and whether its opening has still to be played.
 * onRun draws the buttons from the stored flags, and a second later unlockEarnedFarms plays what
 * is due and lets taps through. A tap on an unearned farm brings up a sign that removes itself.
 */
#include "pond/farm_chooser.h"

#include "frame/screen_manager.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/data_manager.h"
#include "services/language_manager.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

struct Farm {
    int number;
    int levelNeeded;
    CURRENTSCENE pond;
    /// Whether its lock has been seen to open in this run.
    DataProperty<bool> shownOpen;

    bool isEarned() const { return gameData().getLevelKELVO() >= levelNeeded; }
    Node& buttonIn(const Node& ui) const { return ui.at(numbered("select_yuchang", number)); }
};

// A player at level 7 has earned the first two farms but not the third, which needs 15.
constexpr Farm kFarms[] = {
    {1, 0, SCENE_YUTANG_1, {&DataManager::getJiesuo1KELVO, &DataManager::setJiesuo1KELVO}},
    {2, 5, SCENE_YUTANG_2, {&DataManager::getJiesuo2KELVO, &DataManager::setJiesuo2KELVO}},
    {3, 15, SCENE_YUTANG_3, {&DataManager::getJiesuo3KELVO, &DataManager::setJiesuo3KELVO}},
};

// Hides the still padlock and plays an opening one in its place. The button turns from grey to
// white when that has run, after about 1.4 seconds.
void playUnlocking(Node& button) {
    constexpr float kUnlockSeconds = 85.0f / 60;
    Node& lock = button.at("suo");
    lock.setVisible(false);
    Node& opening =
        button.add(ReaderManager::getActionNodeFromStudio("ewq_csb/jiesuo_anim.csb", ALIGN_NONE, SCALE_NONE, false));
    opening.setPosition(lock.position());
    // The button is still grey here, and the opening padlock must not pass that colour on to its
    // parts.
    opening.setTintsChildren(false);
    opening.run(after(kUnlockSeconds, [&button, &opening] {
        button.setColor(kWhite);
        ParManager::addParticle("Dunmarrow/particle_kaisuo.plist", opening.at("suo1"));
        sound().playEffect("Dunmarrow/kaisuo.mp3");
    }));
}

void enterFarm(const Farm& farm) {
    sound().playClickTool();
    sound().playEffect("Dunmarrow/tanjinkuang.mp3");
    // Stored before the scene changes, because the pond reads this level when it starts to choose
    // its scenery and species.
    gameData().setYuTangLevelKELVO(farm.number);
    ScreenManager::getInstance().changeScene(farm.pond, true);
}

}  // namespace

void KELVOXuanZeView::onRun() {
    addBackground("ewq_csb/select_yuchang_bj.csb");
    addUI("ewq_csb/select_yuchang.csb");
    sound().playEffect("Dunmarrow/tanchukuang.mp3");

    for (const Farm& farm : kFarms) {
        Node& button = farm.buttonIn(ui());
        button.setColor(farm.shownOpen.get() ? kWhite : kGrey);
        // Only the view of a locked farm is greyed; its frame and padlock stay bright.
        for (const char* part : {"trim", "suo"}) button.at(part).setTintsChildren(false);
        button.at("suo").setVisible(!farm.shownOpen.get());
        // The tag staggers the start, so that the buttons don't bob in step: tag 2 waits 0.8
        // seconds.
        button.run(sequence(delay(0.4f * static_cast<float>(button.tag())), bob()));
    }
    run(after(1, [this] { unlockEarnedFarms(); }));
}

void KELVOXuanZeView::unlockEarnedFarms() {
    farmsEnabled_ = true;
    for (const Farm& farm : kFarms) {
        if (farm.shownOpen.get() || !farm.isEarned()) continue;
        // Setting the flag keeps the opening from being played again on the next visit.
        farm.shownOpen.set(true);
        playUnlocking(farm.buttonIn(ui()));
    }
}

bool KELVOXuanZeView::onTouchBegan(const Touch& touch) {
    // Until the unlocking has begun, touches are taken but do nothing.
    if (!farmsEnabled_) return true;
    for (const Farm& farm : kFarms) {
        if (!getIsClickNode(&farm.buttonIn(ui()), touch.location)) continue;
        if (farm.isEarned()) {
            enterFarm(farm);
            break;
        }
        addNew<KELVOXuanZeTiShiView>().showWithTag(farm.number - 1);
    }
    return true;
}

void KELVOXuanZeTiShiView::onRun() {
    addUI("ewq_csb/select_tishi.csb");
    sound().playEffect("Dunmarrow/tanchukuang.mp3");
}

void KELVOXuanZeTiShiView::showWithTag(int tag) {
    for (Node* sign : ui().children()) sign->setVisible(sign->tag() == tag);
    auto* sign = dynamic_cast<Sprite*>(ui().childWithTag(tag));
    if (!sign) return;
    const bool chinese = LanguageManager::getInstance().isChinese();
    // For tag 1 the picture is jiesuo_1.png in Chinese and jiesuo1.png otherwise.
    sign->setPicture(numbered(chinese ? "ewq_ditu/jiesuo_" : "ewq_ditu/jiesuo", tag, ".png"));
    // The sign stands for half a second and fades while rising for another half. The action runs
    // on the sign, but its last step removes the whole view.
    sign->run(sequence(delay(0.5f), spawn(fadeOut(0.5f), moveBy(0.5f, {0, 50})), call([this] { removeFromParent(); })));
}

}  // namespace game
