#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

/// The node that an action works on, and whether the action has been stopped since this step began.
struct ActionTarget {
    Node& node;
    const bool& stopped;
};

/// Something that happens to a node over time. Made by the functions of actions.h and handed to `Node::run`.
class ActionBase {
public:
    virtual ~ActionBase() = default;

    /// Reads the start values; called again for every repeat.
    virtual void start(Node& node) = 0;

    /// Advances by `seconds`. An action that has ended answers the time it did not need.
    virtual std::optional<double> advance(const ActionTarget& target, double seconds) = 0;

    int tag = kNoTag;
};

using Action = std::unique_ptr<ActionBase>;

}  // namespace engine
