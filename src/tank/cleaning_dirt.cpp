// The steps of a cleaning in the drained tank: the tweezers pick the debris out, and the towel wipes the glass.

#include "frame/screen_manager.h"
#include "kit/children.h"
#include "kit/draw_manager.h"
#include "kit/par_manager.h"
#include "services/sound_manager.h"
#include "tank/cleaning_view.h"

namespace game {
namespace {

constexpr int kDirtLayers = 4;
constexpr int kTowelRadius = 75;

std::string dirtLayer(int layer) {
    return numbered("ewq_zang", layer);
}
std::string dirtyPicture(int layer) {
    return numbered("ewq_fushi/yugang/ewq_zang", layer, ".png");
}
std::string cleanPicture(int layer) {
    return numbered("ewq_fushi/yugang/ewq_zang", layer, "_0.png");
}

// The frontmost visible child, or null if there is none. Visibility is the state here: for the
// tweezers the result is the piece they hold, for a dirt layer it is a checkpoint still to be
// wiped.
Node* lastVisibleChild(const Node& holder) {
    const std::vector<Node*> children = frontFirst(holder.children());
    const auto child = std::ranges::find_if(children, &Node::isVisible);
    return child == children.end() ? nullptr : *child;
}

void slideDish(Node& dish, Vec2 target) {
    dish.setVisible(true);
    // A slide in the other direction may still be running; left alone, it would pull the dish
    // towards its old target.
    dish.stopActions();
    dish.run(moveTo(1, target));
    sound().playAddTool();
}

}  // namespace

// The tweezers in the layout show what is held too, so that it is still there at the next drag.
void KELVOQingLiView::moveTweezers(const Touch& touch) {
    const Vec2 tip = copyPoint(touch, {-0.65f, 0.65f});
    // The tweezers carry one piece at a time: empty ones look for debris, full ones only for the
    // dish.
    if (!lastVisibleChild(part("sy/niezi"))) {
        pickDebris(tip);
    } else if (getIsClickNode(&part("sy/xiaopanzi"), tip)) {
        dropDebris();
    }
}

void KELVOQingLiView::pickDebris(Vec2 tip) {
    std::vector<Node*> debris = part("c").children();
    // The shadows lie among the debris as nodes of their own and must not be picked up; each is
    // hidden along with its piece below.
    std::erase_if(debris, [](const Node* node) { return node->name() == "yingzi"; });
    Node* piece = firstHit(debris, tip);
    if (!piece) return;

    piece->setVisible(false);
    if (Node* shadow = getYingZi(*piece)) shadow->setVisible(false);
    // The tag links the nodes: a piece with tag 3 shows "cao3" in the tweezers, and the tag of
    // that child then selects the slot in the dish.
    const std::string held = numbered("cao", piece->tag());
    part("sy/niezi").at(held).setVisible(true);
    getDropingView()->at(held).setVisible(true);
    slideDish(part("sy/xiaopanzi"), dishHome_);
}

void KELVOQingLiView::dropDebris() {
    Node& tweezers = part("sy/niezi");
    Node& dish = part("sy/xiaopanzi");
    // The slot has to be found before the tweezers are emptied, because afterwards
    // lastVisibleChild() would return null.
    if (Node* slot = dish.childWithTag(lastVisibleChild(tweezers)->tag())) slot->setVisible(true);
    hideChildren(tweezers);
    hideChildren(*getDropingView());
    ParManager::addWanChengXiaoParticle(dish, true);
    slideDish(dish, dishHome_ - Vec2{visibleDesignSize().width, 0});
}

void KELVOQingLiView::releaseTweezers() {
    // Checked when the tweezers are let go, not when a piece drops, so the step ends only after
    // the drag that filled the last slot of the dish.
    if (std::ranges::all_of(part("sy/xiaopanzi").children(), &Node::isVisible)) retireTool(kTowelStep);
}

void KELVOQingLiView::pickUpTowel(const Touch& touch) {
    constexpr Vec2 kTowelGrip{0.5f, 0.3f};
    pickUp(part("sy/maojin"), touch);
    Node& towel = *getDropingView();
    towel.setAnchor(kTowelGrip);
    // The bubbles sit at the point where the towel is gripped and stay hidden until moveTowel(),
    // which finds them by the name "par", sees the finger over dirt.
    Node& bubbles = ParManager::addNodeParticle("Dunmarrow/particle_hc.plist", towel, kTowelGrip.x, kTowelGrip.y);
    bubbles.setName("par");
    bubbles.setVisible(false);
    DrawManager::getInstance().onDrawBegan(touch.location);
}

void KELVOQingLiView::moveTowel(const Touch& touch) {
    const Vec2 wipe = copyPoint(touch);
    bool onDirt = false;
    for (int layer = 1; layer <= kDirtLayers; ++layer) {
        auto& dirt = part("zang").at<Sprite>(dirtLayer(layer));
        onDirt = onDirt || getIsClickNode(&dirt, touch.location);
        // Progress is measured by checkpoints, the children of each dirt layer, and not by the
        // area painted clean. A checkpoint is hidden once the towel passes over it, and stays
        // hidden for later drags.
        for (Node* checkpoint : dirt.children()) {
            if (getIsClickNode(checkpoint, wipe)) checkpoint->setVisible(false);
        }
        DrawManager::getInstance().drawImage(&dirt, wipe, dirtyPicture(layer), cleanPicture(layer), DRAW_COPY,
                                             kTowelRadius, true);
    }
    if (onDirt) sound().playTimeEffect("shua.mp3", 0.3f);
    getDropingView()->at("par").setVisible(onDirt);
}

void KELVOQingLiView::releaseTowel() {
    DrawManager::getInstance().onDrawEnd();
    const std::vector<Node*> layers = part("zang").children();
    // One checkpoint still visible in any layer is enough to keep the step open; the towel can
    // then be picked up again and goes on from there.
    if (std::ranges::any_of(layers, [](const Node* dirt) { return lastVisibleChild(*dirt) != nullptr; })) return;

    for (const Node* dirt : layers) ParManager::addWanChengXiaoParticle(*dirt, false);
    sound().playEffect("xiaochenggong.mp3");
    forgetWiping();
    // The checkpoints can all be reached while patches between them are still dirty, so each layer
    // gets its whole clean picture once the wiping has been cleared.
    for (int layer = 1; layer <= kDirtLayers; ++layer)
        part("zang").at<Sprite>(dirtLayer(layer)).setPicture(cleanPicture(layer));
    retireTool(kTapStep);
}

void KELVOQingLiView::forgetWiping() {
    // Wiping is kept under the name of the dirty picture, the same name moveTowel() draws with. It
    // is held by the DrawManager and not by this view, which is why onExit() clears it too.
    for (int layer = 1; layer <= kDirtLayers; ++layer) DrawManager::getInstance().clearDrawImage(dirtyPicture(layer));
}

}  // namespace game
