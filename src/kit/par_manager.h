#pragma once

#include "engine/particles/particle_system.h"
#include "frame/prelude.h"

namespace game {

/// Plays the game's particle effects, most with their sound.
class ParManager : public Singleton<ParManager> {
public:
    /// On the effect layer, scaled to the window.
    static ParticleSystem& addParticle(const std::string& file, Vec2 worldPoint);
    static ParticleSystem& addParticle(const std::string& file, const Node& at);
    /// Inside the node, at fractions of its size.
    static ParticleSystem& addNodeParticle(const std::string& file, Node& node, float fx = 0.5f, float fy = 0.5f);

    /// Something has appeared.
    static void addChuXianParticle(const Node& node);
    /// A large and a small success.
    static void addWanChengParticle(const Node& node, bool withSound);
    static void addWanChengXiaoParticle(const Node& node, bool withSound);
    /// Confetti for a finished task.
    static void addTongGuanPar();

    /// An item has been put on or placed.
    static void addXiangLianPar(const Node& node, float scale);
    /// One sparkle at each ear, and at each eye.
    static void addErHuanPar(const Node& earrings);
    static void addYanJingPar(const Node& eyes);
    /// A change of clothes.
    static void addHuanZhuangParticle(const Node& garment, bool swirl);
    static void addHuanFengMianParticle(const Node& node);
    /// A change of background.
    static void addBgParticle(Node& node, int number);

    /// A sparkle that circles the node for ever.
    static void addHuanRaoParticle(Node& node);
    /// A glow that points the node out, until it is removed.
    static void addEffTiShi(const Node& node, float scale);
    static void removeEffTiShi(const Node& node);
};

}  // namespace game
