/*
 * Sorts each touch on the bar into a tap or a drag and keeps the tools' resting state. While a
 * click node is set the touch may still be a tap; once onToolDropBegan accepts a drag the node is
 * cleared, and the rest of the touch goes to the drop hooks. Positions recorded on entering are
 * what every later reset goes back to. Shadows are siblings of their tool, tied to it by tag, and
 * are shown or hidden along with it.
 */
#include "kit/tool_view.h"

#include "frame/screen_manager.h"
#include "kit/motions.h"
#include "services/records.h"
#include "services/reward_video_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr float kPullDistance = 60;
/// In window points, whatever the window's size.
constexpr float kTapSlack = 50;
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kLift{0, 30};

Vec2 offRight() {
    return {400 * ScreenManager::getScreenFullScaleX(), 0};
}
Vec2 offBottom() {
    return {0, -400 * ScreenManager::getScreenFullScaleY()};
}

std::string recordName(const Node& tool) {
    return tool.parent()->name() + tool.name();
}

std::vector<Node*> shadowsOf(const Node& tool) {
    std::vector<Node*> shadows = tool.parent()->childrenNamed("yingzi");
    std::erase_if(shadows, [&](const Node* shadow) { return shadow->tag() != tool.tag(); });
    return shadows;
}

void showShadows(const Node& tool, bool visible) {
    for (Node* shadow : shadowsOf(tool)) shadow->setVisible(visible);
}

struct BoxFace {
    std::string box;
    bool open;
};

// The character before the suffix is cut off too: "hua_kai" gives box "hua", open, and "hua_guan"
// gives the same box, closed. A bare "kai" is too short to be a face.
std::optional<BoxFace> boxFaceOf(const std::string& name) {
    if (name.size() >= 4 && name.ends_with("kai")) return BoxFace{name.substr(0, name.size() - 4), true};
    if (name.size() >= 5 && name.ends_with("guan")) return BoxFace{name.substr(0, name.size() - 5), false};
    return std::nullopt;
}

}  // namespace

void ToolView::onEnter() {
    // Replaces any drop type set before entering.
    setDropType(TOOL_DROP_IMMEDIATE);
    DropView::onEnter();
    for (Node* tool : tools()) {
        toolPositions_.push_back({recordName(*tool), tool->tag(), tool->position(), tool->rotation()});
        RewardVideoManager::getInstance().addNodeLock(*tool);
    }
}

std::vector<Node*> ToolView::tools() const {
    std::vector<Node*> all;
    for (const Node* page : ui().at("tool").children()) {
        for (Node* tool : page->children()) all.push_back(tool);
    }
    return all;
}

bool ToolView::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    setClickNode(nullptr);
    for (const Node* page : ui().at("tool").children()) {
        std::vector<Node*> candidates = frontFirst(page->children());
        std::erase_if(candidates,
                      [](const Node* tool) { return tool->name() == "noclick" || tool->name() == "yingzi"; });
        if (Node* tool = firstHit(candidates, touch.location)) {
            setClickNode(tool);
            // The drag is offered on touch-down, so a tool whose drag is accepted here never gets
            // a tap.
            if (dropType_ == TOOL_DROP_IMMEDIATE) offerDrag(touch);
            return true;
        }
    }
    return false;
}

void ToolView::onTouchMoved(const Touch& touch) {
    if (!getClickNode()) return onToolDropMoved(touch);
    // An upright bar counts movement to the left, a level one movement upwards. At a small scale
    // of 1, a touch that began at y 100 on a level bar offers its drag from y 160.
    const float pulled = isVertical_ ? touchStart_.x - touch.location.x : touch.location.y - touchStart_.y;
    if (dropType_ == TOOL_DROP_PULL && pulled >= kPullDistance * ScreenManager::getScreenSmallScale()) offerDrag(touch);
}

void ToolView::offerDrag(const Touch& touch) {
    const Node& tool = *getClickNode();
    if (tool.name() == "bg" || RewardVideoManager::getInstance().getNodeIsLock(tool)) return;
    // A refusal leaves the click node in place, so the touch can still end as a tap; in pull mode
    // the drag is offered again on the next move.
    if (onToolDropBegan(touch)) setClickNode(nullptr);
}

void ToolView::onTouchEnded(const Touch& touch) {
    if (Node* tool = getClickNode()) {
        const Vec2 moved = touch.location - touchStart_;
        // The fraction is dropped before comparing, so a movement of 50.9 is still a tap and 51 is
        // not. This return and the one for locked tools also skip openCollect.
        if (std::trunc(std::max(std::abs(moved.x), std::abs(moved.y))) > kTapSlack || tool->name() == "bg") return;
        sound().playClickTool();
        RewardVideoManager& locks = RewardVideoManager::getInstance();
        if (locks.getNodeIsLock(*tool)) return locks.onClickNodeLock(*tool);
        onToolClick(touch);
    } else {
        onToolDropEnded(touch);
    }
    CollectionManager::getInstance().openCollect();
}

