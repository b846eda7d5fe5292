#pragma once

#include <vector>

#include "engine/storage/json_fwd.h"

namespace engine {

/// Keyframed animation counts in frames of this rate.
inline constexpr float kKeyframesPerSecond = 60;

/// One value over time.
class Track {
public:
    Track() = default;
    /// Reads a list of [frame, value] or [frame, value, easing], in rising order of frames.
    explicit Track(const Json& keys);

    explicit operator bool() const { return !keys_.empty(); }
    /// Holds the first value before the first key and the last after the last; `otherwise` if there is no key.
    float at(float frame, float otherwise = 0) const;

private:
    struct Keyframe {
        float frame;
        float value;
        float (*easeToNext)(float);
    };
    std::vector<Keyframe> keys_;
};

/// The tracks of one node or bone. `x` and `y` are offsets from its resting place.
struct Keyframes {
    Keyframes() = default;
    explicit Keyframes(const Json& tracks);

    Track x, y, rotation, scaleX, scaleY, opacity, visible;
};

}  // namespace engine
