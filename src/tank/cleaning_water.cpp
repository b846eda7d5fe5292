// The steps of a cleaning that move water: the siphon drains the tank, and at the very end the tap fills it again.

#include "frame/layers.h"
#include "kit/effect_manager.h"
#include "kit/head_manager.h"
#include "kit/par_manager.h"
#include "services/sound_manager.h"
#include "tank/cleaning_reward_view.h"
#include "tank/cleaning_view.h"
#include "tank/decorations.h"
#include "tank/dirt_clock.h"

namespace game {
namespace {

constexpr const char* kDrainingSound = "Dunmarrow/xishui.mp3";
constexpr const char* kFillingSound = "Dunmarrow/pentou.mp3";
/// For the tank to empty, or to fill.
constexpr float kFlowSeconds = 3;

}  // namespace

void KELVOQingLiView::dropSiphon(const Touch& touch) {
    Node& siphon = part("sy/xishui");
    // The resting place has to be read before the siphon is moved to the drop point, from which it
    // glides back in 0.75 seconds.
    const Vec2 home = siphon.position();
    siphon.setPosition(siphon.toParent(copyPoint(touch)));
    siphon.setVisible(true);
    getDropingView()->setVisible(false);
    // Scaled to nothing, the tool in the bar does not reappear beside the siphon that is now at
    // work.
    getDropNode()->setScale(0);
    sound().playAddTool();

    const auto startDraining = [this, &siphon] {
        siphon.at("par").setVisible(true);
        sound().playLoopEffect(kDrainingSound);
        for (Node* water : waterLayers()) water->run(scaleTo(kFlowSeconds, 0));
    };
    const auto runDry = [&siphon] { siphon.at<ParticleSystem>("par").dieAway(); };
    const auto leave = [&siphon] {
        sound().stopLoopEffect(kDrainingSound);
        EffectManager::removeToolEffect(siphon);
    };
    // The times have to match kFlowSeconds: the bubbles begin to die away 2.4 seconds into the
    // draining, and 0.6 later, at 3.0, the water has shrunk to nothing and the sound stops. The
    // tweezers follow after another 0.5. Changing the constant alone would pull sound and water
    // apart.
    siphon.run(sequence(moveTo(0.75f, home), call(startDraining), after(2.4f, runDry), after(0.6f, leave),
                        after(0.5f, [this] { addTiShi(kTweezersStep); })));
}

void KELVOQingLiView::bringInTap() {
    constexpr Vec2 kSlide{kDesignSize.width, 0};
    Node& tap = part("sy/shuilongtou");
    tap.setVisible(true);
    // The tap starts one design width to the right, and the move by -kSlide brings it back exactly
    // to its place in the layout. The hint on the handle is added only once it has arrived.
    tap.setPosition(tap.position() + kSlide);
    tap.setOpacity(kBusy);
    tap.run(sequence(easeOut(moveBy(1, -kSlide), 5), call([&tap] {
                         tap.setOpacity(kUsable);
                         HeadManager::addClickHead(tap.at("fangshui"), HEAD_CENTER);
                     })));
}

void KELVOQingLiView::openTap(Node& handle) {
    Node& spout = part("sy/shuilongtou/shui_par");
    spout.setZOrder(-1);
    ParticleSystem& jet = ParManager::addNodeParticle("Dunmarrow/particle_ds.plist", spout);
    jet.setScale(0.8f);
    jet.setDuration(kFlowSeconds);
    jet.setRemovesItselfWhenFinished(true);

    HeadManager::removeClickHead();
    sound().playEffect("Dunmarrow/shuilongtou.mp3");
    // Busy from the first tap on, the handle cannot start a second filling while this one runs.
    handle.setOpacity(kBusy);
    // Half a second to turn, 3 seconds of flow and half a second to turn back, so finish() comes
    // after about 4 seconds.
    handle.run(sequence(rotateTo(0.5f, -90), call([] { sound().playLoopEffect(kFillingSound); }),
                        after(kFlowSeconds, [] { sound().stopLoopEffect(kFillingSound); }), rotateTo(0.5f, 0),
                        call([this] { finish(); })));

    for (Node* water : waterLayers()) {
        // The draining left these layers at scale 0 and addTiShi() hid them, so they are set up
        // anew and grow from the middle. The delay of 0.5 seconds is the time the handle needs to
        // turn.
        water->setAnchor({0.5f, 0.5f});
        water->setPosition({});
        water->setScale(0);
        water->setOpacity(255);
        water->setVisible(true);
        water->run(sequence(delay(0.5f), scaleTo(kFlowSeconds, 1)));
    }
}

void KELVOQingLiView::finish() {
    // The reward is added to the effect layer and not to this view, so it lies outside the tree of
    // the cleaning scene.
    EffectLayer::getInstance().addNew<KELVOQingLiJiangLiView>();
    gameData().setYuGangStateKELVO(0);
    TimeManager::getInstance().reset();
    ParManager::addTongGuanPar();
    for (const PieceKind& kind : kPieceKinds) kind.clear();
}

}  // namespace game
