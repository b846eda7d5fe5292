#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// Hands the one finger and the keys to the nodes of the running scene. Points are window points.
class InputDispatcher {
public:
    /// Ignored while a finger is already down.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    /// Ends the touch where it last was, as when the window loses the focus.
    void touchCancelled();

    void keyReleased(Key key);

private:
    /// The node that claimed the touch, as long as it is still in the scene.
    Node* claimant() const;
    void finish(void (Node::*handler)(const Touch&));

    std::optional<Touch> touch_;
    Weak<Node> claimant_;
};

}  // namespace engine
