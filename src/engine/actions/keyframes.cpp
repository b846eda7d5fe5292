/*
 * Turns JSON lists of keys into tracks and works out a track's value at any frame. Unknown easings
 * and keys out of order throw while reading, so `Track::at` can rely on sorted keys and a usable
 * curve in each. A property that is not in the JSON becomes an empty track, for which the caller's
 * fallback is used.
 */
#include "engine/actions/keyframes.h"

#include <map>

#include "engine/actions/easing.h"
#include "engine/storage/documents.h"

namespace engine {
namespace {

using Curve = float (*)(float);

Curve curveNamed(const std::string& name) {
    static const std::map<std::string, Curve> kCurves = {
        {"smooth", easing::sine},
        {"linear", [](float t) { return t; }},
        {"step", [](float) { return 0.0f; }},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"backIn", easing::backIn},
        {"backOut", easing::backOut},
    };
    const auto curve = kCurves.find(name);
    if (curve == kCurves.end()) throw std::runtime_error("unknown easing \"" + name + "\"");
    return curve->second;
}

}  // namespace

Track::Track(const Json& keys) {
    for (const Json& key : keys) {
        const Json& value = key.at(1);
        const bool isSwitch = value.is_boolean();
        // Without a named easing, switches hold their value until the next key and numbers glide.
        const std::string curve = key.size() > 2 ? key[2].get<std::string>() : isSwitch ? "step" : "smooth";
        const float frame = key.at(0);
        // Equal frames are refused too, because `at` divides by the distance between neighbouring
        // keys.
        if (!keys_.empty() && frame <= keys_.back().frame) throw std::runtime_error("keyframes out of order");
        keys_.push_back(
            {frame, isSwitch ? static_cast<float>(value.get<bool>()) : value.get<float>(), curveNamed(curve)});
    }
}

float Track::at(float frame, float otherwise) const {
    if (keys_.empty()) return otherwise;
    // Finds the first key after `frame`, so a frame exactly on a key already belongs to the
    // stretch that key begins. With linear keys [0, 10] and [20, 30], frame 5 is a quarter of the
    // way and gives 15.
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Keyframe::frame);
    if (next == keys_.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys_.end()) return last.value;
    return std::lerp(last.value, next->value, last.easeToNext((frame - last.frame) / (next->frame - last.frame)));
}

Keyframes::Keyframes(const Json& tracks) {
    allowOnly(tracks, {"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", "visible", "frames", "start"});
    const auto track = [&](const char* name) { return tracks.contains(name) ? Track(tracks[name]) : Track(); };
    x = track("x");
    y = track("y");
    rotation = track("rotation");
    // An axis with a track of its own ignores `scale`; the other axis still uses it.
    scaleX = track(tracks.contains("scaleX") ? "scaleX" : "scale");
    scaleY = track(tracks.contains("scaleY") ? "scaleY" : "scale");
    opacity = track("opacity");
    visible = track("visible");
}

}  // namespace engine
