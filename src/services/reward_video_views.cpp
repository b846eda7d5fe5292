/*
 * Builds the lock badge, the spinner shown around a video and the notice that none is ready. Both
 * full views lay a gray layer first, under their own picture or layout.
 */
#include "services/reward_video_views.h"

#include "frame/screen_manager.h"
#include "kit/motions.h"

namespace game {

void RewardVideoLockView::addLockPng() {
    setName("lock_rewardvideo");
    addNew<Sprite>("lock_ad.png");
}

void RewardVideoLoadingView::onRun() {
    addGrayLayer();
    add(coveringWindow("rewardvideo/video_loading.png", kPortraitDesignSize)).run(spin(1));
}

void RewardVideoFailView::onRun() {
    addGrayLayer();
    addUI("rewardvideo/videofail.csb");
}

bool RewardVideoFailView::onTouchBegan(const Touch& touch) {
    // A touch beside the button is claimed too, but leaves no click node, so its end does not
    // close the notice.
    setClickNode(firstHit({&ui().at("ok")}, touch.location));
    return true;
}

void RewardVideoFailView::onTouchEnded(const Touch&) {
    if (getClickNode()) removeFromParent();
}

}  // namespace game
