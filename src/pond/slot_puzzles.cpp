/*
 * Runs the puzzles in which pieces are dragged into slots of the same tag. A slot already carries
 * the picture of its piece, so filling it means making it opaque and hiding the piece and its
 * dragged copy. Touching a piece makes its slot blink, moving the copy over that slot fills it,
 * and the last one filled calls onSolved. The OK button then closes the puzzle, and close notifies
 * the view beneath.
 */
#include "pond/slot_puzzles.h"

#include "kit/motions.h"
#include "kit/par_manager.h"
#include "pond/clinic_view.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr int kFilled = 255;

bool isFilled(const Node* slot) {
    // Opacity is the sole record of a slot's state. Blinking stays between 100 and 200, so it
    // can't be mistaken for filled.
    return slot->opacity() == kFilled;
}

/// The slot shows the piece, so it takes over from the dragged copy at that world point and glides home.
void fill(Node& slot, Vec2 from) {
    // Read before the slot is moved to the drop point, as it is where the glide must end.
    const Vec2 home = slot.position();
    // A blink left running would go on changing the opacity and make the slot count as empty
    // again.
    slot.stopActions();
    slot.setOpacity(kFilled);
    slot.setPosition(slot.toParent(from));
    slot.run(easeInOut(moveTo(1, home), 5));
    ParManager::addWanChengXiaoParticle(slot, true);
}

}  // namespace

void SlotPuzzleView::onRun() {
    addGrayLayer();
    sound().playEffect("Dunmarrow/tanchukuang.mp3");
    addUI(board_.layout);
    for (Node* slot : slots()) {
        slot->setVisible(true);
        // Transparent, not hidden, so that opacity alone tells the states apart.
        slot->setOpacity(0);
    }
    ui().at(board_.okButton).setVisible(false);
}

std::vector<Node*> SlotPuzzleView::pieces() const {
    std::vector<Node*> found;
    for (int n = 1; n <= board_.pieceCount; ++n) found.push_back(&ui().at(numbered(board_.pieces, n)));
    return found;
}

bool SlotPuzzleView::onTouchBegan(const Touch& touch) {
    if (Node& ok = ui().at(board_.okButton); getIsClickNode(&ok, touch.location)) {
        sound().playEffect("Dunmarrow/tanjinkuang.mp3");
        ok.stopActions();
        ok.setScale(1);
        clearEvent(true);
        // The puzzle must be a direct child of a BaseView, or this cast throws.
        close(dynamic_cast<BaseView&>(*parent()));
    } else if (Node* piece = firstHit(pieces(), touch.location)) {
        setDropNode(piece);
        onDropBegin(touch, {.scale = 1.2f});
        blinkSlotFor(*piece);
    }
    return true;
}

void SlotPuzzleView::blinkSlotFor(const Node& piece) {
    for (Node* slot : slots()) {
        if (isFilled(slot)) continue;
        slot->stopActions();
        if (slot->tag() == piece.tag()) {
            slot->run(forever(fadeTo(1, 200), fadeTo(1, 100)));
        } else {
            // Clears the blink left by a piece picked up earlier and not placed.
            slot->setOpacity(0);
        }
    }
}

void SlotPuzzleView::onTouchMoved(const Touch& touch) {
    Sprite* copy = heldCopy();
    if (!copy) return;
    const Vec2 tip = copyPoint(touch);
    // Looks up just the slot with the held piece's tag, so other slots don't react.
    Node* slot = ui().at(board_.slots).childWithTag(getDropNode()->tag());
    if (getIsClickNode(slot, tip)) {
        copy->setVisible(false);
        getDropNode()->setOpacity(0);
        fill(*slot, tip);
        if (std::ranges::all_of(slots(), isFilled)) onSolved();
    }
    onDropMove(touch);
}

void SlotPuzzleView::showOk() {
    Node& ok = ui().at(board_.okButton);
    ok.setVisible(true);
    ok.run(pulse(1.05f, 1));
    sound().playClickTool();
}

void KELVOZhenSuoBKView::onRun() {
    SlotPuzzleView::onRun();
    // Must follow the base method, which loads the layout.
    ui().at("bk/ewq_baoh").setOpacity(0);
}

void KELVOZhenSuoBKView::onSolved() {
    // The cubes and shabu fade out while ewq_baoh fades in, all within 1.25 seconds, and then OK
    // is offered.
    const auto wrapTo = [](int opacity) { return sequence(delay(0.5f), fadeTo(0.75f, opacity)); };
    for (Node* cube : slots()) cube->run(wrapTo(0));
    ui().at("bk/shabu").run(wrapTo(0));
    ui().at("bk/ewq_baoh").run(sequence(wrapTo(255), call([this] { showOk(); })));
}

void KELVOZhenSuoBKView::close(BaseView& owner) {
    // The function passed on holds the owner alone and needs nothing from this view, which is
    // being removed.
    removeSUINode(*this, ADD_UI_WHOLE, [&owner] { owner.callback(kIcePackReady); });
}

void KELVOZhenSuoPinView::close(BaseView& owner) {
    removeSUINode(*this, ADD_UI_WHOLE);
    owner.callback(kBonesSet);
}

}  // namespace game
