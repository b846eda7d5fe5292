/*
 * Starts particle effects from plist files, most with a sound. Many go through `addParticle`,
 * which puts a system on the effect layer at a world point, gives it the window's scale and
 * returns it for further changes. Pairs and zigzag trails come from shared helpers; the trails
 * follow a path of their own and remove themselves. Effects that belong to one node are added
 * inside it instead.
 */
#include "kit/par_manager.h"

#include <array>

#include "frame/layers.h"
#include "frame/screen_manager.h"
#include "kit/motions.h"
#include "services/random.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr const char* kItemSparkle = "particle/huazhuang/particle_xl.plist";
constexpr const char* kItemSound = "huanzhuang.mp3";

/// The heights at which a zigzag turns, in sevenths of its node.
using Turns = std::array<float, 6>;

std::string anySmallSuccess() {
    return numbered("particle/wancheng/particle_xiaoxm", randomBelow(3) + 1, ".plist");
}

/// Two systems, at `offset` to either side of the node's position.
void addPair(const std::string& file, const Node& node, Vec2 offset, float scale) {
    for (const Vec2 place : {node.position() - offset, node.position() + offset}) {
        // The place is in the parent's space, so the node must have a parent. `setScale` here
        // replaces the window's scale set by `addParticle`.
        ParManager::addParticle(file, node.parent()->toWorld(place)).setScale(scale);
    }
    sound().playEffect(kItemSound);
}

/// Sends a trail from side to side of the node, turning `inset` of its width short of each edge.
void addZigzag(const std::string& file, Node& parent, const Node& node, bool fromLeft, float inset,
               const Turns& turns) {
    std::vector<Vec2> points;
    bool atRight = fromLeft;
    for (const float height : turns) {
        // From the left, the first turn is at the right: for a node 700 by 700 and an inset of
        // 1/7, height 1 gives (600, 100) and height 2 gives (100, 200).
        points.push_back(node.toWorld(node.size().at(atRight ? 1 - inset : inset, height / 7)));
        atRight = !atRight;
    }
    auto& trail = parent.addNew<ParticleSystem>(file);
    trail.setPosition(node.toWorld(node.size().at(fromLeft ? 0 : 1, 0)));
    // Emission lasts as long as the path, so the trail dies out where the path ends.
    trail.setDuration(2);
    trail.setRemovesItselfWhenFinished(true);
    trail.run(splineThrough(2, std::move(points)));
}

void addSwirl(const std::string& file, const Node& node, float inset) {
    sound().playEffect("huanyifu.mp3");
    // Four trails: a rising and a falling set of turns, each begun from both sides.
    for (const Turns& turns : {Turns{1, 2, 3, 4, 5, 6.3f}, Turns{6.3f, 5, 4, 3, 2, 1}}) {
        for (const bool fromLeft : {true, false})
            addZigzag(file, EffectLayer::getInstance(), node, fromLeft, inset, turns);
    }
}

}  // namespace

ParticleSystem& ParManager::addParticle(const std::string& file, Vec2 worldPoint) {
    auto& system = EffectLayer::getInstance().addNew<ParticleSystem>(file);
    system.setPosition(worldPoint);
    system.setScale(ScreenManager::getScreenSmallScale());
    return system;
}

ParticleSystem& ParManager::addParticle(const std::string& file, const Node& at) {
    return addParticle(file, at.worldPosition());
}

ParticleSystem& ParManager::addNodeParticle(const std::string& file, Node& node, float fx, float fy) {
    auto& system = node.addNew<ParticleSystem>(file);
    system.setPosition(node.size().at(fx, fy));
    return system;
}

void ParManager::addChuXianParticle(const Node& node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    sound().playEffect("chuxian.mp3");
}

void ParManager::addWanChengParticle(const Node& node, bool withSound) {
    addParticle("particle/wancheng/particle_xingxing.plist", node);
    if (withSound) sound().playEffect("wancheng.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node& node, bool withSound) {
    addParticle(anySmallSuccess(), node);
    if (withSound) sound().playEffect("xiaochenggong.mp3");
}

void ParManager::addTongGuanPar() {
    sound().playEffect("Dunmarrow/zhizuowancheng.mp3");
    for (int n = 1; n <= 3; ++n) addParticle(numbered("wancheng/particle_cg", n, ".plist"), windowSize().at(0.5f, 1));
}

void ParManager::addXiangLianPar(const Node& node, float scale) {
    addParticle(kItemSparkle, node).setScale(scale);
    sound().playEffect(kItemSound);
}

void ParManager::addErHuanPar(const Node& earrings) {
    // `addPair` works in the parent's space, so the width is scaled first: 200 wide at scale 0.5
    // gives 45 to either side.
    addPair(anySmallSuccess(), earrings, earrings.size().at(0.45f * earrings.scaleX(), 0), 0.8f);
}

void ParManager::addYanJingPar(const Node& eyes) {
    // The negative height is subtracted on the left and added on the right: for a node 100 high,
    // the left sparkle sits 11 higher and the right one 11 lower.
    addPair(kItemSparkle, eyes, eyes.size().at(0.25f * eyes.scaleX(), -0.11f), 1);
}

void ParManager::addHuanZhuangParticle(const Node& garment, bool swirl) {
    // `addSwirl` plays its own sound, so this way out skips the one below.
    if (swirl)
        return addSwirl(numbered("particle/huanzhuang/particle_hz", randomBelow(2) + 2, ".plist"), garment, 1 / 7.0f);
    addParticle(anySmallSuccess(), garment).setScale(1);
    sound().playEffect(kItemSound);
}

void ParManager::addHuanFengMianParticle(const Node& node) {
    addSwirl(numbered("particle/Dunmarrow/particle_huan", randomBelow(2) + 1, ".plist"), node, 0);
}

void ParManager::addBgParticle(Node& node, int number) {
    const std::string file = numbered("Dunmarrow/particle_beijing", number, ".plist");
    addZigzag(file, node, node, true, 0, {0, 1.3f, 2.6f, 3.9f, 5.5f, 6.5f});
    addZigzag(file, node, node, false, 0, {0, 1.3f, 2.6f, 3.9f, 5.2f, 6.5f});
    sound().playEffect(kItemSound);
}

void ParManager::addHuanRaoParticle(Node& node) {
    ParticleSystem& sparkle = addNodeParticle("particle/huanrao/particle_huanrao.plist", node, 0, 0);
    sparkle.setName("huanrao_par");
    // The path starts and ends at the origin, where the sparkle was put, so the rounds join
    // without a jump.
    sparkle.run(circleBox(node.size()));
}

void ParManager::addEffTiShi(const Node& node, float scale) {
    // The node's name is the key, so a second call adds nothing, and nodes of the same name share
    // one glow.
    if (EffectLayer::getInstance().find(node.name())) return;
    ParticleSystem& glow = addParticle("particle/particle_q.plist", node);
    glow.setName(node.name());
    // Multiplies the window's scale instead of replacing it: 0.8 with 1.5 gives 1.2.
    glow.setScale(glow.scaleX() * scale);
}

void ParManager::removeEffTiShi(const Node& node) {
    // The glow is found by name, so the node must still bear the name it had when the glow was
    // added.
    EffectLayer::getInstance().removeChild(node.name());
}

}  // namespace game
