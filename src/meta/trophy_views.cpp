/*
 * Shows the earned trophies where the player left them, lets her drag them and stores their new
 * places; a second view presents a newly opened trophy and then changes to the room's scene. A
 * node's tag is the key to its record in TrophyManager, for trophies and outlines alike. During a
 * drag the held trophy is the click node, which is set when the touch begins and used until it
 * ends.
 */
#include "meta/trophy_views.h"

#include "frame/screen_manager.h"
#include "kit/head_manager.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/records.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr int kHeldZ = 100;
constexpr int kPlacedZ = 1;
constexpr float kPresentationSeconds = 4;

TROPHY_TYPE recordOf(const Node& trophy) {
    return TrophyManager::getInstance().getTrophy(trophy.tag());
}

void storePlace(const Node& trophy) {
    // Places are kept as whole numbers, so the fraction is cut off: an x of 310.8 is stored as
    // 310.
    TrophyManager::getInstance().changeTrophyPosition(trophy.tag(), static_cast<int>(trophy.x()),
                                                      static_cast<int>(trophy.y()));
}

}  // namespace

void TrophyView::onRun() {
    addBackground("6_bj.csb");
    addUI("6.csb");
    showOpenTrophy();
    placeTrophies();
}

void TrophyView::showOpenTrophy() {
    for (Node* trophy : ui().childrenNamed("jiangbei")) {
        trophy->setVisible(recordOf(*trophy).open);
        if (trophy->tag() == TrophyManager::getInstance().getNewOpenTrophy()) ParManager::addChuXianParticle(*trophy);
    }
    for (Node* outline : ui().childrenNamed("jiangbeihui")) outline->setVisible(!recordOf(*outline).open);
}

void TrophyView::placeTrophies() {
    for (Node* trophy : ui().childrenNamed("jiangbei")) {
        const TROPHY_TYPE record = recordOf(*trophy);
        if (!record.open) continue;
        // A record at 0, 0 counts as not placed yet. Such a trophy stays where the layout has it,
        // and that place is stored, so the next visit finds it in the record.
        if (record.x != 0 || record.y != 0) {
            trophy->setPosition({static_cast<float>(record.x), static_cast<float>(record.y)});
        } else {
            if (record.id == 1) HeadManager::addMoveHead(*trophy, windowSize().center());
            storePlace(*trophy);
        }
    }
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    lastTouch_ = touch.location;
    Node* trophy = firstHit(ui().childrenNamed("jiangbei"), touch.location);
    // The move and end handlers use the click node without a check, so a touch that hits no trophy
    // must not be claimed.
    if (!trophy) return false;
    HeadManager::removeMoveHead();
    setClickNode(trophy);
    trophy->setZOrder(kHeldZ);
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    // A mouse can leave the window, where a trophy would be out of reach for good.
    const Vec2 finger{std::clamp(touch.location.x, 0.0f, windowSize().width),
                      std::clamp(touch.location.y, 0.0f, windowSize().height)};
    Node& trophy = *getClickNode();
    // Moving by the difference of two points keeps the trophy from jumping to the finger. Both are
    // turned into the parent's coordinates first: in a parent scaled by 2, a finger that moves 20
    // moves the trophy 10.
    trophy.setPosition(trophy.position() + trophy.toParent(finger) - trophy.toParent(lastTouch_));
    // The clamped point is kept, not the real one. A mouse that went to x = -30 counts as being at
    // 0, and coming back to 10 moves the trophy by 10.
    lastTouch_ = finger;
}

void TrophyView::onTouchEnded(const Touch&) {
    getClickNode()->setZOrder(kPlacedZ);
    storePlace(*getClickNode());
}

void TrophyOpenView::onRun() {
    addGrayLayer();
    addUI("6_open.csb");
    // This has to come before the reset below, because it finds the trophy by comparing tags with
    // the number that the reset sets to 0.
    onJiangBei();
    TrophyManager::getInstance().setNewOpenTrophy(0);

    Node& halo = ui().at("guang");
    // The halo stays hidden until the trophy has grown to full size, when onJiangBei shows it.
    halo.setVisible(false);
    halo.run(spin(1));
    run(sequence(after(kPresentationSeconds, [] { ScreenManager::getInstance().changeScene(SCENE_TROPHY, false); }),
                 removeSelf()));
    sound().playEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
    for (Node* trophy : ui().childrenNamed("jiangbei")) {
        trophy->setVisible(trophy->tag() == TrophyManager::getInstance().getNewOpenTrophy());
        if (!trophy->isVisible()) continue;
        sound().playEffect("lingling.mp3");
        ui().addNew<ParticleSystem>("particle/wancheng/particle_xingxing.plist").setPosition(trophy->position());
        trophy->setScale(0);
        // Grows from nothing in half a second, shows the halo, then swings between 1.2 and 0.8.
        // The endless part must stay last, since nothing after it would run.
        trophy->run(sequence(easeBackOut(scaleTo(0.5f, 1)), call([this] { ui().at("guang").setVisible(true); }),
                             forever(easeBackOut(scaleTo(0.5f, 1.2f)), easeBackOut(scaleTo(0.5f, 0.8f)))));
    }
}

}  // namespace game
