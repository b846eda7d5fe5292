/*
 * Plays the tank's scenes by touch: choosing a care scene from the hub, adding and feeding fish,
 * decorating, and cleaning step by step. Helpers look nodes up in the running scene when they need
 * them and hold a weak reference where a node must be used again after a wait. In cleaning, a tool
 * is taken with the finger left down, and the step that took it moves and lifts that finger, so
 * the steps must run in the order of finishCleaning.
 */
#include "support/tank_play.h"

#include <map>

#include "kit/tool_view.h"
#include "support/bar_play.h"

namespace game {
namespace {

// Each bar is known by a button on it, and tapping the other bar's button brings the wanted one.
// For the add-fish panel, a ready "up" is tapped and "btn_ok" awaited; if "btn_ok" is ready first,
// nothing is tapped.
void openBar(PlayTest& play, const std::string& onWanted, const std::string& onOther) {
    play.waitUntil([&] { return isReady(onWanted) || isReady(onOther); });
    if (!isReady(onWanted)) play.tap(onOther);
    play.waitUntil([&] { return isReady(onWanted); });
}

Node& cardOf(int species) {
    for (const Node* page : PlayTest::node("btn_ok").parent()->at("tool").children()) {
        if (Node* card = page->childWithTag(species)) return *card;
    }
    throw std::runtime_error(numbered("there is no card for species ", species));
}

}  // namespace

std::vector<Yu*> tankFish() {
    const Node& tank = PlayTest::sceneLayout().at("gang");
    // The feeding scene keeps its fish under another node name than the other tank scenes.
    return fishIn(tank.at(PlayTest::scene() == SCENE_WEISHI ? "yu_area" : "yu"));
}

Vec2 bodyOf(const Yu& fish) {
    // The offset is in the fish's own coordinates, and its sign follows the way the drawing faces.
    return fish.toWorld({fish.tag() >= kPufferFish ? -60.0f : 150.0f, 0});
}

void openAddFishPanel(PlayTest& play) {
    openBar(play, "btn_ok", "up");
}

void openCareBar(PlayTest& play) {
    openBar(play, "up", "btn_ok");
}

void chooseCare(PlayTest& play, CURRENTSCENE scene) {
    // A scene outside this map makes `at` throw, as no button leads there.
    const std::map<CURRENTSCENE, int> buttons{
        {SCENE_DALAO, 1}, {SCENE_WEISHI, 2}, {SCENE_ZHUANGSHI, 3}, {SCENE_QINGLI, 4}};
    openCareBar(play);
    play.wait(0.1);  // The clean button works once its badge shows.
    play.tap(numbered("tool1/ui", buttons.at(scene)));
    play.waitForScene(scene);
}

void addFishToTank(PlayTest& play, int species) {
    openAddFishPanel(play);
    play.wait(1);  // The pages sweep past at first.
    const Node& card = cardOf(species);
    // The card's place is measured again after each turn: at x = -300 it lies on a page to the
    // left, at 1500 in a window 1024 wide to the right. The limit of six keeps a card that never
    // comes into view from looping for ever.
    for (int turns = 0; turns < 6 && !play.isOnScreen(play.centerOf(card)); ++turns) {
        play.tap(play.centerOf(card).x < 0 ? "left" : "right");
        play.wait(1.1);
    }
    play.drag(play.centerOf(card), windowSize().center());
    play.wait(1.6);
}

void deleteItem(PlayTest& play, const Node& item, Vec2 at) {
    const Weak<const Node> held = item;
    play.tap(at);
    play.wait(1.1);
    // The delete button hangs below the item itself, so the item must still exist after the wait.
    play.tap(held->at("caozuo_node/func_node/close"));
}

void chooseFood(PlayTest& play, int food) {
    const std::string button = numbered("tool1/yushi", food);
    play.waitUntil([&] { return play.isShown("weiyu") && play.node("weiyu").scaleX() == 1; });
    if (!play.isShown(button)) play.tap("weiyu");
    play.waitUntil([&] { return isReady(button); });
    play.tap(button);
}

void feedFish(PlayTest& play, const Yu& fish) {
    const Weak<const Yu> held = fish;
    // The limit is one second more than a fish takes to become hungry, so even one that has just
    // eaten is ready in time.
    play.waitUntil([&] { return held->isHungry(); }, Yu::kSecondsUntilHungry + 1);
    chooseFood(play, held->foodType);
    play.tap(windowSize().at(0.5f, 0.7f));
    // The lookup counts hidden nodes too, so this waits until the food has been removed, not
    // merely hidden.
    play.waitUntil([&] { return play.nodes("shui/yushi").empty(); });
}

void pickDecoration(PlayTest& play, KELVOZHUANGSHI_LIST kind, int item) {
    const std::map<KELVOZHUANGSHI_LIST, int> buttons{{ZHUANGSHI_SHAZI, 1},
                                                     {ZHUANGSHI_HAIZAO, 2},
                                                     {ZHUANGSHI_SHANHU, 3},
                                                     {ZHUANGSHI_JIASHAN, 4},
                                                     {ZHUANGSHI_SHUIMU, 5}};
    play.waitUntil([] { return isReady("tool1/ui1"); });
    openList(play, numbered("tool1/ui", buttons.at(kind)), kind);
    tapIcon(play, kind, item);
}

void takeTool(PlayTest& play, const std::string& path) {
    play.waitUntil([&] { return play.isShown(path) && play.node(path).opacity() == kUsable; });
    play.wait(1);
    play.driver().down(play.centerOf(play.node(path)));
    // Returns with the finger still down. The caller must move and lift it.
    play.wait(0.6);
}

void netOneFish(PlayTest& play) {
    takeTool(play, "sy/wang");
    const Node& fish = *play.node("root_node/yu").children().front();
    const Node& net = play.node("root_node/wang");
    // Makes up for the gap between the net's centre and its position, so that the centre meets the
    // fish. With a gap of (10, 20) and a fish at (500, 300), the finger goes to (490, 280).
    const Vec2 finger = fish.worldPosition() - (play.centerOf(net) - net.worldPosition());
    play.driver().move(finger);
    play.driver().up(finger);
}

void drainTank(PlayTest& play) {
    takeTool(play, "gj_xishui");
    play.driver().move(windowSize().center());
    play.driver().up(windowSize().center());
}

Vec2 aimTweezers(PlayTest& play, Vec2 target) {
    return aimTip(play, target, {-0.65f, 0.65f});
}

std::vector<Node*> debrisLeft() {
    std::vector<Node*> debris = PlayTest::node("root_node/c").children();
    std::erase_if(debris, [](const Node* node) { return !node->isVisible() || node->name() == "yingzi"; });
    return debris;
}

std::vector<Node*> checkpointsLeft() {
    std::vector<Node*> left;
    for (const Node* layer : PlayTest::node("root_node/zang").children())
        std::ranges::copy_if(layer->children(), std::back_inserter(left), &Node::isVisible);
    return left;
}

void pickOutDebris(PlayTest& play) {
    takeTool(play, "sy/niezi");
    Vec2 finger;
    // The finger stays down for the whole loop. The number of pieces is fixed at the start, and
    // the front of a fresh list is the next one to carry to the dish.
    for (size_t pieces = debrisLeft().size(); pieces > 0; --pieces) {
        aimTweezers(play, play.centerOf(*debrisLeft().front()));
        play.wait(1.1);
        finger = aimTweezers(play, play.centerOf(play.node("xiaopanzi")));
    }
    play.driver().up(finger);
}

void wipeGlass(PlayTest& play) {
    takeTool(play, "sy/maojin");
    Vec2 finger;
    // The list is made once, before the first wipe, so checkpoints that vanish on the way do not
    // disturb the loop.
    for (const Node* checkpoint : checkpointsLeft()) finger = aimTip(play, play.centerOf(*checkpoint));
    play.driver().up(finger);
}

void refillTank(PlayTest& play) {
    play.waitUntil([&] { return play.isShown("shuilongtou") && play.node("shuilongtou").opacity() == kUsable; });
    play.tap("fangshui");
}

void collectCleaningReward(PlayTest& play) {
    play.waitUntil([&] { return play.isShown("guang"); });
    // The shell ignores taps until it has grown.
    play.wait(0.6);
    play.tap(windowSize().center());
    play.wait(4.1);
}

void finishCleaning(PlayTest& play) {
    // Without the net there are no fish here and the loop does nothing. After an earlier catch it
    // nets just the fish that remain.
    for (size_t fish = play.node("root_node/yu").children().size(); fish > 0; --fish) netOneFish(play);
    drainTank(play);
    pickOutDebris(play);
    wipeGlass(play);
    refillTank(play);
    collectCleaningReward(play);
}

}  // namespace game
