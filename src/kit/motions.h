#pragma once

#include "frame/prelude.h"

namespace game {

// Small motions that many scenes share. All but `squash` go on for ever.

/// Flat, tall, and back to the given scale: a button being pressed.
inline Action squash(float sx, float sy) {
    return sequence(scaleTo(0.1f, 1.1f * sx, 0.7f * sy), scaleTo(0.1f, 0.9f * sx, 1.1f * sy), scaleTo(0.1f, sx, sy));
}

/// Grows by the factor and shrinks back.
inline Action pulse(float factor, float secondsEachWay) {
    return forever(scaleBy(secondsEachWay, factor), scaleBy(secondsEachWay, 1 / factor));
}

/// Floats up and down, as the rooms of the map do.
inline Action bob() {
    return forever(moveBy(1, {0, 15}), moveBy(1, {0, -15}));
}

/// Tilts left and right.
inline Action rock(float angle = 15, float secondsEachWay = 0.5f) {
    return forever(rotateTo(secondsEachWay, -angle), rotateTo(secondsEachWay, angle));
}

/// Turns clockwise.
inline Action spin(float secondsPerHalfTurn) {
    return forever(rotateTo(secondsPerHalfTurn, 180), rotateTo(secondsPerHalfTurn, 360),
                   callWithNode([](Node& node) { node.setRotation(0); }));
}

/// Jumps on the spot.
inline Action hop(Vec2 spot, float height = 50, float seconds = 0.5f) {
    return forever(jumpTo(seconds, spot, height));
}

/// Travels round the edge of a content box from its origin, a side a second.
inline Action circleBox(Size box) {
    return forever(moveTo(1, box.at(1, 0)), moveTo(1, box.at(1, 1)), moveTo(1, box.at(0, 1)), moveTo(1, {}));
}

/// A jellyfish's tentacles: a quick stroke, and a slow drawing-in.
inline Action tentacleStroke() {
    return forever(scaleTo(0.5f, 1, 1), scaleTo(1.5f, 1, 0.5f));
}

}  // namespace game
