#pragma once

#include <cmath>
#include <numbers>

/// Curves from time to progress. Each runs from 0 to 1; the `back` ones overshoot on the way.
namespace engine::easing {

inline float in(float t, float rate) {
    return std::pow(t, rate);
}
inline float out(float t, float rate) {
    return std::pow(t, 1 / rate);
}
inline float inOut(float t, float rate) {
    return t < 0.5f ? in(2 * t, rate) / 2 : 1 - in(2 - 2 * t, rate) / 2;
}
inline float sine(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}
inline float exponentialOut(float t) {
    return 1 - std::exp2(-10 * t);
}

inline float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
inline float backOut(float t) {
    return 1 - backIn(1 - t);
}

}  // namespace engine::easing