void ToolView::addComeAction(TOOL_COME_ROTAION side) {
    clearEvent(true);
    setVisible(true);
    // An exit still under way ends by hiding the bar, so it has to be stopped before the bar
    // slides in.
    stopActions();
    if (side == TOOL_COME_RIGHT) {
        setX(offRight().x);
    } else if (side == TOOL_COME_BOTTOM) {
        setY(offBottom().y);
    } else {
        return;
    }
    run(sequence(easeBackOut(moveTo(kSlideSeconds, {})), call([this] { clearEvent(false); })));
}

void ToolView::addExitAction(TOOL_COME_ROTAION side) {
    clearEvent(true);
    stopActions();
    if (side != TOOL_EXIT_RIGHT && side != TOOL_EXIT_BOTTOM) return;
    setPosition({});
    run(sequence(easeBackIn(moveTo(kSlideSeconds, side == TOOL_EXIT_RIGHT ? offRight() : offBottom())), hide()));
}

void ToolView::putBack(Node& tool) const {
    // A move still running would carry the tool away from its restored place.
    tool.stopActions();
    for (const TOOLPOSITION& record : toolPositions_) {
        if (record.tag != tool.tag() || record.name != recordName(tool)) continue;
        tool.setPosition(record.position);
        tool.setRotation(record.rotation);
    }
}

void ToolView::initTool() {
    for (Node* tool : tools()) {
        putBack(*tool);
        tool->setVisible(true);
        tool->setOpacity(kUsable);
        tool->setColor(kWhite);
    }
    // Comes after the loop has made everything visible, because it hides the open face of each box
    // and then brings the shadows into line.
    onDecodeHeZiState(nullptr);
}

void ToolView::onDecodeHeZiState(const Node* face) {
    const std::optional<BoxFace> tapped = face ? boxFaceOf(face->name()) : std::nullopt;
    if (tapped && !tapped->open) openBox_ = tapped->box;
    for (Node* tool : tools()) {
        if (const std::optional<BoxFace> own = boxFaceOf(tool->name())) {
            // A tap on the closed face opens that box; a tap on the open face, or no face at all,
            // leaves it closed. With "hua_guan" tapped, "hua_kai" shows, "hua_guan" hides, and the
            // other boxes show their closed faces.
            const bool boxIsOpen = tapped && tapped->box == own->box && !tapped->open;
            tool->setVisible(own->open == boxIsOpen);
        }
        if (Node* shadow = getYingZi(*tool)) shadow->setVisible(tool->isVisible());
    }
}

void ToolView::onToolClickJump() {
    Node& tool = *getClickNode();
    showShadows(tool, false);
    // The tool runs this action itself, so the captured reference is good for as long as the
    // callback can fire.
    tool.run(sequence(jumpTo(0.5f, tool.position(), 50), call([&tool] { showShadows(tool, true); })));
}

void ToolView::acknowledgeTap() {
    sound().playClickTool();
    initTool();
    // Must follow initTool, which stops the actions of every tool and would end the rocking at
    // once.
    onToolClickShake();
}

void ToolView::onToolClickShake() {
    getClickNode()->run(rock());
}

void ToolView::onToolClickMove() {
    // The lift is relative, so without a reset in between a second one raises the tool by another
    // 30.
    getClickNode()->run(moveBy(0.2f, kLift));
    showShadows(*getClickNode(), false);
}

void ToolView::onToolClickGray() {
    getClickNode()->setColor({100, 100, 100});
    showShadows(*getClickNode(), false);
}

void ToolView::onToolClickDropMove() {
    getDropNode()->run(spawn(rock(20), moveBy(0.2f, kLift)));
    showShadows(*getDropNode(), false);
}

void ToolView::onToolClickDropMoveEnd() {
    Node* tool = getDropNode();
    if (!tool) return initTool();
    putBack(*tool);
    // A tool hidden in the meantime keeps its shadow hidden.
    if (tool->isVisible()) showShadows(*tool, true);
}

void ToolView::onForeverJumpTool(const std::string& name, bool restore) {
    if (restore) initTool();
    const std::vector<Node*> all = tools();
    const auto found = std::ranges::find(all, name, &Node::name);
    if (found == all.end()) return;
    Node& tool = **found;
    tool.stopActions();
    tool.run(hop(tool.position()));
    // Made transparent rather than hidden, so code that only switches visibility does not bring
    // the shadow back. initTool does, since shadows are children of the pages too and get their
    // opacity reset.
    for (Node* shadow : shadowsOf(tool)) shadow->setOpacity(0);
}

void ToolView::addTanChuBtn(const Node& buttons) {
    float wait = 0.1f;
    for (Node* button : buttons.children()) {
        const Vec2 home = button->position();
        button->setVisible(false);
        button->run(
            sequence(delay(wait), place(home + Vec2{200, 0}), show(), easeBackOut(moveTo(kSlideSeconds, home))));
        wait += 0.2f;
    }
    clearEvent(true);
    // Three buttons start at 0.1, 0.3 and 0.5 seconds and the last one lands at 1.0; wait has
    // reached 0.7 by then, so touches are accepted again at 1.2.
    run(after(wait + kSlideSeconds, [this] { clearEvent(false); }));
}

}  // namespace game
