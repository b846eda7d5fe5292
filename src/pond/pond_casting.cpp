// The play of KELVOYuTangView: a cast, and what comes of it.

#include <limits>

#include "frame/screen_manager.h"
#include "kit/par_manager.h"
#include "kit/pearls.h"
#include "pond/creatures.h"
#include "pond/pond_view.h"
#include "pond/startled_girl.h"
#include "services/data_manager.h"
#include "services/local_manager.h"
#include "services/random.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr float kCastSeconds = 0.75f;
constexpr float kReelSeconds = 2;
constexpr float kSwingSeconds = 1.5f;
constexpr const char* kHookedName = "shanggou_yu";

constexpr const char* kRestingFace = "ewq_changjing/chuan/ewq_tou3.png";
constexpr const char* kHappyFace = "ewq_changjing/chuan/ewq_tou4.png";
constexpr const char* kSighingFace = "ewq_changjing/chuan/ewq_tou1.png";

/// Answers the id of the running line's sound.
unsigned playCastSounds() {
    const unsigned runningLine = sound().playEffect("Dunmarrow/fangxian.mp3");
    sound().playEffect("Dunmarrow/zhuandongyugan.mp3");
    return runningLine;
}

// Puts a hooked twin in the creature's place. The quarter turn points the head upwards from either
// facing, so the creature's direction has to be read before it is removed.
void hangOnHook(Node& creature, Node& hook) {
    Yu& hooked = hook.add(twinOf(creature, kHooked));
    // playAnimWithYuTag finds the catch by this name after the reeling.
    hooked.setName(kHookedName);
    hooked.setPosition({});
    hooked.setRotation(headsRight(creature) ? -90 : 90);
    creature.removeFromParent();
}

// Keeps two parallel lists, where a species and its count share an index. With species {4, 9} and
// counts {1, 2}, another 9 gives counts {1, 3}, while a first 12 is appended to both and counted
// as 1. Both lists must be stored together, or the indexes drift apart.
void addToCollection(int species) {
    std::vector<int> caught = gameData().getYuKELVO();
    std::vector<int> counts = gameData().getYuCountKELVO();
    const auto index = static_cast<size_t>(std::ranges::find(caught, species) - caught.begin());
    if (index == caught.size()) {
        caught.push_back(species);
        counts.push_back(0);
    }
    // A count that has reached the most an int holds stays there.
    if (counts.at(index) < std::numeric_limits<int>::max()) ++counts.at(index);
    gameData().setYuKELVO(std::move(caught));
    gameData().setYuCountKELVO(std::move(counts));
}

}  // namespace

bool KELVOYuTangView::onTouchBegan(const Touch& touch) {
    // Reads and clears the flag in one step, so further taps are ignored until awaitNextCast sets
    // it again.
    if (!std::exchange(canFish_, false)) return false;
    Yu* creature = firstFishHit(fishIn(water()), touch.location);
    if (creature) {
        castAt(*creature);
    } else {
        castIntoWater(touch.location);
    }
    return creature != nullptr;
}

Action KELVOYuTangView::aimAt(Vec2 worldPoint) {
    const Vec2 reach = (worldPoint - line().worldPosition()) / ScreenManager::getScreenSmallScale();
    line().stopActions();
    line().setRotation(degrees(std::atan2(-reach.x, -reach.y)));
    // The hook is scaled by the inverse of the length, so a tap on the rod's very tip must leave some.
    return scaleTo(kCastSeconds, 1, std::max(reach.length(), 1.0f) / line().size().height);
}

void KELVOYuTangView::castAt(Yu& creature) {
    // Copied now, because the creature is replaced at the bite and later steps still need its tag.
    const int tag = creature.tag();
    if (!isHazard(tag)) {
        run(after(kCastSeconds, [] { sound().playEffect(numbered("Dunmarrow/yusheng", randomBelow(8) + 1, ".mp3")); }));
    }
    // Keeps the creature where the line is aimed, and cancels the removal at the end of its
    // crossing, so that it is still there for the bite.
    creature.stopActions();

    Action cast = aimAt(creature.worldPosition());
    const auto bite = [this, creature = Weak(creature), runningLine = playCastSounds()] {
        sound().stopEffect(runningLine);
        hangOnHook(*creature, hook());
    };
    const auto land = [this, tag] {
        line().setRotation(0);
        playAnimWithYuTag(tag);
    };
    // A fish takes 0.75 seconds to reach, 2 to reel in and 1.5 to swing before it is booked; a
    // hazard's last part takes 4.
    line().run(sequence(std::move(cast), call(bite), scaleTo(kReelSeconds, 1, kRestingLength), call(land),
                        after(getAnimTimeWithTag(tag), [this, tag] { book(tag); })));
}

