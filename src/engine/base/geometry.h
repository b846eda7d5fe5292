#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A point or a displacement; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Exactly `to` when `t` is 1.
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(float fx, float fy) const { return {width * fx, height * fy}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect from(Vec2 corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect around(Vec2 center, Size size) { return from(center - size.center(), size); }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Size size() const { return {right - left, top - bottom}; }
    constexpr Vec2 center() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool isEmpty() const { return !(right > left && top > bottom); }

    /// Edges count as inside, but a rectangle without area holds no point.
    constexpr bool contains(Vec2 p) const {
        return !isEmpty() && p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    /// The box around both.
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    /// Scales, then turns clockwise by `rotation` degrees, then moves to `position`.
    static Affine placing(Vec2 position, float rotation, Vec2 scale) {
        if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
        const float cos = std::cos(radians(rotation));
        const float sin = std::sin(radians(rotation));
        return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    constexpr Rect apply(const Rect& r) const {
        const Vec2 p[] = {apply(Vec2{r.left, r.bottom}), apply(Vec2{r.right, r.bottom}), apply(Vec2{r.left, r.top}),
                          apply(Vec2{r.right, r.top})};
        return {std::min({p[0].x, p[1].x, p[2].x, p[3].x}), std::min({p[0].y, p[1].y, p[2].y, p[3].y}),
                std::max({p[0].x, p[1].x, p[2].x, p[3].x}), std::max({p[0].y, p[1].y, p[2].y, p[3].y})};
    }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    constexpr float determinant() const { return a * d - b * c; }

    /// A map that squashes everything flat has no inverse; its stand-in sends every point far out of reach.
    constexpr Affine inverse() const {
        constexpr float kFarAway = -1e6f;
        const float det = determinant();
        if (det > -1e-12f && det < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kGrey{166, 166, 166};

/// What a picture's colours and its alpha are multiplied by when drawn, each from 0 to 1.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Tint of(Color color, float alpha) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha};
    }
    constexpr Tint operator*(const Tint& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

}  // namespace engine
