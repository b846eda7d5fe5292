/*
 * Plays the opening screen up to the change to the map. Control passes along a chain of waits:
 * onRun calls addAnimate after one second, which switches updates on two seconds later; update
 * then fills the name like a loading bar, with particles following its edge, and at 100 percent
 * brings in the start button. A tap on that button locks touches, plays its effect and changes the
 * scene.
 */
#include "meta/title_view.h"

#include "engine/ui/loading_bar.h"
#include "frame/more_games_view.h"
#include "frame/screen_manager.h"
#include "kit/companion_fish.h"
#include "kit/effect_manager.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "meta/corner_views.h"
#include "services/language_views.h"
#include "services/local_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr const char* kLayout = "ewq_csb/kaichang.csb";

}  // namespace

void HomeView::onRun() {
    addBackground("ewq_csb/kaichang_bj.csb");
    addUI(kLayout);
    addCornerButtons();
    ParManager::addParticle("particle_ditu.plist", windowSize().center());
    run(after(1, [this] {
        ui().run(ReaderManager::getActionFromStudio(kLayout, true));
        addAnimate();
    }));

    Node& start = ui().at("kaishi");
    start.setVisible(false);
    // The two moves cancel out, 66 up and 66 down, so the button does not drift from its place
    // however long it bobs.
    start.run(forever(easeOut(moveBy(0.5f, {0, 66}), 3), moveBy(1.5f, {0, -66})));
    start.at("chushou").setZOrder(-1);
    start.at("chushou").run(tentacleStroke());
    // The bar must start empty, because update counts on from whatever percent it finds.
    ui().at<LoadingBar>("biaoti").setPercent(0);
    ui().at("ren").run(pulse(1.01f, 1));
    startCompanionFish(ui().at("yugang"));

    LocalManager::readPlayer();
}

void HomeView::addCornerButtons() {
    const float inset = director().safeArea().left;
    addNew<RateUsView>().setPosition({12 + inset, 10});
    addNew<MoreGamesView>().setPosition({-12, 10});
    addNew<YinSiZhengCeHengPingView>().setPosition({-12, 10});
    addNew<LanguagePaoPaoView>().setPosition(Vec2{inset, 0} + Vec2{75, 190} * ScreenManager::getScreenSmallScale());
}

void HomeView::addAnimate() {
    // The pen is made before updates start, since update looks it up by name in every call. Its
    // particles are added in the same callback that switches updates on, so they are there for the
    // last step.
    Node& pen = ui().addNew<Node>();
    pen.setName("node_par");
    pen.setPosition(ui().at("biaoti").position());
    run(after(2, [this, &pen] {
        setUpdating(true);
        sound().playEffect("Dunmarrow/biaoti.mp3");
        ParManager::addNodeParticle("particle/kaichang/particle_bt.plist", pen).setName("par");
    }));
}

void HomeView::update(float) {
    auto& name = ui().at<LoadingBar>("biaoti");
    // The step ignores the time passed, so the bar takes 100 updates to fill: about 1.7 seconds at
    // 60 updates a second.
    name.setPercent(name.percent() + 1);

    const float written = name.percent() / 100;
    Node& pen = ui().at("node_par");
    pen.setRotation(name.rotation());
    // Puts the pen at the edge of the filled part. At 40 percent, an unrotated bar 500 wide has it
    // 200 to the right; for a rotated bar the same share is taken of the height, downwards.
    pen.setPosition(name.position() +
                    (name.rotation() == 0 ? name.size().at(written, 0) : name.size().at(0, -written)));
    if (name.percent() < 100) return;

    // Updates stop first, as the steps below are meant to run once.
    setUpdating(false);
    offerStart();
    pen.at<ParticleSystem>("par").dieAway();
    ParManager::addNodeParticle("particle/kaichang/particle_timu.plist", name);
}

void HomeView::offerStart() {
    Node& start = ui().at("kaishi");
    // The opacity doubles as a lock: onTouchBegan takes no tap until it equals kUsable. It is set
    // to 0 before the button is shown, so that the button does not flash up ahead of its fade.
    start.setOpacity(0);
    start.run(sequence(delay(0.7f), show(), fadeIn(0.5f)));
    start.run(forever(scaleTo(0.75f, 1), scaleTo(0.75f, 1.04f)));
    sound().playEffect("Dunmarrow/anniutanru.mp3");
    sound().playEffect("chuxian.mp3");
}

bool HomeView::onTouchBegan(const Touch& touch) {
    Node& start = ui().at("kaishi");
    setClickNode(start.opacity() == kUsable ? firstHit({&start}, touch.location) : nullptr);
    return getClickNode() != nullptr;
}

void HomeView::onStart() {
    // Locking touches at once keeps a second tap from starting the change of scene again during
    // the 1.25 seconds of the effect.
    clearEvent(true);
    sound().playEffect("Dunmarrow/kaishi.mp3");
    ParManager::addParticle("particle/kaichang/particle_kaishi.plist", ui().at("kaishi"));
    EffectManager::playToFlatToInit(ui().at("kaishi"), 1, 1);
    run(after(1.25f, [] { ScreenManager::getInstance().changeScene(SCENE_MAP, true); }));
}

}  // namespace game