void KELVOYuTangView::castIntoWater(Vec2 worldPoint) {
    // Startles the creatures as the cast begins, not when the hook lands.
    startleAround(water(), worldPoint);
    Action cast = aimAt(worldPoint);
    playCastSounds();
    line().run(sequence(std::move(cast),
                        spawn(emote(kSighingFace, "Dunmarrow/tanqi.mp3"), scaleTo(kReelSeconds, 1, kRestingLength)),
                        call([this] { awaitNextCast(); })));
}

float KELVOYuTangView::getAnimTimeWithTag(int tag) {
    // The 4 seconds match shakeOff, 3 of waiting and 1 of fading. If they differ, the next cast is
    // freed too early or too late.
    return isHazard(tag) ? 4 : kSwingSeconds;
}

void KELVOYuTangView::playAnimWithYuTag(int tag) {
    Node* hooked = hook().find(kHookedName);
    if (!hooked || tag < 1 || tag > kCrab) return;
    if (isHazard(tag)) {
        shakeOff(*hooked);
        playStartledGirl(*this, static_cast<Hazard>(tag));
    } else {
        swingIntoBucket(*hooked);
    }
}

void KELVOYuTangView::swingIntoBucket(Node& fish) {
    const auto splash = [this] { ParManager::addNodeParticle("Dunmarrow/particle_lr.plist", bucket()); };
    // The target is converted into the coordinates of the hook, the fish's parent. Half a turn
    // from the hanging position brings the head down.
    fish.run(sequence(spawn(jumpTo(kSwingSeconds, fish.toParent(bucket().worldPosition()), 150),
                            rotateTo(kSwingSeconds, headsRight(fish) ? 90 : 270), scaleBy(kSwingSeconds, 0.3f)),
                      playing("Dunmarrow/rushui.mp3"), call(splash), removeSelf()));
    // Runs beside the swing and must be shorter, since removeSelf ends it: the face is back at
    // rest after about 1 second of the 1.5.
    fish.run(emote(kHappyFace, "Dunmarrow/kaixinnv.mp3"));
}

void KELVOYuTangView::shakeOff(Node& hazard) {
    // A fade reaches the parts only if every node on the way passes it down.
    hazard.walk([](Node& node) { node.setTintsChildren(true); });
    // The twin made by putToFlight takes over the scale but not the opacity, so the hazard
    // reappears where it faded.
    hazard.run(sequence(delay(3), spawn(fadeOut(1), easeIn(moveBy(1, {0, -150}), 4)),
                        call([this, &hazard] { putToFlight(water(), hazard); })));
}

Action KELVOYuTangView::emote(const char* picture, const char* voice) {
    auto& face = ui().at<Sprite>("di/ren/lian");
    return sequence(after(0.5f, [&face, picture] { face.setPicture(picture); }), playing(voice),
                    after(0.5f, [&face] { face.setPicture(kRestingFace); }));
}

void KELVOYuTangView::book(int tag) {
    payPearls(*this, bucket().worldPosition(), KELVOYuManager::pearlsFor(tag));
    // Hazards are paid for as well but never enter the collection, which is updated before the
    // save.
    if (!isHazard(tag)) addToCollection(tag);
    saveGame();
    awaitNextCast();
}

void KELVOYuTangView::awaitNextCast() {
    line().run(lineSway());
    // Casts that hit and casts that miss both end here; a new path that didn't would leave the
    // pond deaf to taps.
    canFish_ = true;
}

void KELVOYuTangView::saveGame() {
    LocalManager::writeCaughtFish();
}

}  // namespace game
