/*
 * Plays the make-up and dress-up tasks by touch. A tool's name is turned into its path on the bar,
 * its list is opened and an item tapped; for a painted category the tool is then pulled out and
 * swept across the sprite. The matching scene must already be open.
 */
#include "support/makeover_play.h"

#include "support/bar_play.h"

namespace game {

Sprite& makeUpSprite(KELVOHUAZHUANG_LIST id) {
    return PlayTest::sceneLayout().at<Sprite>(findMakeUpCategory(id)->sprite);
}

namespace {

/// Her sprites have the same names as the tools, so a tool is known by its page.
std::string pathOnBar(const std::string& tool) {
    for (const Node* page : PlayTest::node("tool").children()) {
        if (page->find(tool)) return page->name() + "/" + tool;
    }
    throw std::runtime_error("the bar has no " + tool);
}

}  // namespace

Node& turnToTool(PlayTest& play, const std::string& name) {
    const std::string path = pathOnBar(name);
    play.waitUntil([&] { return isReady(path); });
    Node& tool = play.node(path);
    const Vec2 middle{windowSize().width / 2, play.centerOf(tool).y};
    // At most one swipe a page. A tool beyond the left edge needs a swipe to the right, and the
    // other way round.
    for (size_t swipes = play.node("tool").children().size(); swipes > 0; --swipes) {
        const float x = play.centerOf(tool).x;
        if (x > 0 && x < windowSize().width) break;
        play.drag(middle, middle + windowSize().at(x < 0 ? 0.3f : -0.3f, 0));
        play.wait(0.3);
    }
    return tool;
}

void pullOutTool(PlayTest& play, const std::string& tool) {
    const Vec2 place = play.centerOf(turnToTool(play, tool));
    play.driver().down(place);
    play.driver().move(place + windowSize().at(0, 0.09f));
}

Vec2 aimBrush(PlayTest& play, Vec2 target) {
    // From the copy itself, which is still tilted for a moment after it has been picked up.
    const Node& brush = play.node("drop_view");
    // The tip lies at 5% of the width and 95% of the height; going through world coordinates takes
    // the present tilt into account.
    const Vec2 reach = brush.toWorld(brush.size().at(0.05f, 0.95f)) - brush.worldPosition();
    // The reach is already subtracted, so the empty tip keeps aimTip from adding an offset of its
    // own.
    return aimTip(play, target - reach, {});
}

void pickMakeUp(PlayTest& play, KELVOHUAZHUANG_LIST id, int item) {
    const char* tool = findMakeUpCategory(id)->tool;
    turnToTool(play, tool);
    openList(play, pathOnBar(tool), id);
    tapIcon(play, id, item);
}

void pickOutfit(PlayTest& play, KELVOZHUANGBAN_LIST id, int item) {
    const std::string button = pathOnBar(dressUpCategory(id).name);
    play.waitUntil([&] { return isReady(button); });
    openList(play, button, id);
    tapIcon(play, id, item);
}

void paintLayer(PlayTest& play, KELVOHUAZHUANG_LIST id, int color) {
    constexpr float kRowHeight = 20;
    pickMakeUp(play, id, color);
    pullOutTool(play, findMakeUpCategory(id)->tool);
    play.wait(0.6);

    const Sprite& layer = makeUpSprite(id);
    Vec2 finger;
    // The extra row makes the last pass reach the far edge: a height of 50 gives rows at 0, 20, 40
    // and 60.
    for (float y = 0; y < layer.size().height + kRowHeight; y += kRowHeight) {
        for (const float across : {0.0f, 0.5f, 1.0f})
            finger = aimBrush(play, layer.toWorld({across * layer.size().width, y}));
    }
    letGo(play, finger);
}

void finishMakeUp(PlayTest& play, int item) {
    // Both functions take the same arguments; for a painted category the item is the colour.
    for (const MakeUpCategory& category : kMakeUpCategories)
        (category.isPainted() ? paintLayer : pickMakeUp)(play, category.id, item);
}

void finishDressUp(PlayTest& play, int item) {
    for (const DressUpCategory& category : kDressUpCategories) pickOutfit(play, category.id, item);
}

}  // namespace game
