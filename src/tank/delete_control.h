#pragma once

#include "frame/base_view.h"

namespace game {

/// The little cross that pops up over a tapped fish or decoration, and takes it out of the tank. Its parent is that
/// item.
class CaoZuoNode : public Node {
public:
    static void attachTo(Node& item);
    /// Null for an item that has none.
    static CaoZuoNode* of(const Node& item) { return item.find<CaoZuoNode>(kName); }

    /// Opens for three seconds, the first of them deaf to touches.
    void start_anim();
    void end_anim();
    /// Deletes a decoration at once and in silence.
    void cleanParent();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    Node* getClickNode() const { return clickNode_.get(); }
    void setClickNode(Node* node) { clickNode_ = node; }
    static bool getIsClickNode(const Node* node, Vec2 worldPoint) { return BaseView::getIsClickNode(node, worldPoint); }

private:
    static constexpr const char* kName = "caozuo_node";

    void onCreate() override;
    /// `DeleteButtonLayer` draws it instead.
    void drawSubtree(Renderer&, const Affine&, const Tint&) override {}
    Node& button() const { return at("func_node/close"); }
    void play(const char* clip);
    void deleteItem();

    Weak<Node> clickNode_;
    bool isOpen_ = false;
};

/// The last child of a tank. It draws the crosses of the tank's pieces and fish, so that nothing standing or swimming
/// in front of an item hides its cross.
class DeleteButtonLayer : public Node {
private:
    void draw(Renderer& renderer, const Affine& transform, const Tint& tint) override;
};

}  // namespace game
