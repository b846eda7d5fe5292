/*
 * Fills the tank with the stored residents and lets the player net the sick ones, one at a time. A
 * caught fish is not carried itself: a twin with the same tag replaces it in the net, another
 * replaces that one in the bucket, and the tag then joins the treatment queue. The ready_ flag
 * shuts out touches during the entrance and each catch. Once the tank holds no more sick fish, a
 * panel appears that leads to the clinic.
 */
#include "pond/catching_view.h"

#include "frame/screen_manager.h"
#include "kit/children.h"
#include "kit/par_manager.h"
#include "pond/creatures.h"
#include "pond/patients.h"
#include "pond/scenery.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"
#include "tank/tank_life.h"

namespace game {
namespace {

// The length of the bucket's run in buzhuo_anim: 1 + 1 + 2.5 + 1 = 5.5 seconds, against 4.5 for
// the net. If those times change, this must follow, or touches come back at the wrong moment.
constexpr float kCatchSeconds = 5.5f;

/// From a fish's mouth, its origin, to about the middle of its body.
float mouthToMiddle(const Yu& fish) {
    return fish.facesLeft() ? 65 : -65;
}

/// Takes the fish away and puts its like in the middle of `holder`, without its swim and its particles.
Yu& handOver(Yu& fish, Node& holder, int zOrder) {
    Yu& twin = holder.add(KELVOYuManager::createYuByTag(fish.tag()), zOrder);
    twin.fallSick();
    twin.setScaleX(fish.scaleX());
    // A fish that faces left has its middle 65 to the right of its mouth, so the twin goes to x =
    // -65 and its middle lands on the holder's origin.
    twin.setPosition({-mouthToMiddle(fish), 0});
    // All that is needed from the old fish is read before this line; afterwards callers must go on
    // with the twin.
    fish.removeFromParent();
    return twin;
}

void scoop(Yu& fish, Node& net) {
    sound().playEffect("Dunmarrow/yuwanglaoyu.mp3");
    Node& mesh = net.at("yu");
    mesh.setZOrder(-1);
    handOver(fish, mesh, -1);
}

void tipOut(const Node& net, Node& bucket) {
    constexpr float kFall = 150;
    sound().playEffect("Dunmarrow/rushui_shuihua.mp3");
    ParManager::addNodeParticle("Dunmarrow/particle_lr.plist", bucket.at("gang2"));
    // This relies on scoop having run, as the fish looked up here is the twin it put into the
    // mesh.
    Yu& fish = handOver(net.at<Yu>("yu/bingyu"), bucket.at("yu"), 0);
    // The fish starts 150 above its place and drops back to y = 0, where handOver had put it.
    fish.setY(kFall);
    fish.run(easeBackOut(moveBy(0.5f, {0, -kFall})));
    kTreatmentQueue.append(fish.tag());
}

}  // namespace

void KELVODaLaoView::onRun() {
    addTank("ewq_csb/dalao.csb");
    for (const Resident resident : storedResidents()) addZhuangShiYuWithBingKELVO(resident.species, resident.sick);
    hideChildren(ui().at("sy"));
    run(after(kEntranceSeconds, [this] { pointOutSickFish(); }));
}

std::vector<Yu*> KELVODaLaoView::sickFish() const {
    std::vector<Yu*> fish = fishIn(ui().at("gang/yu"));
    std::erase_if(fish, [](const Yu* one) { return !one->isSick(); });
    return fish;
}

void KELVODaLaoView::pointOutSickFish() {
    ready_ = true;
    const std::vector<Yu*> sick = sickFish();
    if (sick.empty()) ParManager::addTongGuanPar();
    for (Yu* fish : sick) ParManager::addNodeParticle("particle_tishi.plist", *fish);
}

bool KELVODaLaoView::onTouchBegan(const Touch& touch) {
    if (!ready_) return false;
    // The panel exists only after the last catch, hence find.
    if (getIsClickNode(find("step/step"), touch.location)) {
        ScreenManager::getInstance().changeScene(SCENE_ZHENSUO, true);
        clearEvent(true);
        return true;
    }
    if (Yu* fish = firstFishHit(sickFish(), touch.location)) {
        // There is one net and one bucket, so no other fish may be picked until endCatch.
        ready_ = false;
        run(after(buzhuo_anim(*fish), [this] { endCatch(); }));
    }
    return false;
}

float KELVODaLaoView::buzhuo_anim(Yu& fish) {
    const Size visible = visibleDesignSize();
    Node& net = ui().at("sy/wang");
    Node& bucket = ui().at("sy/gang");

    const auto slide = [](float dx) { return sequence(playing("Dunmarrow/yugangjinru.mp3"), moveBy(1, {dx, 0})); };
    bucket.setVisible(true);
    // The bucket waits one screen width to the left and slides in by the same width, so it ends at
    // the net's x. That x must be read before the net is moved to the fish below.
    bucket.setX(net.x() - visible.width);
    bucket.run(sequence(delay(1), slide(visible.width), delay(2.5f), slide(-visible.width)));

    const Vec2 target = net.toParent(fish.worldPosition());
    net.setVisible(true);
    net.setPosition({target.x + mouthToMiddle(fish), net.y() + visible.height});
    // The net scoops after 1 second and tips out after 3, while the bucket stands still from 2 to
    // 4.5. Changing one sequence means checking the other.
    net.run(sequence(moveTo(1, target), call([fish = Weak(fish), &net] { scoop(*fish, net); }),  //
                     moveTo(0.75f, {0, 300}), delay(0.25f), easeIn(moveTo(1, {0, 150}), 4),
                     call([&net, &bucket] { tipOut(net, bucket); }),  //
                     delay(0.5f), moveBy(1, {0, visible.height})));
    return kCatchSeconds;
}

void KELVODaLaoView::endCatch() {
    ready_ = true;
    // Fish already caught do not count, because sickFish looks only in the tank.
    if (!sickFish().empty()) return;
    ParManager::addTongGuanPar();
    addGrayLayer();
    Node& panel = add(ReaderManager::getNodeFromStudio("ewq_csb/dalao_step.csb", ALIGN_CENTER, SCALE_SMALL));
    panel.setName("step");
    // The panel is a child of the view and its marker a child of the layout, so the place goes
    // through world coordinates.
    panel.setPosition(toLocal(ui().at("step_pos").worldPosition()));
    offerNextStep(panel, windowSize().height);
}

}  // namespace game
