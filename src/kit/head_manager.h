#pragma once

#include "frame/prelude.h"

namespace game {

/// Where a hand goes on its node. The tapping hand and the guide hand read these differently.
enum HEADPOSITION : int {
    HEAD_AT_NODE = 1,
    HEAD_BELOW = 2,
    HEAD_ABOVE = 4,
    HEAD_RIGHT = 6,
    HEAD_CENTER = 8,
};

/// The hands that show a child where to tap and where to drag. Points are world points.
class HeadManager : public Singleton<HeadManager> {
public:
    /// A tapping hand, in place of the tapping, sliding and guide hands so far.
    static void addClickHead(const Node& node, HEADPOSITION where);
    static void removeClickHead();

    /// A hand that slides from one point to another, in place of the tapping, sliding and guide hands so far.
    static void addMoveHead(Vec2 from, Vec2 to);
    static void addMoveHead(const Node& from, Vec2 to) { addMoveHead(from.worldPosition(), to); }
    static void addMoveHead(const Node& from, const Node& to) { addMoveHead(from, to.worldPosition()); }
    /// A hand that walks through the points, in place of the sliding hand only.
    static void addMoveHead(const std::vector<Vec2>& points);
    static void setMoveHeadVisible(bool visible);
    static void removeMoveHead();

    static void addCircleHead(const Node& node);
    static void removeCircleHead();

    /// A hand that points at a target. Other hands stay.
    static void addGuideHead(const Node& target, HEADPOSITION how);
    static void addGuideHeadWithRotate(const Node& target, float angle);
    static void removeGuideHead();
    static void removeGuideHead(const Node& target);
};

}  // namespace game
