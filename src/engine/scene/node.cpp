/*
 * Keeps the scene tree, draws it and advances its actions. Parents own their children, sorted by z
 * order, and children point back with a bare pointer. Entering and leaving the running scene
 * spreads down the tree, and hooks may change the tree meanwhile, so those walks go over copies of
 * the child list. A removed node is handed to the director until the frame ends, which keeps bare
 * pointers to it valid for the rest of the step.
 */
#include "engine/scene/node.h"

#include "engine/base/errors.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/layout_data.h"

namespace engine {

Node::~Node() {
    // A child that something else holds outlives its parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const Ref<Node>& child, int zOrder) {
    // Moving a node from another parent also stops the actions in its whole subtree.
    child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    insertInOrder(child);
    // Last, so that the enter hooks find the node already in its place.
    if (running_) child->enter();
}

void Node::insertInOrder(Ref<Node> child) {
    // The upper bound puts a node after its equals: a new 0 among 0, 0, 5 goes third, so equals
    // are drawn in the order added.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

Ref<Node> Node::takeOut(const Node& child) {
    // The node must be a child of this one, as the result of the search is used unchecked.
    const auto place = std::ranges::find(children_, &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::removeFromParent() {
    if (!parent_) return;
    exit();
    if (!parent_) return;  // An exit hook has already done the rest.
    walk([](Node& node) { node.stopActions(); });
    // The director's hold lets a node remove itself from within its own action or update without
    // being destroyed under the running call.
    director().keepUntilFrameEnd(std::exchange(parent_, nullptr)->takeOut(*this));
}

void Node::removeChildren() {
    for (Node* child : children()) child->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    // The name may be a path such as "panel/title"; one that leads nowhere is ignored.
    if (Node* child = follow(name)) child->removeFromParent();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.push_back(child.get());
    return all;
}

std::vector<Node*> Node::childrenNamed(std::string_view name) const {
    std::vector<Node*> named = children();
    std::erase_if(named, [name](const Node* child) { return child->name_ != name; });
    return named;
}

Node* Node::childWithTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

Node* Node::follow(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first child of that name is searched, even if a later namesake holds the rest of
    // the path.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->follow(path.substr(slash + 1));
}

void Node::failLookup(std::string_view path) const {
    const std::string owner = layoutPart_ ? layoutPart_->file : "a node made in code";
    // Looks the path up again to tell the two failures apart: if a node is there, it was its type
    // that did not fit.
    const std::string problem = follow(path) ? "the wrong kind of node at" : "no node at";
    throw LookupError(owner + ": " + problem + " \"" + std::string(path) + "\"" +
                      (name_.empty() ? "" : " below \"" + name_ + "\""));
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    // Inserting anew keeps the list sorted, and puts the node after siblings that already have
    // this z order.
    if (parent_) parent_->insertInOrder(parent_->takeOut(*this));
}

void Node::enter() {
    if (running_) return;
    // Set before the hook, so a child added in `onEnter` is entered at once by `adopt`; the loop
    // below then finds it running and does nothing.
    running_ = true;
    onEnter();
    for (Node* child : children()) {
        // An earlier hook may have taken this node out of the scene, or the child out of this
        // node.
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    if (!running_) return;
    running_ = false;
    // Children leave before their parent's own hook runs, the reverse of entering.
    for (Node* child : children()) child->exit();
    onExit();
}

Affine Node::localTransform() const {
    Affine transform = Affine::placing(position_, rotation_, scale_);
    // Puts the anchor point, not the corner, at the position. A 100 by 50 node anchored at (0.5,
    // 0.5) and placed at (200, 100), unturned and unscaled, gets its corner at (150, 75).
    const Vec2 corner = transform.apply(-size_.at(anchor_.x, anchor_.y));
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Node::render(Renderer& renderer, const Affine& parentTransform, const Tint& parentTint) {
    if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
    const Affine transform = parentTransform * localTransform();
    const Tint tint = parentTint * Tint::of(color_, static_cast<float>(opacity_) / 255);
    // Put off, the node is drawn later in the same frame, which it outlives.
    if (lifted_ && renderer.putOff([this, &renderer, transform, tint] { drawSubtree(renderer, transform, tint); }))
        return;
    if (liftsDescendants_) {
        renderer.drawPuttingOff([&] { drawSubtree(renderer, transform, tint); });
    } else {
        drawSubtree(renderer, transform, tint);
    }
}

void Node::drawSubtree(Renderer& renderer, const Affine& transform, const Tint& tint) {
    const Tint childTint = tintsChildren_ ? tint : Tint{};
    if (fadesChildrenAsOne_ && drawChildrenAsOne(renderer, transform, tint, childTint)) return;
    // The list is sorted, so one pass draws the children below zero behind the node and the others
    // in front.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(renderer, transform, childTint);
    // A tint without opacity skips only the node's own drawing; children that do not take on its
    // tint may still show.
    if (tint.a > 0) draw(renderer, transform, tint);
    for (; child != children_.end(); ++child) (*child)->render(renderer, transform, childTint);
}

// Draws the children into one picture and fades that, so they do not show through each other.
// False means nothing was drawn, and the caller draws them the usual way.
bool Node::drawChildrenAsOne(Renderer& renderer, const Affine& transform, const Tint& tint, const Tint& childTint) {
    int highest = 0;
    for (const auto& child : children_) {
        if (child->visible_) highest = std::max(highest, child->opacity_);
    }
    // Fully opaque, they look the same drawn one by one, which costs less.
    if (highest == 0 || highest == 255 || childTint.a <= 0) return false;

    if (tint.a > 0) draw(renderer, transform, tint);
    // With children at 128 and 64, the highest is 128: inside the picture they are drawn at 1 and
    // 0.5, and the picture then at 128 / 255 of the inherited opacity.
    const float lifted = static_cast<float>(highest) / 255;
    // The colour is passed down as ever; the opacity goes on the picture instead.
    const Tint inPicture{childTint.r, childTint.g, childTint.b, 1 / lifted};
    renderer.drawAsOne(boxOfChildren(transform), {1, 1, 1, childTint.a * lifted},
                       [this, &renderer, transform, inPicture](const Affine& intoPicture) {
                           for (const auto& child : children_)
                               child->render(renderer, intoPicture * transform, inPicture);
                       });
    return true;
}

Rect Node::boxOfChildren(const Affine& transform) const {
    std::optional<Rect> box;
    const auto take = [&box](const Rect& more) {
        if (!more.isEmpty()) box = box ? box->united(more) : more;
    };
    for (const auto& child : children_) {
        if (!child->visible_) continue;
        const Affine placed = transform * child->localTransform();
        take(placed.apply(Rect::from({}, child->size_)));
        // Asked even of a child without size, whose own children may still cover something.
        take(child->boxOfChildren(placed));
    }
    return box.value_or(Rect{});
}

void Node::run(Action action) {
    action->start(*this);
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action)}));
}

// Stopping only marks an action: the one that asks may be in the middle of its own step.
void Node::stopActions() {
    for (const auto& running : actions_) running->stopped = true;
}

void Node::stopAction(int tag) {
    for (const auto& running : actions_) running->stopped |= running->action->tag == tag;
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_,
                               [tag](const auto& running) { return !running->stopped && running->action->tag == tag; });
}

// The count was taken before any action of this frame ran, so those started meanwhile, which go to
// the end of the list, wait for the next frame.
void Node::advanceActions(size_t count, double seconds) {
    for (size_t i = 0; i < count && running_; ++i) {
        // The reference stays valid if the action starts others, because each entry has its own
        // allocation and only the list of pointers moves.
        RunningAction& running = *actions_[i];
        if (!running.stopped && running.action->advance({*this, running.stopped}, seconds)) running.stopped = true;
    }
    // Erased only after the loop, as the indices above rely on no entry going away.
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

}  // namespace engine
