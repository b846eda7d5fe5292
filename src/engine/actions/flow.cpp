/*
 * Builds the actions that arrange other actions one after another, side by side or in rounds, and
 * those that take no time at all. Time is passed along as a budget: a child answers nothing while
 * it still runs, or the seconds it did not need, which go to whatever comes next. An action must
 * be started before it is advanced, and the containers do this for their children. Since a child
 * can run any function, the containers check `stopped` before they go on to another child.
 */
#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Runs its function on the first advance and hands back all the time, so a step that follows it in
// a sequence begins in the same frame.
class Call : public ActionBase {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

    void start(Node&) override {}
    std::optional<double> advance(const ActionTarget& target, double seconds) override {
        function_(target.node);
        return seconds;
    }

private:
    std::function<void(Node&)> function_;
};

class Sequence : public ActionBase {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override {
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(node);
    }

    // Several steps can end in one call. With delays of 0.1 and 0.25 seconds and a frame of 0.2,
    // the first hands back 0.1, the second starts and uses it up, and the sequence is still
    // running. An empty sequence hands back everything.
    std::optional<double> advance(const ActionTarget& target, double seconds) override {
        while (current_ < steps_.size()) {
            const std::optional<double> left = steps_[current_]->advance(target, seconds);
            // Leaving before `current_` moves on keeps a stopped sequence from starting its next
            // step.
            if (!left || target.stopped) return std::nullopt;
            seconds = *left;
            if (++current_ < steps_.size()) steps_[current_]->start(target.node);
        }
        return seconds;
    }

private:
    std::vector<Action> steps_;
    size_t current_ = 0;
};

class Spawn : public ActionBase {
public:
    explicit Spawn(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override {
        ended_.assign(parts_.size(), false);
        for (const Action& part : parts_) part->start(node);
    }

    std::optional<double> advance(const ActionTarget& target, double seconds) override {
        // The part that ends last has the least time left. Parts of 0.1 and 0.3 seconds given 0.5
        // leave 0.4 and 0.2, so the answer is 0.2. With no parts the whole time is handed back.
        double leastLeft = seconds;
        for (size_t i = 0; i < parts_.size() && !target.stopped; ++i) {
            // Advancing an ended part again would, for example, call its function a second time.
            if (ended_[i]) continue;
            if (const std::optional<double> left = parts_[i]->advance(target, seconds)) {
                ended_[i] = true;
                leastLeft = std::min(leastLeft, *left);
            }
        }
        if (std::ranges::find(ended_, false) != ended_.end()) return std::nullopt;
        return leastLeft;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> ended_;
};

class Repeat : public ActionBase {
public:
    /// Without a count, for ever.
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        action_->start(node);
    }

    std::optional<double> advance(const ActionTarget& target, double seconds) override {
        while (!times_ || done_ < *times_) {
            const std::optional<double> left = action_->advance(target, seconds);
            if (!left || target.stopped) return std::nullopt;
            // The last round returns before the restart below. A count of 0 does not enter the
            // loop, so the action is started but not advanced.
            if (times_ && ++done_ == *times_) return left;
            // Starting again makes a tween read the node afresh, so a repeated `moveBy` goes on
            // from where the last round ended.
            action_->start(target.node);
            // Something that takes no time repeats once a frame rather than hanging the game.
            if (!times_ && *left >= seconds) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    Action action_;
    std::optional<int> times_;
    int done_ = 0;
};

}  // namespace

Action callWithNode(std::function<void(Node&)> function) {
    return std::make_unique<Call>(std::move(function));
}

Action call(std::function<void()> function) {
    // An empty function is allowed here and does nothing; `callWithNode` calls its function
    // unchecked.
    return callWithNode([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}
Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}
Action place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}
Action removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}
Action spawn(std::vector<Action> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}
Action repeat(Action action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}
Action repeatForever(Action action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

Action tagged(int tag, Action action) {
    // Only the outer action gets the tag; actions inside a container keep their own.
    action->tag = tag;
    return action;
}

}  // namespace engine
