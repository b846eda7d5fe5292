#pragma once

#include "frame/prelude.h"

namespace game {

/// Ready-made animations for a scene's own nodes.
class EffectManager : public Singleton<EffectManager> {
public:
    static void playBySmallToBig(Node& node, float sx, float sy);
    static void playByBigToSmall(Node& node, float sx, float sy);
    /// The squash of a press. Stops whatever the node was doing.
    static void playToFlatToInit(Node& node, float sx, float sy);
    static void playShake(Node& node);
    static void playJump(Node& node);

    /// A tool flies in from the nearer side and rocks; and flies out again.
    static void addToolEffect(Node& tool);
    static void removeToolEffect(Node& tool);
    /// The head-shake of a tool that cannot be used now.
    static void shakeNode(Node& node);

    /// The camera's flash.
    static void addPrintScreen();
    /// The window fades to black and back.
    static void addZhuanChang();
    /// Puts a tick on the node.
    static void addDuiGou(Node& node);
    /// For a picture of closed eyes: shows it for a blink now and then.
    static void addZhaYan(Node& eyelids);
    /// The flourish of a finished puzzle.
    static void addPinTu(Node& node);
    static void addToBigUI(Node& node);
    static void removeToBigUI(Node& node);

    /// Adds a twin of the sprite beside it.
    static Sprite& getNewSprite(const Sprite& sprite);
    /// The position that would put `a` where `b` is.
    static Vec2 getNodeVec2(const Node& a, const Node& b) { return a.toParent(b.worldPosition()); }
};

}  // namespace game
