/*
 * Supplies the looping motions of scenery in the pond and the clinic, and the entrance of the
 * button to the next scene. The loops bring a piece back to where they began, so that no error
 * builds up over many rounds. Waits and beats are drawn when a motion is built, which sets similar
 * pieces out of step with each other.
 */
#include "pond/scenery.h"

#include "kit/motions.h"
#include "services/random.h"
#include "services/sound_manager.h"

namespace game {
namespace {

/// `least` seconds and some tenths more.
float secondsFrom(float least, int tenths) {
    return least + 0.1f * randomFloatBelow(tenths);
}

Tween gently(Tween motion) {
    return easeInOut(std::move(motion), 4);
}

Action stoneRocking() {
    // Waits between 5 and 13 seconds, the same in every round of one stone.
    return forever(delay(secondsFrom(5, 80)), gently(rotateBy(1, -10)), easeIn(rotateBy(1, 10), 4));
}

Action coralBreathing() {
    constexpr float kSwell = 1.05f;
    // Scaling is relative, so the reciprocal restores the size exactly where 0.95 would slowly
    // shrink it.
    return forever(delay(secondsFrom(4, 50)), gently(scaleBy(1, kSwell)), gently(scaleBy(1, 1 / kSwell)));
}

Action weedSwaying() {
    const float beat = secondsFrom(1, 10);
    // The turns of -5, 10 and -5 degrees cancel out. The middle one has twice the angle and twice
    // the time, hence the same speed.
    return forever(gently(rotateBy(beat, -5)), gently(rotateBy(2 * beat, 10)), gently(rotateBy(beat, -5)));
}

/// From where it is to `x`, and again from the start.
void drift(Node& school, float x, float seconds) {
    school.run(forever(place(school.position()), moveTo(seconds, {x, school.y()})));
}

/// A cloud's tag is half the seconds that it has left to the edge, which keeps the clouds apart.
void blowAcross(Node& cloud) {
    const Vec2 left{-300, cloud.y()};
    const Vec2 right{1324, cloud.y()};
    // The first leg starts from the cloud's place in the layout: tag 3 takes 6 seconds. After that
    // it crosses from right to left every 18 seconds.
    cloud.run(sequence(moveTo(2 * static_cast<float>(cloud.tag()), left), forever(place(right), moveTo(18, left))));
}

}  // namespace

void swayScenery(const Node& bed) {
    for (Node* piece : bed.children()) {
        if (piece->name() == "shi") piece->run(stoneRocking());
        if (piece->name() == "shanhu") piece->run(coralBreathing());
        if (piece->name() == "cao") piece->run(weedSwaying());
    }
}

void animatePond(const Node& ground) {
    Node& firstSchool = ground.at("ewq_yuqun1");
    Node& secondSchool = ground.at("ewq_yuqun2");
    drift(firstSchool, secondSchool.x(), 16);
    drift(secondSchool, firstSchool.x(), 20);

    constexpr int kFaint = 100;
    ground.at("ewq_shui2").run(forever(fadeTo(1, kFaint), fadeIn(1)));
    // Starts faint while the other layer starts by fading, so the two shimmer in opposite phase.
    ground.at("ewq_shui222").setOpacity(kFaint);
    ground.at("ewq_shui222").run(forever(fadeIn(1), fadeTo(1, kFaint)));

    for (Node* cloud : ground.at("yun").children()) blowAcross(*cloud);

    const auto thereAndBack = [](Vec2 offset) { return sequence(moveBy(0.75f, offset), moveBy(0.75f, -offset)); };
    ground.at("ewq_chuan1").run(forever(thereAndBack({5, 2}), thereAndBack({-5, 2})));
}

void offerNextStep(Node& button, float rise) {
    button.setVisible(true);
    // Lowered first and then raised by the same amount, so the button ends exactly where the
    // layout has it.
    button.setY(button.y() - rise);
    button.run(sequence(moveBy(0.75f, {0, rise}), pulse(1.05f, 0.75f)));
    sound().playAddTool();
}

}  // namespace game
