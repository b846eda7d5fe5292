#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/input/touch.h"

namespace engine {

class Renderer;
struct LayoutPart;

/// Makes a node and runs its `onCreate`. The only way a node should come to be.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    node->finishCreation();
    return node;
}

/// One element of the scene tree. A removed node lives until the end of the frame, so plain pointers and references to
/// nodes are safe within a frame; whatever keeps one for longer holds a `Weak`.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    void finishCreation() { onCreate(); }

    // The tree

    /// Takes the child, from its former parent if it has one.
    template <class T>
    T& add(const Ref<T>& child, int zOrder = 0) {
        adopt(child, zOrder);
        return *child;
    }
    /// Creates a child and adds it.
    template <class T, class... Args>
    T& addNew(Args&&... args) {
        return add(create<T>(std::forward<Args>(args)...));
    }
    /// Leaves the parent and stops the actions of the whole subtree.
    void removeFromParent();
    void removeChildren();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);

    Node* parent() const { return parent_; }
    /// The children in drawing order. A copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    std::vector<Node*> childrenNamed(std::string_view name) const;
    Node* childWithTag(int tag) const;

    /// The node at a path of child names such as "gang/ewq_shazi", or null.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(follow(path));
    }
    /// As `find`, but throws a `LookupError` naming the layout and the path.
    template <class T = Node>
    T& at(std::string_view path) const {
        T* node = find<T>(path);
        if (!node) failLookup(path);
        return *node;
    }

    /// Calls `visit` with every node of the subtree, hidden ones too, from the back to the front.
    template <class Visit>
    void walk(Visit&& visit) {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->walk(visit);
        visit(*this);
        for (; child != children_.end(); ++child) (*child)->walk(visit);
    }

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Place and shape

    /// Where the anchor lies, counted from the bottom-left corner of the parent's content box.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float rotation) { rotation_ = rotation; }

    /// The point that the node is held, turned and scaled by, in fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// The content box, before scale and rotation.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    Affine localTransform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The position that would put this node at a world point.
    Vec2 toParent(Vec2 world) const { return parent_ ? parent_->toLocal(world) : world; }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const { return localTransform().apply(Rect::from({}, size_)); }
    Rect worldBox() const { return worldTransform().apply(Rect::from({}, size_)); }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

    /// The node's own opacity from 0 to 255, whatever its ancestors have.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Makes opacity and colour apply to the children too. Set on every node of a layout.
    void setTintsChildren(bool tints) { tintsChildren_ = tints; }
    /// Draws the node, with all it holds, once the rest of the nearest ancestor that `setLiftsDescendants` has been
    /// drawn, above it all, as a crowd's speech bubbles are read above the whole crowd. Elsewhere it is drawn in its
    /// place, and so is a lifted node within a lifted one.
    void setLifted(bool lifted) { lifted_ = lifted; }
    bool isLifted() const { return lifted_; }
    void setLiftsDescendants(bool lifts) { liftsDescendants_ = lifts; }
    bool liftsDescendants() const { return liftsDescendants_; }
    /// Draws the children as one picture, which the highest opacity among them then fades as a whole, so that where
    /// they overlap none shows through another; each child keeps its opacity against that one. The node's own
    /// content, if it has any, lies behind them.
    void setFadesChildrenAsOne(bool asOne) { fadesChildrenAsOne_ = asOne; }

    /// Draws the subtree.
    void render(Renderer& renderer, const Affine& parentTransform, const Tint& parentTint);

    // Time

    /// Starts an action. It waits while the node is outside the running scene.
    void run(Action action);
    void stopActions();
    void stopAction(int tag);
    bool hasAction(int tag) const;
    /// Switches the per-frame `update` on or off.
    void setUpdating(bool updating) { updating_ = updating; }

    // Input. Every listener swallows the touches that it claims.

    void listenForTouches(int priority = kSceneGraphPriority) { touchPriority_ = priority; }
    /// A disabled listener is offered no new touch; the one it has claimed still ends.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    /// Answers whether the node claims the touch.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    /// Nodes are asked from the front to the back until one answers true.
    virtual bool onKeyReleased(Key) { return false; }

    /// What a layout file says of this node; null for a node made in code.
    const LayoutPart* layoutPart() const { return layoutPart_.get(); }
    void setLayoutPart(Ref<const LayoutPart> part) { layoutPart_ = std::move(part); }

protected:
    /// Runs once the node is owned, so handles to it can be taken; a constructor is too early for that.
    virtual void onCreate() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}

    /// Draws the node alone.
    virtual void draw(Renderer&, const Affine& /*transform*/, const Tint&) {}
    /// Draws the node among its children. Overridden to clip or redirect them.
    virtual void drawSubtree(Renderer& renderer, const Affine& transform, const Tint& tint);

private:
    friend class Director;
    friend class InputDispatcher;

    struct RunningAction {
        Action action;
        bool stopped = false;
    };

    void adopt(const Ref<Node>& child, int zOrder);
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeOut(const Node& child);
    Node* follow(std::string_view path) const;
    [[noreturn]] void failLookup(std::string_view path) const;
    void enter();
    void exit();
    void advanceActions(size_t count, double seconds);
    /// Answers false, having drawn nothing, when the children are as well drawn one by one.
    bool drawChildrenAsOne(Renderer& renderer, const Affine& transform, const Tint& tint, const Tint& childTint);
    /// The box around the content of every shown node below this one, under the transform.
    Rect boxOfChildren(const Affine& transform) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::unique_ptr<RunningAction>> actions_;
    Ref<const LayoutPart> layoutPart_;
    std::string name_;
    int tag_ = kNoTag;
    int zOrder_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    int opacity_ = 255;
    Color color_;

    std::optional<int> touchPriority_;
    bool touchEnabled_ = true;
    bool visible_ = true;
    bool tintsChildren_ = false;
    bool lifted_ = false;
    bool liftsDescendants_ = false;
    bool fadesChildrenAsOne_ = false;
    bool running_ = false;
    bool updating_ = false;
};

}  // namespace engine
