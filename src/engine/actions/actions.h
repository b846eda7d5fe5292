#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

/// An action that changes something smoothly over a fixed time, and can be eased.
class TweenAction : public ActionBase {
public:
    /// Sets the node to a point of the change: 0 at its start, exactly 1 at its end.
    using Apply = std::function<void(Node&, float progress)>;
    /// Reads the node's start values.
    using Begin = std::function<Apply(Node&)>;

    TweenAction(float seconds, Begin begin) : duration_(seconds), begin_(std::move(begin)) {}

    void start(Node& node) override;
    std::optional<double> advance(const ActionTarget& target, double seconds) override;
    void setEasing(std::function<float(float)> easing) { easing_ = std::move(easing); }

private:
    double duration_;
    double elapsed_ = 0;
    Begin begin_;
    Apply apply_;
    std::function<float(float)> easing_;
};

using Tween = std::unique_ptr<TweenAction>;

/// A change of one's own, for what the functions below do not cover.
Tween tween(float seconds, TweenAction::Apply apply);

// Moves and jumps add up when several run on one node.
Tween moveTo(float seconds, Vec2 target);
Tween moveBy(float seconds, Vec2 offset);
Tween jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
/// A cardinal spline through the points, starting on the first.
Tween splineThrough(float seconds, std::vector<Vec2> points, float tension = 0);

Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float x, float y);
Tween scaleBy(float seconds, float factor);
/// Takes the short way round; half a turn goes clockwise.
Tween rotateTo(float seconds, float angle);
Tween rotateBy(float seconds, float angle);
Tween fadeTo(float seconds, int opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);

Tween easeIn(Tween action, float rate);
Tween easeOut(Tween action, float rate);
Tween easeInOut(Tween action, float rate);
Tween easeBackIn(Tween action);
Tween easeBackOut(Tween action);
Tween easeExponentialOut(Tween action);

/// Shows the pictures one after another on a sprite.
Action animate(std::vector<std::string> pictures, float secondsEach);

Action delay(float seconds);
Action call(std::function<void()> function);
/// Calls the function with the node that runs the action.
Action callWithNode(std::function<void(Node&)> function);
Action show();
Action hide();
Action place(Vec2 position);
/// Ends the sequence that it is part of, so it comes last.
Action removeSelf();

/// One after another. Time left over by a step carries into the next.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest has ended.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// Names an action for `Node::stopAction` and `Node::hasAction`.
Action tagged(int tag, Action action);

template <std::convertible_to<Action>... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::convertible_to<Action>... Actions>
Action sequence(Actions... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <std::convertible_to<Action>... Actions>
Action spawn(Actions... parts) {
    return spawn(actionList(std::move(parts)...));
}

/// The steps in sequence, over and over.
template <std::convertible_to<Action>... Actions>
Action forever(Actions... steps) {
    return repeatForever(sequence(std::move(steps)...));
}

/// Calls the function once the time has passed.
Action after(float seconds, std::function<void()> function);

}  // namespace engine
