/*
 * Sets up a pond and keeps it populated. onRun loads the scenery, rigs the rod and passes the
 * stored level to callback, which starts the game if there is such a pond. game_start then allows
 * casting, shows the level's scenery and starts the endless streams of fish and hazards. The
 * casting methods share the line, the hook and canFish_ with this setup.
 */
#include "pond/pond_view.h"

#include "frame/screen_manager.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "pond/creatures.h"
#include "pond/scenery.h"
#include "pond/startled_girl.h"
#include "services/data_manager.h"

namespace game {
namespace {

constexpr int kPondCount = 3;
constexpr float kSecondsBetweenFish = 3;
constexpr float kSecondsToNextHazardKind = 6;

}  // namespace

void KELVOYuTangView::onRun() {
    addBackground("ewq_csb/changjing_bj.csb");
    addUI("ewq_csb/changjing.csb");
    animatePond(ui().at("di"));
    rigRod();
    preloadStartledGirl(*this);
    run(after(0.25f, [this] { ParManager::addNodeParticle("Dunmarrow/particle_pp.plist", ui().at("di/ewq_shazi")); }));
    callback(gameData().getYuTangLevelKELVO());
}

void KELVOYuTangView::rigRod() {
    constexpr float kFollowSeconds = 0.02f;
    Node& reel = ui().at("di/ewq_yugan/ewq_yugan");
    line().setScaleY(kRestingLength);
    line().run(lineSway());
    // The line is lengthened by stretching it, which must not stretch what hangs from it.
    hook().run(forever(after(kFollowSeconds, [this] { hook().setScale(1, 1 / line().scaleY()); })));
    // The reel's angle follows the length, from 72 degrees at rest to 360 at scale 1.
    reel.run(forever(after(kFollowSeconds, [this, &reel] { reel.setRotation(360 * line().scaleY()); })));
}

Action KELVOYuTangView::lineSway() {
    return rock(-8, 0.75f);
}

void KELVOYuTangView::callback(int code) {
    if (code >= 1 && code <= kPondCount) game_start();
}

void KELVOYuTangView::game_start() {
    canFish_ = true;
    const int level = gameData().getYuTangLevelKELVO();
    for (int pond = 1; pond <= kPondCount; ++pond) {
        Node& scenery = ui().at(numbered("di/", pond));
        scenery.setVisible(scenery.tag() == level);
        if (scenery.isVisible()) swayScenery(scenery);
    }

    run(forever(after(kSecondsBetweenFish, [this, level] { sendAcross(water(), anySpeciesOf(level)); })));
    // The waits add up: puffer fish come from 6 seconds on, eels from 12 and crabs from 18.
    run(sequence(after(kSecondsToNextHazardKind, [this] { addHeTun(); }),
                 after(kSecondsToNextHazardKind, [this] { addDianMan(); }),
                 after(kSecondsToNextHazardKind, [this] { addPangXie(); })));
}

void KELVOYuTangView::startHazardStream(Hazard hazard) {
    // About as long as a crossing takes, so that there is one of each kind in sight however wide the window is.
    const float interval = 0.01f * visibleDesignSize().width;
    // The call precedes the delay, so a stream's first hazard appears at once.
    run(forever(call([this, hazard] { sendAcross(water(), hazard); }), delay(interval)));
}

}  // namespace game
