/*
 * Drives the cleaning scene from its set-up to the change of tools. A touch is matched to a tool
 * by what is visible and usable in the layout; the net then moves by its own methods, while the
 * siphon, tweezers and towel go through the drop mechanism of the base class. When a tool's work
 * is done, its code schedules the next step, and addTiShi() puts the scene into the state that
 * step needs.
 */
#include "tank/cleaning_view.h"

#include "engine/scene/layout.h"
#include "frame/screen_manager.h"
#include "kit/children.h"
#include "kit/effect_manager.h"
#include "kit/par_manager.h"
#include "services/data_manager.h"
#include "services/local_manager.h"
#include "services/skeleton_manager.h"
#include "services/sound_manager.h"

namespace game {

void KELVOQingLiView::onRun() {
    addBackground("ewq_csb/fushi_bj.csb");
    addUI("ewq_csb/fushi.csb");
    add(preloading({"ewq_csb/fushi_jiangli.csb"}));
    gameData().setNeedZhuangShiKELVO(true);

    for (const char* holder : {"sy", "sy/niezi", "sy/xiaopanzi"}) hideChildren(part(holder));
    for (const char* path : {"wang", "gj_xishui", "ewq_bowen"}) part(path).setVisible(false);
    for (const char* path : {"sy/xishui/par", "sy/panzi/yu"}) part(path).setZOrder(-1);
    part("sy/panzi_yu").setVisible(true);
    part("yu").removeChildren();

    Node& water = part("ewq_shui");
    water.add(getNodeWithPlayAction("bowen")).setPosition(water.size().center());
    run(after(0.25f, [&water] { ParManager::addNodeParticle("Dunmarrow/particle_fspp.plist", water); }));

    Node& dish = part("sy/xiaopanzi");
    // The homes are recorded while everything still stands where the layout put it. The small dish
    // is moved off to the left only afterwards, and slides back to dishHome_ when the first piece
    // is picked.
    handNetHome_ = handNet().position();
    toolNetHome_ = toolNet().position();
    dishHome_ = dish.position();
    dish.setX(dish.x() - visibleDesignSize().width);

    const bool first = LocalManager::isFirstCleaning();
    if (first) {
        // Written at the start and not at the end, so a first cleaning that is broken off still
        // counts, and the next one begins with the siphon.
        LocalManager::writeFirstCleaningSeen();
        part("sy/panzi").setVisible(true);
        addSwimmingFish();
    }
    revealAfter(1.2f, first ? kNetStep : kSiphonStep);
}

void KELVOQingLiView::onExit() {
    DropView::onExit();
    forgetWiping();
}

Ref<Node> KELVOQingLiView::getNodeWithPlayAction(const std::string& name) {
    return DragonBonesManager::getInstance().getActionNodeFromDragonBones(name);
}

void KELVOQingLiView::revealAfter(float seconds, CleaningStep step) {
    run(after(seconds, [this, step] { addTiShi(step); }));
}

void KELVOQingLiView::addTiShi(int step) {
    if (step < kNetStep || step > kTapStep) return;
    // The conditions add up, so a step can be entered directly and still find everything before it
    // cleared away. Step 4, the towel, removes the fish, the net and its dish, the water and the
    // debris; step 2 removes only the first three.
    if (step > kNetStep) {
        part("yu").removeChildren();
        part("sy/panzi").setVisible(false);
        toolNet().setVisible(false);
    }
    if (step > kSiphonStep) {
        for (Node* water : waterLayers()) water->setVisible(false);
    }
    if (step > kTweezersStep) hideChildren(part("c"));

    switch (step) {
        case kNetStep:
            toolNet().setVisible(true);
            toolNet().setScale(0);
            // From scale 0 the first round makes the net grow in, and the later ones swing between
            // 1 and 1.05. pickUpNet() has to end this.
            toolNet().run(forever(scaleTo(0.75f, 1.05f), scaleTo(0.75f, 1)));
            return sound().playClickTool();
        case kSiphonStep:
            return EffectManager::addToolEffect(part("gj_xishui"));
        case kTweezersStep:
            return EffectManager::addToolEffect(part("sy/niezi"));
        case kTowelStep:
            return EffectManager::addToolEffect(part("sy/maojin"));
        default:
            return bringInTap();
    }
}

bool KELVOQingLiView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    const auto touched = [&](const char* path) {
        Node& tool = part(path);
        // Opacity serves as the lock: a tool set to kBusy is passed over even if the finger is on
        // it.
        return tool.opacity() == kUsable && getIsClickNode(&tool, touch.location) ? &tool : nullptr;
    };
    if (touched("sy/wang")) {
        pickUpNet(touch);
    } else if (Node* siphon = touched("gj_xishui")) {
        pickUp(*siphon, touch, "ewq_fushi/sy/2.png");
    } else if (Node* tweezers = touched("sy/niezi")) {
        pickUp(*tweezers, touch);
    } else if (touched("sy/maojin")) {
        pickUpTowel(touch);
    } else {
        // Opening the tap is a plain tap with no drag to follow, so the touch is not claimed.
        if (Node* handle = touched("sy/shuilongtou/fangshui")) openTap(*handle);
        return false;
    }
    return true;
}

void KELVOQingLiView::onTouchMoved(const Touch& touch) {
    // The net is no drop node, so its visible hand version is what shows that it is being dragged.
    if (handNet().isVisible()) moveNet(touch);
    const Node* tool = getDropNode();
    if (!tool || !getDropingView()) return;
    if (tool->name() == "niezi") moveTweezers(touch);
    if (tool->name() == "maojin") moveTowel(touch);
    onDropMove(touch);
}

void KELVOQingLiView::onTouchEnded(const Touch& touch) {
    if (handNet().isVisible()) releaseNet();
    const Node* tool = getDropNode();
    if (!tool) return;
    if (tool->name() == "gj_xishui" && getDropingView()) dropSiphon(touch);
    if (tool->name() == "niezi") releaseTweezers();
    if (tool->name() == "maojin") releaseTowel();
    // This comes last because the branches above still need the drop node and its copy, and
    // retireTool() must have moved the tool's place before the drag is wound up.
    onDropEnd(touch);
}

void KELVOQingLiView::pickUp(Node& tool, const Touch& touch, const std::string& picture) {
    setDropNode(&tool);
    onDropBegin(touch, {.image = picture});
}

void KELVOQingLiView::retireTool(CleaningStep next) {
    Node& tool = *getDropNode();
    // Shifting by a full screen width puts the place outside the view; the next tool appears 0.3
    // seconds later.
    tool.setX(tool.x() + visibleDesignSize().width);
    tool.setVisible(false);
    revealAfter(0.3f, next);
}

}  // namespace game
