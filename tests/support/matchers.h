/*
 * Gives GoogleTest readable printouts of the engine's points, sizes, boxes and pixels, and gives
 * tests matchers that allow for rounding. The PrintTo overloads stand in the engine's namespace
 * because GoogleTest finds them by argument-dependent lookup.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << '[' << box.left << ", " << box.bottom << ", " << box.right << ", " << box.top << ']';
}
// The unary plus promotes a channel to int, as a stream prints a byte-sized number as a character.
inline void PrintTo(Pixel p, std::ostream* out) {
    *out << "rgba(" << +p.r << ", " << +p.g << ", " << +p.b << ", " << +p.a << ')';
}

}  // namespace engine

namespace game {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

inline testing::Matcher<engine::Vec2> IsNear(engine::Vec2 point, float within = 0.01f) {
    return testing::AllOf(testing::Field("x", &engine::Vec2::x, testing::FloatNear(point.x, within)),
                          testing::Field("y", &engine::Vec2::y, testing::FloatNear(point.y, within)));
}

MATCHER_P4(IsColor, r, g, b, a, "") {
    // The bound is inclusive: a wanted 200 accepts 197 to 203.
    const auto close = [](int actual, int wanted) { return std::abs(actual - wanted) <= 3; };
    return close(arg.r, r) && close(arg.g, g) && close(arg.b, b) && close(arg.a, a);
}

/// A box that lies whole inside the given one.
MATCHER_P(LiesWithin, outer, "") {
    return arg.left >= outer.left && arg.right <= outer.right && arg.bottom >= outer.bottom && arg.top <= outer.top;
}

/// The pixel under a window point.
inline engine::Pixel pixelAt(const engine::Image& image, engine::Vec2 point) {
    // Window y counts up from the bottom and image rows count down from the top. In an image 100
    // high, y = 0 reads row 99 and y = 99.5 reads row 0.
    return image.at(static_cast<int>(point.x), image.height() - 1 - static_cast<int>(point.y));
}

}  // namespace game
