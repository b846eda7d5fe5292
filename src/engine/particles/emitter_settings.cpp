/*
 * Turns the JSON of a particle file into settings and keeps the result by path for the run.
 * Particle systems hold pointers into the kept entries, which the map never moves, so an entry
 * must stay unchanged while a system plays it.
 */
#include "engine/particles/emitter_settings.h"

#include "engine/base/per_run.h"
#include "engine/storage/documents.h"

namespace engine {
namespace {

EmitterSettings readEmitter(const Json& json) {
    allowOnly(json,
              {"picture", "additive", "follows",   "delay",   "burst",   "rate",         "life",           "offset",
               "area",    "radius",   "direction", "speed",   "gravity", "drag",         "sway",           "swayRate",
               "size",    "rotation", "spin",      "flutter", "colors",  "sizeOverLife", "opacityOverLife"});
    // The picture, the life and the size have no default, so an emitter without one of them fails
    // to load.
    EmitterSettings emitter{
        .picture = json.at("picture"),
        .additive = json.value("additive", false),
        .follows = json.value("follows", false),
        .delay = json.value("delay", 0.0f),
        .burst = json.value("burst", 0),
        .rate = json.value("rate", 0.0f),
        .life = json.at("life"),
        .offset = json.value("offset", Vec2{}),
        .area = json.value("area", Vec2{}),
        .radius = json.value("radius", Vec2{}),
        .direction = json.value("direction", Vec2{0, 360}),
        .speed = json.value("speed", Vec2{}),
        .gravity = json.value("gravity", Vec2{}),
        .drag = json.value("drag", 0.0f),
        .sway = json.value("sway", 0.0f),
        .swayRate = json.value("swayRate", 0.5f),
        .size = json.at("size"),
        .rotation = json.value("rotation", Vec2{}),
        .spin = json.value("spin", Vec2{}),
        .flutter = json.value("flutter", 0.0f),
        .colors = json.value("colors", std::vector{kWhite}),
        .sizeOverLife = json.value("sizeOverLife", std::vector{1.0f}),
        .opacityOverLife = json.value("opacityOverLife", std::vector{1.0f, 1.0f, 0.0f}),
    };
    // Particles index these lists without checking; an empty curve would make its size minus one
    // wrap round to a huge number.
    if (emitter.colors.empty() || emitter.sizeOverLife.empty() || emitter.opacityOverLife.empty()) {
        throw std::runtime_error("an emitter has an empty list");
    }
    // A range may run either way, so the smaller end counts: 3 to -1 is refused as well. Drawing
    // divides a particle's age by its life.
    if (std::min(emitter.life.x, emitter.life.y) <= 0) throw std::runtime_error("a particle's life must be above 0");
    return emitter;
}

}  // namespace

const ParticleFile& particleFile(const std::string& path) {
    static PerRun<std::map<std::string, ParticleFile>> parsed;
    // The entry is made before the file is read, so a file that fails stays as an empty entry and
    // is not read again during the run.
    const auto [entry, isNew] = parsed->try_emplace(path);
    ParticleFile& result = entry->second;
    if (isNew) {
        readPlistAsset(path, [&](const Json& json) {
            allowOnly(json, {"duration", "headStart", "emitters"});
            // Filled on the side and moved over at the end, so that a bad emitter halfway through
            // leaves no half-read file behind.
            ParticleFile file{json.at("duration"), json.value("headStart", 0.0f), {}};
            for (const Json& emitter : json.at("emitters")) file.emitters.push_back(readEmitter(emitter));
            result = std::move(file);
        });
    }
    return result;
}

}  // namespace engine
