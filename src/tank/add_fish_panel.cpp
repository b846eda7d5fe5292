/*
 * Fills the cards with the number of free fish per species and lets one be dragged into the hub's
 * water. The numbers are worked out from the game data on each refresh, so nothing here keeps a
 * count of its own. A touch first tries the cards and only then the arrows and the OK button. A
 * dropped fish swims to a random place, is handed to the hub, and only then are the cards redrawn.
 */
#include "tank/add_fish_panel.h"

#include "engine/ui/label.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"
#include "tank/hub_view.h"
#include "tank/tank_life.h"

namespace game {
namespace {

constexpr int kPageCount = 6;

/// How many fish of a species have been caught and are not in the tank.
int freeCount(int species) {
    // The two lists run in parallel: the position of a species in the first is the position of its
    // count in the second. With caught {2, 5}, counts {3, 1} and one 5 among the added fish,
    // species 5 gives 1 - 1 = 0 free and species 2 gives 3. A species not found gets the index
    // caught.size() and so returns 0.
    const std::vector<int> caught = gameData().getYuKELVO();
    const std::vector<int> counts = gameData().getYuCountKELVO();
    const auto index = static_cast<size_t>(std::ranges::find(caught, species) - caught.begin());
    if (index >= caught.size() || index >= counts.size()) return 0;
    return counts[index] - static_cast<int>(std::ranges::count(gameData().getAddYuKELVO(), species));
}

}  // namespace

void KELVOAddYuScene::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/add_yu_scene.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X));
    setUpPages(kPageCount);
    ui().at("left").setColor(kGrey);
    refresh();
}

void KELVOAddYuScene::refresh() {
    int species = 0;
    for (Node* card : tools()) {
        // Species are numbered from 1 by the order of the cards, while a drag creates its fish
        // from the card's tag, so order and tags have to agree.
        const int free = freeCount(++species);
        card->at<Sprite>("icon").setPicture(numbered("ewq_yugang/yu/putong", species, ".png"));
        card->setColor(free > 0 ? kWhite : kGrey);  // the icon takes the card's tint
        auto& number = card->at<Label>("num");
        number.setText(std::to_string(free));
        number.setVisible(free > 0);
    }
}

bool KELVOAddYuScene::onTouchBegan(const Touch& touch) {
    // A hit on a card claims the touch even if the card is grey and no drag starts. The arrows and
    // the button act on the touch-down itself, so they return false.
    if (Node* card = firstHit(tools(), touch.location)) {
        setClickNode(card);
        onToolDropBegan(touch);
        return true;
    }
    Node& left = ui().at("left");
    Node& right = ui().at("right");
    if (getIsClickNode(&left, touch.location)) turnPage(left, right, -1);
    if (getIsClickNode(&right, touch.location)) turnPage(right, left, 1);
    if (getIsClickNode(ui().find("btn_ok"), touch.location)) close();
    return false;
}

void KELVOAddYuScene::turnPage(Node& arrow, Node& otherArrow, int step) {
    const int page = getCurrentPage() + step;
    // The colour doubles as the lock: only a white arrow turns the page, and it goes grey at once
    // so that a second tap during the slide does nothing.
    if (arrow.color() != kWhite || !hasPage(page)) return;
    arrow.setColor(kGrey);
    setCurrentPage(page);
    pageTo(page);
    sound().playClickTool();
    run(after(1, [this, &arrow, &otherArrow, step] {
        // The page is read again after the second has passed, because the other arrow may have
        // been used meanwhile. Going from page 5 to 6 of six, the right arrow stays grey as there
        // is no page 7, and the left one turns white.
        if (hasPage(getCurrentPage() + step)) arrow.setColor(kWhite);
        if (hasPage(getCurrentPage() - step)) otherArrow.setColor(kWhite);
    }));
}

void KELVOAddYuScene::close() {
    addExitAction(TOOL_EXIT_BOTTOM);
    sound().playAddTool();
    sound().playClickTool();
    hub_.callback(kPanelClosed);
}

bool KELVOAddYuScene::onToolDropBegan(const Touch& touch) {
    const Node& card = *getClickNode();
    Node* icon = card.find("icon");
    // Leaving before setDropNode() means that a grey card starts no drag; the move and end
    // handlers check getDropNode() for this.
    if (card.color() == kGrey || !icon) return false;
    setDropNode(icon);
    onDropBegin(touch, {.image = "ewq_yugang/yu/yu0.png", .keepSource = true, .scale = 1.2f});

    Sprite& copy = *getDropingView();
    Yu& fish = copy.add(KELVOYuManager::createYuByTag(card.tag()));
    fish.setPosition(copy.size().center());
    fish.fanzhuan(kFacingLeft);
    return true;
}

void KELVOAddYuScene::onToolDropMoved(const Touch& touch) {
    if (getDropNode()) onDropMove(touch);
}

void KELVOAddYuScene::onToolDropEnded(const Touch& touch) {
    if (!getDropNode()) return;
    if (Sprite* copy = heldCopy()) {
        copy->setVisible(false);
        const Node& carried = copy->at(Yu::kHealthy);
        // The position is taken from the fish inside the copy, so that the real fish appears
        // exactly where the carried one was let go.
        release(carried.tag(), carried.worldPosition());
    }
    onDropEnd(touch);
}

void KELVOAddYuScene::release(int species, Vec2 worldPoint) {
    Yu& fish = hub_.water().add(KELVOYuManager::createYuByTag(species));
    // The fish must already be a child of the water here, since toParent() converts into its
    // parent's coordinates.
    fish.setPosition(fish.toParent(worldPoint));
    const Vec2 target = anyPlaceInTank();
    fish.fanzhuan(fish.x() < target.x ? kFacingRight : kFacingLeft);

    clearEvent(true);
    fish.run(sequence(moveTo(1.5f, target), call([this, &fish] {
                          // The hub has to record the fish before refresh(), which counts from the
                          // game data; the other way round the card would still show the old
                          // number.
                          hub_.addYu(fish, rollSickness());
                          refresh();
                          clearEvent(false);
                      })));
}

}  // namespace game
