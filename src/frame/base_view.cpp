/*
 * Gives views their hit tests, their opening and closing animations and their layouts. The hit
 * tests turn a world point into the space of the node's parent and compare it there with the
 * node's box or position. A pop-up needs its UI node before it is animated, since the animations
 * work on ui() and its children. Parts that open one by one close in the reverse order.
 */
#include "frame/base_view.h"

#include "frame/screen_manager.h"
#include "services/reader_manager.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kFollowerSeconds = 0.3f;
constexpr float kFollowerGap = 0.15f;

bool isTouchable(const Node* node) {
    return node && node->isShown() && node->opacity() > 0;
}

// The target scale is read while the action is built, so run() has to come before setScale(0). The
// other way round, the node would grow from zero to zero.
void popIn(Node& node, float wait, float seconds) {
    node.run(sequence(delay(wait), easeBackOut(scaleTo(seconds, node.scaleX(), node.scaleY()))));
    node.setScale(0);
}

Action popOut(float wait, float seconds) {
    return sequence(delay(wait), easeBackIn(scaleTo(seconds, 0)));
}

}  // namespace

void BaseView::onEnter() {
    listenForTouches(touchPriority());
    setTouchEnabled(true);
}

bool BaseView::getIsClickNode(const Node* node, Vec2 worldPoint) {
    return isTouchable(node) && node->boundingBox().contains(node->toParent(worldPoint));
}

// At a small-screen scale of 0.5, a `side` of 40 gives a square of 20 units around the finger.
bool BaseView::getIsClickNodeRect(const Node* node, Vec2 worldPoint, float side) {
    const Size fingertip = Size{side, side} * ScreenManager::getScreenSmallScale();
    return isTouchable(node) && node->boundingBox().intersects(Rect::around(node->toParent(worldPoint), fingertip));
}

// Measures from the node's position, so the circle is centred on its anchor, wherever that lies in
// the picture.
bool BaseView::getIsClickNodeCircle(const Node* node, Vec2 worldPoint, float diameter) {
    return isTouchable(node) && distance(node->toParent(worldPoint), node->position()) < diameter / 2;
}

Node* BaseView::firstHit(const std::vector<Node*>& nodes, Vec2 worldPoint) {
    const auto hit = std::ranges::find_if(nodes, [&](const Node* node) { return getIsClickNode(node, worldPoint); });
    return hit == nodes.end() ? nullptr : *hit;
}

Node* BaseView::getYingZi(const Node& node) {
    if (!node.parent()) return nullptr;
    const std::vector<Node*> shadows = node.parent()->childrenNamed("yingzi");
    const auto own = std::ranges::find(shadows, node.tag(), &Node::tag);
    return own == shadows.end() ? nullptr : *own;
}

void BaseView::addGrayLayer() {
    Sprite& gray = add(stretchedOverWindow("common/hui.png"));
    gray.setName("grayLayer");
    gray.setOpacity(0);
    gray.run(fadeIn(kPopSeconds));
}

void BaseView::removeGrayLayer() {
    removeChild("grayLayer");
}

void BaseView::addSUINode(const Ref<BaseView>& popup, ADD_UI_TYPE type) {
    add(popup);
    if (type == ADD_UI_WHOLE) {
        popIn(popup->ui(), 0, kPopSeconds);
    } else if (type == ADD_UI_ONE_BY_ONE) {
        // A wait of zero also marks the first part. Four parts start at 0, 0.5, 0.65 and 0.8
        // seconds: the second waits for the first to finish, the later ones overlap.
        float wait = 0;
        for (Node* part : popup->ui().children()) {
            popIn(*part, wait, wait == 0 ? kPopSeconds : kFollowerSeconds);
            wait += wait == 0 ? kPopSeconds : kFollowerGap;
        }
    }
}

void BaseView::removeSUINode(BaseView& popup, ADD_UI_TYPE type, std::function<void()> then) {
    const auto finish = [&popup, then = std::move(then)] {
        if (then) then();
        popup.removeFromParent();
    };
    if (type == ADD_UI_WHOLE) {
        popup.ui().run(sequence(popOut(0, kPopSeconds), call(finish)));
    } else if (type == ADD_UI_ONE_BY_ONE) {
        // The last part goes first; the first part, usually the panel, waits for all the others.
        const std::vector<Node*> parts = popup.ui().children();
        // Signed, because count - 2 is negative for a single part. With four parts, the last three
        // start at 0, 0.15 and 0.3 seconds, counted from the back, the panel starts at 2 * 0.15 +
        // 0.3 = 0.6, and the pop-up is removed at 1.1.
        const int count = static_cast<int>(parts.size());
        const float panelWait = static_cast<float>(count - 2) * kFollowerGap + kFollowerSeconds;
        for (int i = 0; i < count; ++i) {
            parts[i]->run(i == 0 && count > 1
                              ? popOut(panelWait, kPopSeconds)
                              : popOut(static_cast<float>(count - 1 - i) * kFollowerGap, kFollowerSeconds));
        }
        popup.run(after(panelWait + kPopSeconds, finish));
    }
    if (Node* gray = popup.find("grayLayer")) gray->run(fadeOut(kPopSeconds));
}

Node& BaseView::addUI(const Ref<Node>& layout) {
    uiNode_ = layout;
    return add(layout);
}

Node& BaseView::addUI(const std::string& layout) {
    return addUI(ReaderManager::getNodeFromStudio(layout, ALIGN_CENTER, SCALE_SMALL));
}

Node& BaseView::addBackground(const std::string& layout) {
    Node& background = add(ReaderManager::getNodeFromStudio(layout, ALIGN_CENTER, SCALE_BIG));
    uiBgNode_ = background;
    return background;
}

}  // namespace game
