/*
 * Simulates and draws the particles of each emitter in a file. An update first runs off the head
 * start, then one step of the frame's length; a step ages and moves the living particles, drops
 * the dead and emits new ones. Positions are kept relative to the emitter, and only drawing
 * chooses between the node's present transform and the place of birth. When nothing is emitted or
 * alive, the system drops its emitters and stops updating.
 */
#include "engine/particles/particle_system.h"

#include <random>

#include "engine/base/per_run.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// From 0 to 1. Particles have a generator of their own, so that a change of art never changes the game's luck.
float chance() {
    static PerRun<std::minstd_rand> generator;
    // The highest result is 65535/65536, never 1, so chance times a list's size, cut to a whole
    // number, is a valid index.
    return static_cast<float>((*generator)() % 65536) / 65536;
}

float drawFrom(EmitterSettings::Range range) {
    return std::lerp(range.x, range.y, chance());
}

// Takes a curve of at least one value and t from 0 to 1. For the curve 1, 1, 0 and t of 0.75,
// along is 1.5, so the answer lies halfway between the second and third values: 0.5.
float valueAt(const EmitterSettings::Curve& curve, float t) {
    const float along = t * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<size_t>(along);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], along - static_cast<float>(index));
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& path)
    : file_(path), duration_(particleFile(path).duration), headStart_(particleFile(path).headStart) {
    for (const EmitterSettings& settings : particleFile(path).emitters) {
        emitters_.push_back({&settings, textures().get(settings.picture), {}});
    }
    setUpdating(true);
}

void ParticleSystem::dieAway() {
    // Ends emitting even for a system that was to last for ever, as elapsed_ is never below 0.
    duration_ = 0;
    removesItself_ = true;
    // A system that had already finished no longer updates; it needs one more update to remove
    // itself.
    setUpdating(true);
}

size_t ParticleSystem::particleCount() const {
    size_t count = 0;
    for (const Emitter& emitter : emitters_) count += emitter.particles.size();
    return count;
}

void ParticleSystem::update(float seconds) {
    constexpr float kHeadStartStep = 0.1f;
    // Whole steps only, so a head start of 0.25 seconds runs three steps, 0.3 seconds in all.
    while (headStart_ > 0) {
        simulate(kHeadStartStep);
        headStart_ -= kHeadStartStep;
    }
    simulate(seconds);

    if (isEmitting() || particleCount() > 0) return;
    emitters_.clear();
    setUpdating(false);
    // Comes last, because the parent may hold the only owning handle and removal may then destroy
    // this object.
    if (removesItself_) removeFromParent();
}

void ParticleSystem::simulate(float seconds) {
    const Affine world = worldTransform();
    for (Emitter& emitter : emitters_) {
        const EmitterSettings& settings = *emitter.settings;
        // Exponential, so the share of speed kept does not depend on the frame rate: two steps of
        // 0.05 seconds slow a particle by the same factor as one of 0.1.
        const float speedKept = std::exp(-settings.drag * seconds);
        for (Particle& particle : emitter.particles) {
            particle.age += seconds;
            particle.velocity = (particle.velocity + settings.gravity * seconds) * speedKept;
            particle.position += particle.velocity * seconds;
        }
        std::erase_if(emitter.particles, [](const Particle& particle) { return particle.age >= particle.life; });
        // After the ageing, so that a newborn is first drawn at age 0.
        if (isEmitting() && elapsed_ >= settings.delay) emit(emitter, seconds, world);
    }
    // Set only once all emitters have run, since each spreads its newborns between the previous
    // origin and this one.
    lastOrigin_ = world.apply(Vec2{});
    elapsed_ += seconds;
}

void ParticleSystem::emit(Emitter& emitter, float seconds, const Affine& world) {
    const EmitterSettings& settings = *emitter.settings;
    if (!std::exchange(emitter.started, true)) emitter.owed = static_cast<float>(settings.burst);
    // The fraction left over carries to the next frame. At a rate of 25 and 60 frames a second,
    // 0.42 is added each time, so the third frame reaches 1.25, emits one particle and keeps 0.25.
    emitter.owed += settings.rate * seconds;

    const Vec2 origin = world.apply(Vec2{});
    while (emitter.owed >= 1) {
        emitter.owed -= 1;
        const float angle = radians(drawFrom(settings.direction));
        const Vec2 heading{std::cos(angle), std::sin(angle)};
        const Vec2 scatter{(chance() - 0.5f) * settings.area.x, (chance() - 0.5f) * settings.area.y};
        emitter.particles.push_back({
            // Spread along the way since the last frame, so a fast emitter leaves a trail and not clumps.
            .origin = lerp(lastOrigin_.value_or(origin), origin, chance()),
            .scale = std::sqrt(std::abs(world.determinant())),
            .position = settings.offset + scatter + heading * drawFrom(settings.radius),
            .velocity = heading * drawFrom(settings.speed),
            .age = 0,
            .life = drawFrom(settings.life),
            .size = drawFrom(settings.size),
            .rotation = drawFrom(settings.rotation),
            .spin = drawFrom(settings.spin),
            .phase = chance() * kTurn,
            .color = settings.colors[static_cast<size_t>(chance() * static_cast<float>(settings.colors.size()))],
        });
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform, const Tint& tint) {
    for (const Emitter& emitter : emitters_) {
        if (!emitter.texture) continue;
        const EmitterSettings& settings = *emitter.settings;
        const Size picture = emitter.texture->size();
        for (const Particle& particle : emitter.particles) {
            const float t = particle.age / particle.life;
            const auto wave = [&](float rate) { return std::sin(particle.phase + particle.age * rate * kTurn); };
            // Makes the picture as wide as the particle's size: a size of 32 with a picture 64
            // wide gives 0.5, before the curve is applied.
            const float scale = particle.size * valueAt(settings.sizeOverLife, t) / picture.width;
            // Sway shifts only the drawn position, so it never builds up in the simulated one.
            const Vec2 position = particle.position + Vec2{settings.sway * wave(settings.swayRate), 0};
            // With flutter the height swings through zero to its negative, so the picture seems to
            // flip over and back.
            const Affine own = Affine::placing(position, particle.rotation + particle.spin * particle.age,
                                               {scale, settings.flutter > 0 ? scale * wave(settings.flutter) : scale});
            // A particle that doesn't follow uses the origin and scale stored at its birth, so
            // later moves of the node leave it where it is.
            const Affine frame =
                settings.follows ? transform : Affine::placing(particle.origin, 0, {particle.scale, particle.scale});
            renderer.drawPicture(*emitter.texture, Rect::from({}, picture),
                                 frame * own * Affine::translation(-picture.center()),
                                 tint * Tint::of(particle.color, valueAt(settings.opacityOverLife, t)),
                                 settings.additive ? Blend::Additive : Blend::Normal);
        }
    }
}

}  // namespace engine
