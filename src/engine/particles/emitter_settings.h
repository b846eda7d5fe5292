#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// One stream of particles of a particle file. docs/formats.md describes the fields.
struct EmitterSettings {
    /// Each particle draws its own value from x to y.
    using Range = Vec2;
    /// Values spread evenly over a particle's life.
    using Curve = std::vector<float>;

    std::string picture;
    bool additive = false;
    /// Whether particles ride with their node or stay where they were emitted.
    bool follows = false;
    float delay = 0;
    int burst = 0;
    float rate = 0;

    Range life;
    Vec2 offset;
    Vec2 area;
    Range radius;
    Range direction;
    Range speed;
    Vec2 gravity;
    float drag = 0;
    float sway = 0;
    float swayRate = 0;

    Range size;
    Range rotation;
    Range spin;
    float flutter = 0;
    std::vector<Color> colors;
    Curve sizeOverLife;
    Curve opacityOverLife;
};

struct ParticleFile {
    /// Seconds of emitting; negative for ever.
    float duration = 0;
    /// Seconds that have already passed when the effect first shows.
    float headStart = 0;
    std::vector<EmitterSettings> emitters;
};

/// Parsed once for the whole run. A file that cannot be read is reported and emits nothing.
const ParticleFile& particleFile(const std::string& path);

}  // namespace engine
