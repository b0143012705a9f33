#pragma once
// ParticleSystem: sprays soft round particles from its object (smoke, sparks, nitro flames,
// splashes). Play starts emission; Stop ends it and lets live particles finish. Simulated on the
// CPU each frame in scaled time with its own seeded random stream, so runs repeat.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/Math.h"
#include "engine/systems/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position{0}, velocity{0};
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };

    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};   // colour at the end of life (fades out by default)
    float startSize = 0.5f;
    float endSize = 1.0f;         // multiple of the start size at the end of life
    float startSpeed = 5;
    float startLifetime = 1;
    float rateOverTime = 20;      // particles per second while emitting
    int maxParticles = 500;
    float gravityModifier = 0;    // 1: falls like everything else
    float coneAngle = 25;         // degrees around the object's forward
    float duration = 5;           // seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;
    bool worldSpace = true;       // particles stay where they were emitted
    BlendMode blend = BlendMode::Additive;
    uint32_t seed = 1;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Emission on or off without stopping the system.
    void SetEmission(bool on) { emitting_ = on; }
    bool EmissionEnabled() const { return emitting_; }
    int ParticleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Simulate(float dt);

    static void Describe(ClassInfo<ParticleSystem>& c);

private:
    void Spawn();
    std::vector<Particle> particles_;
    std::mt19937 rng_{1};
    bool playing_ = false;
    bool emitting_ = true;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace eng
