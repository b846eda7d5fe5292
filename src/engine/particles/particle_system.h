#pragma once

#include "engine/particles/emitter_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// Plays a particle file. Once it has stopped emitting and its last particle is gone, it costs nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& path);

    /// Seconds from its start until it stops emitting; negative for ever.
    void setDuration(float seconds) { duration_ = seconds; }
    void setRemovesItselfWhenFinished(bool removes) { removesItself_ = removes; }
    /// Stops emitting now, and leaves the scene with its last particle.
    void dieAway();

    const std::string& file() const { return file_; }
    size_t particleCount() const;

private:
    struct Particle {
        /// Where and how large the system was at the particle's birth, in the world.
        Vec2 origin;
        float scale;

        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        float phase;
        Color color;
    };
    struct Emitter {
        const EmitterSettings* settings;
        Ref<Texture> texture;
        std::vector<Particle> particles;
        float owed = 0;
        bool started = false;
    };

    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& transform, const Tint& tint) override;
    void simulate(float seconds);
    void emit(Emitter& emitter, float seconds, const Affine& world);
    bool isEmitting() const { return duration_ < 0 || elapsed_ < duration_; }

    std::string file_;
    std::vector<Emitter> emitters_;
    float duration_;
    float headStart_;
    float elapsed_ = 0;
    std::optional<Vec2> lastOrigin_;
    bool removesItself_ = false;
};

}  // namespace engine
