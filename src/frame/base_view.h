#pragma once

#include <functional>

#include "frame/prelude.h"

namespace game {

/// How a pop-up opens and closes.
enum ADD_UI_TYPE : int {
    ADD_UI_WHOLE = 1,
    ADD_UI_ONE_BY_ONE = 2,
};

/// What code outside a view tells it through `callback`. Other codes are private to one view.
enum ViewNotice : int {
    kStoreHungerClocks = 1,
    /// The screenshot preview or the add-fish panel has closed.
    kPanelClosed = 10,
    kFishDeleted = 11,
    kBarClosed = 998,
    kBarOpened = 999,
};

/// Listeners that come before the scene, in the order they are asked.
enum TouchPriority : int {
    /// What the phone itself shows over the game.
    kPhonePriority = -6,
    kScreenshotPriority = -5,
    kModalPriority = -4,
    kDragCopyPriority = -3,
    kListPriority = -1,
};

/// The base of every scene, bar and pop-up. A view is complete as soon as it is created, and hears touches from the
/// moment it enters the scene.
class BaseView : public Node {
public:
    virtual void callback(int /*code*/) {}

    /// The node being touched or acted on.
    Node* getClickNode() const { return clickNode_.get(); }
    void setClickNode(Node* node) { clickNode_ = node; }
    /// The root of the view's layout.
    Node* getUINode() const { return uiNode_.get(); }
    void setUINode(Node* node) { uiNode_ = node; }
    Node* getUIBgNode() const { return uiBgNode_.get(); }
    void setUIBgNode(Node* node) { uiBgNode_ = node; }
    /// The layout of a view that is known to have one.
    Node& ui() const { return *uiNode_; }

    /// The game's hit test. A node that is missing, hidden (itself or by an ancestor) or fully clear is never hit.
    static bool getIsClickNode(const Node* node, Vec2 worldPoint);
    /// With a square fingertip, `side` design units wide.
    static bool getIsClickNodeRect(const Node* node, Vec2 worldPoint, float side);
    static bool getIsClickNodeCircle(const Node* node, Vec2 worldPoint, float diameter);
    /// The first of the nodes that is hit, or null.
    static Node* firstHit(const std::vector<Node*>& nodes, Vec2 worldPoint);

    /// A node's shadow: its sibling "yingzi" with the same tag, or null.
    static Node* getYingZi(const Node& node);

    /// Locks or unlocks the view against new touches. Entering the scene unlocks it.
    virtual void clearEvent(bool lock) { setTouchEnabled(!lock); }

    /// Dims everything behind what the view adds next.
    void addGrayLayer();
    void removeGrayLayer();

    void addSUINode(const Ref<BaseView>& popup, ADD_UI_TYPE type);
    /// Animates the pop-up away, then calls `then` and removes it.
    static void removeSUINode(BaseView& popup, ADD_UI_TYPE type, std::function<void()> then = {});

protected:
    /// Builds the view's content.
    virtual void onRun() {}
    virtual int touchPriority() const { return kSceneGraphPriority; }
    void onEnter() override;

    /// Adds a layout as the view's UI node.
    Node& addUI(const Ref<Node>& layout);
    /// Adds a layout that is centred and fitted into the window, as most are, as the view's UI node.
    Node& addUI(const std::string& layout);
    /// Adds a layout that covers the window as the view's UI background node.
    Node& addBackground(const std::string& layout);

private:
    void onCreate() final { onRun(); }

    Weak<Node> clickNode_;
    Weak<Node> uiNode_;
    Weak<Node> uiBgNode_;
};

/// A modal pop-up: it hears every touch before the scene does, and cannot be locked.
class SUIView : public BaseView {
public:
    void clearEvent(bool) override {}

protected:
    int touchPriority() const override { return kModalPriority; }
};

}  // namespace game
