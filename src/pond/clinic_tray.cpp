/*
 * Runs the tray of tools: it lays them out for the patient's sicknesses, slides in and out, and
 * decides what a touched tool does. Some tools are dragged as a copy until their tip meets the
 * matching sign, and then the clinic treats the patient; the others open the ice pop-up or start
 * the scan. A treatment switches the tools off until enableTools is called, while a pop-up or a
 * scan locks touches through clearEvent.
 */
#include "pond/clinic_tray.h"

#include "kit/effect_manager.h"
#include "kit/head_manager.h"
#include "pond/clinic_view.h"
#include "pond/slot_puzzles.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr Vec2 kShownPlace{512, 70};
constexpr Vec2 kHiddenPlace{512, -200};
constexpr float kSlideSeconds = 0.75f;
constexpr int kSlidingOut = 1;

}  // namespace

void KELVOZhenSuoUIView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/zhensuo_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    init_tool();
}

KELVOZhenSuoView& KELVOZhenSuoUIView::clinic() const {
    // The cast is to a reference, so it throws std::bad_cast if the tray is put under a parent of
    // another type.
    return dynamic_cast<KELVOZhenSuoView&>(*parent());
}

void KELVOZhenSuoUIView::init_tool() {
    ui().at("bg/bingdai").setVisible(false);
    ui().at("bg/bingkuai").setVisible(true);
}

void KELVOZhenSuoUIView::layOutFor(const Sicknesses& sicknesses) {
    for (const ClinicTool& tool : clinicTools()) {
        // A tool used on the last patient was left at opacity 0 by onTouchMoved, so it has to be
        // restored.
        nodeOf(tool).setOpacity(kUsable);
        nodeOf(tool).setVisible(sicknesses[tool.sickness]);
    }
    // The loop goes by sickness alone, so the choice between ice cubes and pack is made after it.
    if (sicknesses[SICK_SWELLING]) init_tool();
    enableTools();
}

void KELVOZhenSuoUIView::offerIcePack() {
    clearEvent(false);
    setUIVisible(true);
    ui().at("bg/bingdai").setVisible(true);
    ui().at("bg/bingdai").setOpacity(kUsable);
    ui().at("bg/bingkuai").setVisible(false);
    ui().at("bg/bingkuai").setOpacity(0);
}

void KELVOZhenSuoUIView::setUIVisible(bool show) {
    Node& tray = ui().at("bg");
    // A tray that is sliding out is still visible, so the tag tells it from one that stays. A call
    // to show it then passes this check and turns it back, while a repeated call for the same
    // direction returns.
    if (show == (isVisible() && !tray.hasAction(kSlidingOut))) return;
    // This also drops the callback of a slide out, which would otherwise hide a tray that has just
    // been called back.
    tray.stopActions();
    sound().playAddTool();
    if (show) {
        setVisible(true);
        // Unlocking only on arrival would undo the lock of an ice pop-up that was opened on the way.
        clearEvent(false);
        tray.setPosition(kHiddenPlace);
        tray.run(easeOut(moveTo(kSlideSeconds, kShownPlace), 4));
    } else {
        // The tray is hidden only on arrival, or the slide would not be seen. The lock that pick
        // set before a scan ends there too.
        tray.run(tagged(kSlidingOut, sequence(easeIn(moveTo(kSlideSeconds, kHiddenPlace), 4), call([this] {
                                                  setVisible(false);
                                                  clearEvent(false);
                                              }))));
    }
}

bool KELVOZhenSuoUIView::onTouchBegan(const Touch& touch) {
    if (!toolsEnabled_ || !clinic().patient()) return false;
    for (const ClinicTool& tool : clinicTools()) {
        if (getIsClickNode(&nodeOf(tool), touch.location)) return pick(tool, touch);
    }
    return false;
}

bool KELVOZhenSuoUIView::pick(const ClinicTool& tool, const Touch& touch) {
    // The tool shakes to show that it is of no use here, and the touch is not claimed, so no drag
    // begins.
    if (!clinic().patientHas(tool.sickness)) {
        EffectManager::shakeNode(nodeOf(tool));
        return false;
    }
    if (tool.use == ToolUse::Apply || tool.use == ToolUse::Stick) {
        dragged_ = &tool;
        setDropNode(&nodeOf(tool));
        onDropBegin(touch, {.image = tool.picture, .scale = 1.2f});
        // The drag must have begun by now, because renewGuideHand shows no hand without a copy in
        // hand.
        renewGuideHand();
        return true;
    }

    // Hands are drawn over everything, so one left from a drag that missed would hover over what opens now.
    HeadManager::removeGuideHead();
    HeadManager::removeClickHead();
    // Keeps a second tool from being picked while the pop-up or the scan starts.
    clearEvent(true);
    if (tool.use == ToolUse::OpenIceBowl) {
        clinic().addSUINode(create<KELVOZhenSuoBKView>(), ADD_UI_WHOLE);
        return false;
    }
    setUIVisible(false);
    clinic().startScan();
    return true;
}

void KELVOZhenSuoUIView::renewGuideHand() const {
    HeadManager::removeGuideHead();
    if (!heldCopy()) return;
    // Reading dragged_ is fine after the check above, since pick sets it before a copy is made.
    const Node& sign = *signOf(*clinic().patient(), dragged_->sickness);
    if (dragged_->handAngle == 0) {
        HeadManager::addGuideHead(sign, HEAD_ABOVE);
    } else {
        HeadManager::addGuideHeadWithRotate(sign, dragged_->handAngle);
    }
}

void KELVOZhenSuoUIView::onTouchMoved(const Touch& touch) {
    Sprite* copy = heldCopy();
    if (!copy) return;
    // The tool's tip has to meet the sign, not the finger, which may be some way off.
    const Vec2 tip = copyPoint(touch, dragged_->tip);
    if (getIsClickNode(signOf(*clinic().patient(), dragged_->sickness), tip)) {
        // From here no other tool can be picked until the treatment is over. The tool in the tray
        // is made transparent, not invisible, and layOutFor brings it back for the next patient.
        toolsEnabled_ = false;
        HeadManager::removeGuideHead();
        copy->setVisible(false);
        nodeOf(*dragged_).setOpacity(0);
        clinic().treat(*dragged_, tip);
    }
    onDropMove(touch);
}

void KELVOZhenSuoUIView::onTouchEnded(const Touch& touch) {
    // A claimed touch need not be a drag, as pick also claims the one that starts the scan.
    if (!getDropNode()) return;
    jieshu_panduan();
    onDropEnd(touch);
}

void KELVOZhenSuoUIView::jieshu_panduan() {
    clinic().dischargeIfCured();
}

}  // namespace game
