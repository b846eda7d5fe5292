// The X-ray of KELVOZhenSuoView. The clinic takes no touches while the scanner moves or the bone puzzle is open.

#include "frame/screen_manager.h"
#include "kit/head_manager.h"
#include "pond/clinic_tray.h"
#include "pond/clinic_view.h"
#include "pond/slot_puzzles.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr Vec2 kScannerPlace{512, 345};
constexpr Vec2 kLightTop{377.06f, 271.36f};
constexpr Vec2 kLightBottom{377.06f, 35};
constexpr int kBrokenBoneCount = 6;
constexpr const char* kFirstBrokenBone = "panel/yu/ewq_yugu1";

void showSkeleton(const Node& scanner, bool healed) {
    scanner.at("panel/yu/ewq_uyu").setVisible(healed);
    // The healed skeleton and the six broken bones exclude each other, so both are switched
    // together.
    for (int n = 1; n <= kBrokenBoneCount; ++n) scanner.at(numbered("panel/yu/ewq_yugu", n)).setVisible(!healed);
}

Action lightSweep() {
    static constexpr const char* kHum = "Dunmarrow/saomiao.mp3";
    // The hum is a loop and would go on after the 3 seconds of the sweep if it were not stopped by
    // the same name.
    return sequence(call([] { sound().playLoopEffect(kHum); }), moveTo(1.5f, kLightBottom), moveTo(1.5f, kLightTop),
                    call([] { sound().stopLoopEffect(kHum); }));
}

}  // namespace

void KELVOZhenSuoView::startScan() {
    constexpr float kRevealSeconds = 0.75f;
    clearEvent(true);
    Node& skeleton = scanner().at("panel/yu");
    skeleton.setVisible(true);
    // Visible but fully transparent, so that the fade in scan can bring it out.
    skeleton.setOpacity(0);

    const auto scan = [this, &skeleton] {
        scanner().at("ewq_sm_guang").run(lightSweep());
        skeleton.run(fadeIn(kRevealSeconds));
    };
    const auto invite = [this] {
        clearEvent(false);
        HeadManager::addClickHead(scanner().at(kFirstBrokenBone), HEAD_AT_NODE);
    };
    const Vec2 across{visibleDesignSize().width, 0};
    scanner().setVisible(true);
    scanner().setPosition(kScannerPlace - across);
    // The scanner starts one design width to the left and moves back by the same width to its
    // place. Touches return at 1.5 + 0.75 = 2.25 seconds, when the bones are fully shown, though
    // the light sweeps on until 4.5.
    scanner().run(sequence(easeOut(moveBy(1.5f, across), 5), call(scan), after(kRevealSeconds, invite)));
}

void KELVOZhenSuoView::openBonePuzzle() {
    HeadManager::removeClickHead();
    // The lock set here holds until cure in endScan lifts it.
    clearEvent(true);
    // The bone stays hidden until endScan resets the skeleton.
    scanner().at(kFirstBrokenBone).run(sequence(delay(0.5f), hide()));
    addSUINode(create<KELVOZhenSuoPinView>(), ADD_UI_WHOLE);
}

void KELVOZhenSuoView::endScan() {
    const auto cure = [this] {
        clearEvent(false);
        toolTray_->setUIVisible(true);
        // The flag must be cleared before the check that follows, or the patient would still count
        // as having broken bones.
        sickFlags_[SICK_BONES] = false;
        toolTray_->jieshu_panduan();
    };
    const auto resetForNextPatient = [](Node& scanner) {
        scanner.setOpacity(255);
        showSkeleton(scanner, false);
    };
    showSkeleton(scanner(), true);
    // The reset waits until the scanner is hidden, so the broken bones do not flash up again. It
    // also restores the opacity that the fade took to 0; startScan does not do so, and the next
    // scan would show nothing.
    scanner().run(sequence(delay(0.5f), fadeOut(0.5f), call(cure), hide(), callWithNode(resetForNextPatient)));
}

}  // namespace game
