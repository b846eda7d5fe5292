/*
 * Makes the actions that change a node's position, scale, rotation, opacity or picture over time,
 * and the easings that bend their pace. A tween works in two stages: at each start its Begin reads
 * the node and returns an Apply, which then sets the node for a given progress. Start values are
 * therefore those of the moment the action starts, not of the moment it was made. Easing changes
 * only the progress that Apply receives before the end.
 */
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// A duration such as 0.3f is a hair over 18 frames; it should not need a 19th.
constexpr double kTimeTolerance = 1e-4;

Tween beginning(float seconds, TweenAction::Begin begin) {
    return std::make_unique<TweenAction>(seconds, std::move(begin));
}

/// Leads a node along `path`, shifted by however far something else has moved it meanwhile.
TweenAction::Apply following(const Node& node, std::function<Vec2(float)> path) {
    return [path = std::move(path), last = node.position(), drift = Vec2{}](Node& moved, float t) mutable {
        // Whatever moved the node since the last call is added to the drift. If this path put it
        // at x 40 and another action moved it to 45, the drift is 5, and a path point of 50
        // becomes 55. A `moveTo` therefore ends at its target plus the drift.
        drift += moved.position() - last;
        last = path(t) + drift;
        moved.setPosition(last);
    };
}

TweenAction::Apply moving(const Node& node, Vec2 target) {
    return following(node, [from = node.position(), target](float t) { return lerp(from, target, t); });
}

// Sets the scale outright, with no drift as in `following`: of two scalings on one node, the one
// applied last wins.
TweenAction::Apply scaling(const Node& node, Vec2 target) {
    return [from = Vec2{node.scaleX(), node.scaleY()}, target](Node& scaled, float t) {
        const Vec2 scale = lerp(from, target, t);
        scaled.setScale(scale.x, scale.y);
    };
}

TweenAction::Apply turning(float from, float to) {
    return [from, to](Node& node, float t) { node.setRotation(std::lerp(from, to, t)); };
}

Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // The clamp keeps an easing that overshoots from leaving the list of points.
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const int index = static_cast<int>(along);
    // Past either end the end point stands in for the missing neighbour. At progress 1 the index
    // is the last point and t is 0, which gives exactly that point.
    const auto point = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };

    const float t = along - static_cast<float>(index);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At tension 0 the slope is half the way between the two neighbours; at 1 it is zero, and the
    // path becomes straight lines.
    const Vec2 leaving = (point(1) - point(-1)) * ((1 - tension) / 2);
    const Vec2 arriving = (point(2) - point(0)) * ((1 - tension) / 2);
    return point(0) * (2 * t3 - 3 * t2 + 1) + leaving * (t3 - 2 * t2 + t) + point(1) * (3 * t2 - 2 * t3) +
           arriving * (t3 - t2);
}

Tween eased(Tween action, std::function<float(float)> easing) {
    // A tween holds one easing, so easing it twice keeps only the outer one.
    action->setEasing(std::move(easing));
    return action;
}

}  // namespace

void TweenAction::start(Node& node) {
    elapsed_ = 0;
    apply_ = begin_(node);
}

std::optional<double> TweenAction::advance(const ActionTarget& target, double seconds) {
    elapsed_ += seconds;
    // A duration of zero or less ends at once, before the division below.
    if (duration_ <= 0 || elapsed_ >= duration_ - kTimeTolerance) {
        // The end skips the easing, since not every curve reaches 1: `exponentialOut` stops at
        // about 0.999.
        apply_(target.node, 1);
        // Because of the tolerance this can be slightly negative. The next step then starts a hair
        // before zero, which is why the progress below is held at 0 or more.
        return elapsed_ - std::max(duration_, 0.0);
    }
    const auto t = static_cast<float>(std::max(elapsed_, 0.0) / duration_);
    apply_(target.node, easing_ ? easing_(t) : t);
    return std::nullopt;
}

Tween tween(float seconds, TweenAction::Apply apply) {
    // Each start gets a fresh copy, so state kept inside a mutable function begins anew with every
    // repeat.
    return beginning(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Tween moveTo(float seconds, Vec2 target) {
    return beginning(seconds, [target](Node& node) { return moving(node, target); });
}

Tween moveBy(float seconds, Vec2 offset) {
    return beginning(seconds, [offset](Node& node) { return moving(node, node.position() + offset); });
}

Tween jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return beginning(seconds, [=](Node& node) {
        return following(node, [=, from = node.position()](float t) {
            const float ofJump = std::fmod(t * static_cast<float>(jumps), 1.0f);
            // The product peaks at a quarter, so the 4 brings it up to the full height. With two
            // jumps, progress 0.25 is the middle of the first and at its top; 0.5 is back on the
            // line.
            return lerp(from, target, t) + Vec2{0, 4 * height * ofJump * (1 - ofJump)};
        });
    });
}

Tween splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    // Sets positions outright, so unlike the moves above it overrides other movement instead of
    // adding to it.
    return tween(seconds, [points = std::move(points), tension](Node& node, float t) {
        if (!points.empty()) node.setPosition(pointOnSpline(points, tension, t));
    });
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float x, float y) {
    return beginning(seconds, [x, y](Node& node) { return scaling(node, {x, y}); });
}

Tween scaleBy(float seconds, float factor) {
    return beginning(seconds, [factor](Node& node) {
        return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor);
    });
}

Tween rotateTo(float seconds, float angle) {
    return beginning(seconds, [angle](Node& node) {
        // From 350 to 10 the turn is 20, so the node runs from -10, which looks the same as 350,
        // and ends on exactly the angle asked for. A half turn can come out with either sign,
        // hence the check for -180.
        const float turn = std::remainder(angle - node.rotation(), 360.0f);
        return turning(angle - (turn == -180 ? 180 : turn), angle);
    });
}

Tween rotateBy(float seconds, float angle) {
    return beginning(seconds, [angle](Node& node) { return turning(node.rotation(), node.rotation() + angle); });
}

Tween fadeTo(float seconds, int opacity) {
    return beginning(seconds, [opacity](Node& node) -> TweenAction::Apply {
        // Truncating the change keeps the node short of its target until the fade has really ended.
        return [from = node.opacity(), opacity](Node& faded, float t) {
            // Fading from 255 to 0, progress 0.999 takes off 254 and leaves 1.
            faded.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * t));
        };
    });
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}
Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween easeIn(Tween action, float rate) {
    return eased(std::move(action), [rate](float t) { return easing::in(t, rate); });
}
Tween easeOut(Tween action, float rate) {
    return eased(std::move(action), [rate](float t) { return easing::out(t, rate); });
}
Tween easeInOut(Tween action, float rate) {
    return eased(std::move(action), [rate](float t) { return easing::inOut(t, rate); });
}
Tween easeBackIn(Tween action) {
    return eased(std::move(action), easing::backIn);
}
Tween easeBackOut(Tween action) {
    return eased(std::move(action), easing::backOut);
}
Tween easeExponentialOut(Tween action) {
    return eased(std::move(action), easing::exponentialOut);
}

Action animate(std::vector<std::string> pictures, float secondsEach) {
    std::vector<Action> frames;
    for (std::string& picture : pictures) {
        // The cast throws when the picture's turn comes if the node is not a Sprite.
        frames.push_back(callWithNode(
            [picture = std::move(picture)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); }));
        // The last picture gets its delay too, so a repeated animation shows it as long as the
        // others.
        frames.push_back(delay(secondsEach));
    }
    return sequence(std::move(frames));
}

}  // namespace engine
