/*
 * Builds short animations from actions and sets them running on the caller's nodes, or on veils of
 * its own over the window. Nothing is kept between calls, so a node's present position and scale
 * are the starting data. Calls that do not stop earlier actions run alongside them.
 */
#include "kit/effect_manager.h"

#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/random.h"
#include "services/sound_manager.h"

namespace game {
namespace {

// Shifts by a full design width. Were that 640, x 400 would go to 1040 and x 100 to -540; the
// exact middle counts as right.
Vec2 offNearerSide(Vec2 place) {
    return place + Vec2{place.x >= kDesignSize.width / 2 ? kDesignSize.width : -kDesignSize.width, 0};
}

Action refusal() {
    // The moves add up to zero (8 - 16 + 8), so the node ends where it began, after 0.3 seconds.
    return repeat(sequence(moveBy(0.025f, {8, 0}), moveBy(0.05f, {-16, 0}), moveBy(0.025f, {8, 0})), 3);
}

Sprite& addVeil(const std::string& picture, int opacity) {
    Sprite& veil = EffectLayer::getInstance().add(stretchedOverWindow(picture), EffectLayer::kCurtainZ);
    veil.setOpacity(opacity);
    return veil;
}

}  // namespace

void EffectManager::playBySmallToBig(Node& node, float sx, float sy) {
    node.setScale(0);
    node.run(easeBackOut(scaleTo(0.5f, sx, sy)));
}

void EffectManager::playByBigToSmall(Node& node, float sx, float sy) {
    node.setScale(sx, sy);
    node.run(easeBackIn(scaleTo(0.5f, 0)));
}

void EffectManager::playToFlatToInit(Node& node, float sx, float sy) {
    node.stopActions();
    node.run(squash(sx, sy));
}

void EffectManager::playShake(Node& node) {
    node.run(rock());
}

void EffectManager::playJump(Node& node) {
    node.run(hop(node.position()));
}

void EffectManager::addToolEffect(Node& tool) {
    sound().playAddTool();
    // The tool must be standing at its place when this is called, since that position becomes the
    // end of the flight.
    const Vec2 home = tool.position();
    tool.setVisible(true);
    tool.setPosition(offNearerSide(home));
    tool.run(sequence(easeBackOut(moveTo(0.8f, home)), rock()));
}

// Leaves the tool hidden off to the side. Its position must be set again before `addToolEffect`
// can bring it back to its place.
void EffectManager::removeToolEffect(Node& tool) {
    tool.run(sequence(easeBackOut(moveTo(1, offNearerSide(tool.position()))), hide()));
}

void EffectManager::shakeNode(Node& node) {
    sound().playTimeEffect("unuse.mp3", 0.3f);
    node.run(refusal());
    // Its shadow if that comes first; otherwise the node itself, which then shakes twice as hard.
    if (node.parent()) node.parent()->childWithTag(node.tag())->run(refusal());
}

void EffectManager::addPrintScreen() {
    sound().playEffect("printscreen/xiangji.mp3");
    addVeil("printscreen/effect.png", 100)
        .run(sequence(repeat(sequence(fadeTo(0.05f, 255), fadeTo(0.05f, 100)), 2), removeSelf()));
}

void EffectManager::addZhuanChang() {
    // Two seconds in all, with full black in the middle one.
    addVeil("hei.png", 0).run(sequence(fadeIn(0.5f), delay(1), fadeOut(0.5f), removeSelf()));
}

void EffectManager::addDuiGou(Node& node) {
    auto& tick = node.addNew<Sprite>("duigou.png");
    tick.setName("duigou");
    tick.setAnchor({0.5f, 0});
    tick.setPosition(node.size().at(0.5f, 0));
    tick.run(squash(1, 1));
    ParManager::addWanChengXiaoParticle(node, false);
}

void EffectManager::addZhaYan(Node& eyelids) {
    // The wait is drawn once for each call, so one picture blinks at a steady beat: a draw of 2
    // gives 1.7 seconds.
    eyelids.run(forever(hide(), delay(1.5f + randomFloatBelow(3) / 10), show(), delay(0.1f)));
}

void EffectManager::addPinTu(Node& node) {
    node.run(sequence(scaleTo(0.5f, 1.2f), delay(0.2f),
                      spawn(scaleTo(0.6f, 1), sequence(rotateTo(0.3f, 180), rotateTo(0.3f, 360)))));
}

void EffectManager::addToBigUI(Node& node) {
    // A shrinking still under way would otherwise fight over the scale.
    node.stopActions();
    node.setVisible(true);
    playBySmallToBig(node, 1, 1);
}

void EffectManager::removeToBigUI(Node& node) {
    node.stopActions();
    // Starts from the present scale, so an opening cut short at 0.6 shrinks from 0.6.
    playByBigToSmall(node, node.scaleX(), node.scaleY());
}

// The sprite must have a parent. Only texture, position and scale are carried over.
Sprite& EffectManager::getNewSprite(const Sprite& sprite) {
    auto& twin = sprite.parent()->addNew<Sprite>(sprite.texture());
    twin.setPosition(sprite.position());
    twin.setScale(sprite.scaleX(), sprite.scaleY());
    return twin;
}

}  // namespace game
