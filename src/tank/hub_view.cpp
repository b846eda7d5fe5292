/*
 * Runs the home tank: it fills it with the stored fish, decides afresh which are sick, and swaps
 * two bars below it. Timed actions bring in the first bar and then the badges, after which
 * `update` watches for hunger. The bars and panels report back through `callback`, whose codes
 * decide which bar leaves and which comes. The stored list of species is the source of the fish
 * count and of the limit, so it is changed before the count is shown.
 */
#include "tank/hub_view.h"

#include "engine/ui/label.h"
#include "services/sound_manager.h"
#include "tank/delete_control.h"
#include "tank/tank_life.h"

namespace game {
namespace {

constexpr size_t kMostFish = 10;
/// From one bar starting to leave until the other comes.
constexpr float kHandOverSeconds = 1;
// The tag lets `callback` cancel a care bar that is due but has not come yet.
constexpr int kBarIsDueTag = 1;

void bringIn(ToolView& bar) {
    bar.addComeAction(TOOL_COME_BOTTOM);
    sound().playAddTool();
}

void sendAway(ToolView& bar) {
    bar.addExitAction(TOOL_EXIT_BOTTOM);
    sound().playAddTool();
}

}  // namespace

void KELVOYuGangView::onRun() {
    addTank();
    toolView_ = addNew<KELVOYuGangToolView>();
    addYuScene_ = addNew<KELVOAddYuScene>(*this);
    toolView_->setVisible(false);
    addYuScene_->setVisible(false);

    const bool anySick = addResidents();
    ui().at("gang/count_node").setVisible(true);
    showFishCount();
    // The steps run one after the other, so the badges come 0.5 seconds after the first bar, 1.7
    // seconds after the start.
    run(sequence(after(kEntranceSeconds, [this] { showFirstBar(); }),
                 after(0.5f, [this, anySick] { showBadges(anySick); })));
}

// Sickness is rolled anew for each fish, and the result replaces the stored sick list. A species
// is listed once for each of its sick fish, so two sick fish of one species give two entries.
bool KELVOYuGangView::addResidents() {
    std::vector<int> sickSpecies;
    for (const int species : gameData().getAddYuKELVO()) {
        const bool sick = rollSickness();
        if (sick) sickSpecies.push_back(species);
        addZhuangShiYuWithBingKELVO(species, sick);
    }
    gameData().setBingYuTagKELVO(sickSpecies);
    return !sickSpecies.empty();
}

void KELVOYuGangView::showFirstBar() {
    if (gameData().getIsShowSelectYuKELVO() == 0) return toolView_->addComeAction(TOOL_COME_BOTTOM);
    // Clearing the flag makes the panel come first only once; the next visit starts with the care
    // bar.
    gameData().setIsShowSelectYuKELVO(0);
    addYuScene_->addComeAction(TOOL_COME_BOTTOM);
}

void KELVOYuGangView::bringInBarUnlessPanelShows() {
    if (!addYuScene_->isVisible()) bringIn(*toolView_);
}

void KELVOYuGangView::showBadges(bool anySick) {
    if (isTankDirty()) toolView_->showBadge(Care::Clean);
    if (anySick) toolView_->showBadge(Care::Catch);
    if (gameData().getNeedZhuangShiKELVO()) toolView_->showBadge(Care::Decorate);
    setUpdating(true);
}

void KELVOYuGangView::update(float) {
    // A fish without a bubble counts too, since `isHungry` looks only at its state. Updating stops
    // at the first hungry fish, so the badge is shown once.
    if (std::ranges::none_of(fishIn(water()), &Yu::isHungry)) return;
    setUpdating(false);
    toolView_->showBadge(Care::Feed);
}

void KELVOYuGangView::showFishCount() {
    ui().at<Label>("gang/count_node/num").setText(std::to_string(gameData().getAddYuKELVO().size()));
}

bool KELVOYuGangView::onTouchBegan(const Touch& touch) {
    for (Yu* fish : fishIn(water())) {
        CaoZuoNode* control = CaoZuoNode::of(*fish);
        // A newcomer has no control until `addYu` ends, so a tap on it is passed over.
        if (!control || !fish->isHit(touch.location)) continue;
        fish->setZOrder(2);
        control->setScale(2);
        control->start_anim();
        return true;
    }
    return false;
}

void KELVOYuGangView::callback(int code) {
    switch (code) {
        case kStoreHungerClocks:
            return storeHungerClocks(fishIn(water()));
        case kPanelClosed:
            // The screenshot preview sends this too, and the add-fish panel may be up behind it.
            return run(tagged(kBarIsDueTag, after(kHandOverSeconds, [this] { bringInBarUnlessPanelShows(); })));
        case kFishDeleted:
            addYuScene_->refresh();
            return showFishCount();
        case kBarClosed:
            // If the panel closed at 0 seconds and this code came at 0.4, the care bar would still
            // arrive at 1.0, before the panel due at 1.4 could hold it back.
            stopAction(kBarIsDueTag);
            toolView_->stayOpen();
            sendAway(*toolView_);
            return run(after(kHandOverSeconds, [this] { bringIn(*addYuScene_); }));
        case kBarOpened:
            return sendAway(*addYuScene_);
        default:
            return;
    }
}

void KELVOYuGangView::addYu(Yu& fish, bool sick) {
    // Room is made before the newcomer is stored: ten entries become nine, then ten again.
    if (gameData().getAddYuKELVO().size() >= kMostFish) removeOldestFish(fish);
    storeResident({fish.tag(), sick});
    showFishCount();
    if (sick) toolView_->showBadgeForNewPatient();
    settleInTank(fish, sick);
    // Only now: a fish deleted on its way in would take another's entry with it.
    CaoZuoNode::attachTo(fish);
}

void KELVOYuGangView::removeOldestFish(const Yu& newcomer) {
    const int species = gameData().getAddYuKELVO().front();
    for (Yu* fish : fishIn(water())) {
        // The newcomer already swims in the water and may be of the same species, so it must be
        // left out or it could be removed in place of the old fish.
        if (fish->tag() != species || fish == &newcomer) continue;
        // This reads the fish's tag and sickness, so it has to come before the removal. It drops
        // the first entry of the species, which is the front one.
        forgetResident(*fish);
        return fish->removeFromParent();
    }
}

}  // namespace game
