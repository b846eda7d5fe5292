/*
 * Loads a layout, scales it to the window, then places it by its alignment. The order is fixed:
 * the placement reads the scale that applyScale has just set. A timeline comes from the same path
 * as its layout and runs on the finished node, under one shared tag.
 */
#include "services/reader_manager.h"

#include "engine/scene/layout.h"
#include "frame/screen_manager.h"

namespace game {
namespace {

// Needs the node's final scale. Edges and corners are reached by moving the node by the spare
// room, while the centre and bottom centre also change its anchor.
void applyAlignment(Node& node, ALIGNTYPE align, Size design) {
    const Size window = windowSize();
    // The room left beside the scaled design. With a window 1000 wide and a design of 800 at scale
    // 1 it is 200, so a right alignment puts x at 200 and the design ends at 1000. A design larger
    // than the window gives a negative offset and hangs over the edge.
    const Size spare{window.width - design.width * node.scaleX(), window.height - design.height * node.scaleY()};
    const auto byAnchor = [&](float fx, float fy) {
        node.setAnchor({fx, fy});
        return window.at(fx, fy);
    };
    const auto position = [&]() -> Vec2 {
        switch (align) {
            case ALIGN_CENTER:
                return byAnchor(0.5f, 0.5f);
            case ALIGN_BOTTOM_CENTER:
                return byAnchor(0.5f, 0);
            case ALIGN_LEFT_TOP:
                return spare.at(0, 1);
            case ALIGN_LEFT_CENTER:
                return spare.at(0, 0.5f);
            case ALIGN_TOP_CENTER:
                return spare.at(0.5f, 1);
            case ALIGN_RIGHT_BOTTOM:
                return spare.at(1, 0);
            case ALIGN_RIGHT_TOP:
                return spare.at(1, 1);
            case ALIGN_RIGHT_CENTER:
                return spare.at(1, 0.5f);
            // ALIGN_LEFT_BOTTOM and ALIGN_NONE both end here, at the origin.
            default:
                return {};
        }
    };
    node.setPosition(position());
}

}  // namespace

void ReaderManager::applyScale(Node& node, SCALETYPE scale, Size design) {
    const float fullX = ScreenManager::getScreenFullScaleX(design.width);
    const float fullY = ScreenManager::getScreenFullScaleY(design.height);
    switch (scale) {
        case SCALE_BIG:
            return node.setScale(ScreenManager::getScreenBigScale(design));
        case SCALE_SMALL:
            return node.setScale(ScreenManager::getScreenSmallScale(design));
        case SCALE_FULL:
            return node.setScale(fullX, fullY);
        case SCALE_FULL_X:
            return node.setScale(fullX);
        case SCALE_FULL_Y:
            return node.setScale(fullY);
        // SCALE_NONE keeps whatever scale the node already has.
        default:
            return;
    }
}

Ref<Node> ReaderManager::getNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale, Size design) {
    Ref<Node> node = loadLayout(path);
    applyScale(*node, scale, design);
    applyAlignment(*node, align, design);
    return node;
}

Ref<Node> ReaderManager::getActionNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                                 Size design) {
    Ref<Node> node = getNodeFromStudio(path, align, scale, design);
    node->run(getActionFromStudio(path, loop));
    return node;
}

Action ReaderManager::getActionFromStudio(const std::string& path, bool loop) {
    return tagged(kTimelineTag, timeline(path, {.loop = loop}));
}

}  // namespace game
