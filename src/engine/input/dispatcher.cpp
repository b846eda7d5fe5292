/*
 * Gives a touch to the first willing listener and sends that node alone the moves and the end,
 * while a released key goes from node to node until one answers true. A touch that nobody claims
 * is still remembered, so further touches are ignored until it ends.
 */
#include "engine/input/dispatcher.h"

#include "engine/scene/director.h"

namespace engine {
namespace {

std::vector<Node*> nodesFrontToBack() {
    std::vector<Node*> nodes;
    if (Node* scene = director().scene()) scene->walk([&](Node& node) { nodes.push_back(&node); });
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

void InputDispatcher::touchBegan(Vec2 point) {
    if (touch_) return;
    touch_ = Touch{point};

    std::vector<Node*> listeners = nodesFrontToBack();
    std::erase_if(listeners, [](const Node* node) { return !node->touchPriority_; });
    // Stable, so that nodes of equal priority stay front to back.
    std::ranges::stable_sort(listeners, {}, &Node::touchPriority_);
    for (Node* listener : listeners) {
        // Asked afresh for each listener, since an earlier one may have changed the scene in its
        // handler.
        if (listener->isRunning() && listener->isTouchEnabled() && listener->onTouchBegan({point})) {
            claimant_ = listener;
            return;
        }
    }
}

void InputDispatcher::touchMoved(Vec2 point) {
    if (!touch_) return;
    touch_ = Touch{point};
    if (Node* node = claimant()) node->onTouchMoved({point});
}

void InputDispatcher::touchEnded(Vec2 point) {
    if (touch_) touch_ = Touch{point};
    finish(&Node::onTouchEnded);
}

void InputDispatcher::touchCancelled() {
    finish(&Node::onTouchCancelled);
}

void InputDispatcher::finish(void (Node::*handler)(const Touch&)) {
    Node* node = claimant();
    // Both members are cleared before the handler runs, so it finds no touch in progress and a new
    // one may begin from within it.
    claimant_ = {};
    const std::optional<Touch> last = std::exchange(touch_, std::nullopt);
    if (node && last) (node->*handler)(*last);
}

Node* InputDispatcher::claimant() const {
    return claimant_ && claimant_->isRunning() ? claimant_.get() : nullptr;
}

void InputDispatcher::keyReleased(Key key) {
    // A handler may take nodes behind it out of the scene; those have no say any more.
    for (Node* node : nodesFrontToBack()) {
        if (node->isRunning() && node->onKeyReleased(key)) return;
    }
}

}  // namespace engine
