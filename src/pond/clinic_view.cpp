/*
 * Runs the clinic as a loop over the stored kTreatmentQueue, whose front is the fish in treatment.
 * addYu rolls the sicknesses, fits the tool tray to them and brings the fish in. Once sickFlags_
 * is clear again, dischargeIfCured takes the fish off the queue, pays for it and schedules addYu
 * anew, until the queue runs out. Pop-up puzzles report back through callback.
 */
#include "pond/clinic_view.h"

#include "engine/scene/layout.h"
#include "engine/ui/label.h"
#include "frame/screen_manager.h"
#include "kit/children.h"
#include "kit/par_manager.h"
#include "kit/pearls.h"
#include "pond/clinic_tray.h"
#include "pond/scenery.h"
#include "services/reader_manager.h"
#include "tank/fish.h"

namespace game {

void KELVOZhenSuoView::onRun() {
    addBackground("ewq_csb/zhensuo_bj.csb");
    addUI("ewq_csb/zhensuo.csb");
    add(ReaderManager::getNodeFromStudio("ewq_csb/zhensuo_fj.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X));
    toolTray_ = addNew<KELVOZhenSuoUIView>();
    toolTray_->setVisible(false);
    init_changjing();
    add(preloading({"ewq_csb/zhensuo_bk.csb", "ewq_csb/zhensuo_pin.csb"}));

    // Read once on entry, as the queue shrinks with each cure and the counter needs the number it
    // began with.
    totalPatients_ = kTreatmentQueue.get().size();
    ui().at<Label>("count_node/total").setText(std::to_string(totalPatients_));
    if (totalPatients_ > 0) {
        run(after(1.2f, [this] { addYu(0); }));
    } else {
        ParManager::addTongGuanPar();
        offerNextStep(ui().at("ui1"), visibleDesignSize().height);
    }
}

void KELVOZhenSuoView::init_changjing() {
    scanner().setVisible(false);
    // The panel lies lowest, bg above it and the light above both, all three behind any part whose
    // order is zero.
    scanner().at("panel").setZOrder(-3);
    scanner().at("bg").setZOrder(-2);
    scanner().at("ewq_sm_guang").setZOrder(-1);
    ui().at("ui1").setVisible(false);
    hideChildren(ui().at("bing"));
    swayScenery(ui().at("di"));
}

void KELVOZhenSuoView::addYu(int emptySize) {
    const std::vector<int> queue = kTreatmentQueue.get();
    // Shows the fish already cured: 3 on entry and 2 still queued give 1.
    ui().at<Label>("count_node/num").setText(std::to_string(totalPatients_ - queue.size()));
    // The check for an empty queue stands beside the one for emptySize because queue.front() below
    // needs an element.
    if (std::ssize(queue) == emptySize || queue.empty()) {
        ParManager::addTongGuanPar();
        toolTray_->setUIVisible(false);
        return;
    }

    // Rolled before the tray and the fish are made, since both are built from these flags and must
    // agree.
    sickFlags_ = rollSicknesses();
    inTreatment_ = true;
    toolTray_->layOutFor(sickFlags_);
    toolTray_->setUIVisible(true);

    const float width = visibleDesignSize().width;
    Node& fish = ui().at("yu").add(createPatient(queue.front(), sickFlags_));
    // With a window 1000 wide and a fish 400 wide it starts at x 800 and stops at -200.
    fish.setPosition({width - fish.at("yu").size().width / 2, 0});
    // A quick child has picked a tool by now, and its guide hand points at where the sign was then.
    fish.run(sequence(easeOut(moveBy(1.5f, {-width, 0}), 5), call([this] { toolTray_->renewGuideHand(); })));
}

void KELVOZhenSuoView::dischargeIfCured() {
    // The flags stay clear until the next addYu, so without inTreatment_ a second call in between
    // would take another fish off the queue.
    if (!inTreatment_ || sickFlags_ != Sicknesses{}) return;
    inTreatment_ = false;
    toolTray_->setUIVisible(false);
    std::vector<int> queue = kTreatmentQueue.get();
    if (!queue.empty()) queue.erase(queue.begin());
    kTreatmentQueue.set(std::move(queue));

    const auto payAndLeave = [this] {
        payPearls(*this, patient()->worldPosition(), KELVOYuManager::pearlsFor(patient()->tag()));
        patient()->run(moveBy(1, {-visibleDesignSize().width, 0}));
    };
    // Payment comes after 2 seconds, the removal after 3 and the next call after 4. The old fish
    // must go first, as patient() looks its fish up by name.
    run(sequence(after(2, payAndLeave), after(1, [this] { ui().at("yu").removeChildren(); }),
                 after(1, [this] { addYu(0); })));
}

bool KELVOZhenSuoView::onTouchBegan(const Touch& touch) {
    if (getIsClickNode(ui().find("ui1"), touch.location)) {
        ScreenManager::getInstance().changeScene(SCENE_DALAO, true);
        clearEvent(true);
        return true;
    }
    if (getIsClickNode(scanner().find("bg"), touch.location)) {
        openBonePuzzle();
    } else if (Node* bandAid = find("chuangketie"); patient() && getIsClickNode(bandAid, touch.location)) {
        if (bandAid->opacity() == kUsable) peelBandAid(*bandAid);
    }
    return false;
}

void KELVOZhenSuoView::callback(int code) {
    if (code == kIcePackReady) {
        clearEvent(false);
        toolTray_->offerIcePack();
    } else if (code == kBonesSet) {
        endScan();
    }
}

}  // namespace game
