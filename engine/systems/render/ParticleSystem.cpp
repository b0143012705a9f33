/*
 * Emits particles and moves them on the CPU. Each frame OnUpdate hands the clock's step to
 * Simulate, which spawns what the rate owes, advances the cycle, then ages, moves and compacts the
 * list. Spawning by rate needs both the playing and the emitting flag, but live particles are
 * simulated regardless, so they finish after Stop.
 */
#include "engine/systems/render/ParticleSystem.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/GameObject.h"

namespace eng {

// The seed is read here only; changing it later does not restart the random stream.
void ParticleSystem::OnCreate() { rng_.seed(seed); }

void ParticleSystem::OnStart() {
    // At the first frame rather than at creation, so builders can set the flag after adding.
    if (playOnAwake && !playing_ && particles_.empty()) Play();
}

// Calling this while already playing keeps the cycle time and the owed fraction, but turns
// emission back on.
void ParticleSystem::Play() {
    if (!playing_) {
        cycleTime_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

// Works even when stopped; only the particle cap limits it.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

// The order of the random draws (angle, turn, speed, lifetime) decides what a seed produces, so
// reordering them changes repeated runs. The square root on the angle spreads directions over the
// cone instead of bunching them at its centre.
void ParticleSystem::Spawn() {
    if (int(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> u(0, 1);
    // A direction inside the cone around forward.
    float a = coneAngle * math::kDeg2Rad * std::sqrt(u(rng_));
    float turn = 2 * math::kPi * u(rng_);
    Vec3 local{std::sin(a) * std::cos(turn), std::sin(a) * std::sin(turn), std::cos(a)};
    Particle p;
    p.position = worldSpace ? transform().Position() : Vec3(0);
    p.velocity = (worldSpace ? transform().TransformDirection(local) : local) * startSpeed * (0.8f + 0.4f * u(rng_));
    p.lifetime = std::max(0.01f, startLifetime * (0.8f + 0.4f * u(rng_)));
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::OnUpdate() { Simulate(SceneContext::Current().GetClock().DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_ && emitting_) {
        // Fractions carry over between frames: 20 per second at 0.016 s owes 0.32 a frame, so the
        // fourth frame reaches 1.28, spawns one and keeps 0.28.
        emitDebt_ += rateOverTime * dt;
        while (emitDebt_ >= 1) {
            Spawn();
            emitDebt_ -= 1;
        }
    }
    if (playing_) {
        cycleTime_ += dt;
        if (cycleTime_ >= duration) {
            // The remainder keeps the overshoot, so 5.02 s of a 5 s cycle continues at 0.02; the
            // floor avoids a modulo by zero.
            if (loop) cycleTime_ = std::fmod(cycleTime_, std::max(0.01f, duration));
            else playing_ = false;
        }
    }
    Vec3 gravity{0, -9.81f * gravityModifier, 0};
    // Survivors are written back over expired ones in place, keeping their order; the final resize
    // drops the tail.
    size_t w = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float t = p.age / p.lifetime;
        p.color = math::Lerp(startColor, endColor, t);
        // The end size is a multiple: a start of 0.5 with an end of 3 is 1.0 at half life.
        p.size = startSize * (1 + (endSize - 1) * t);
        particles_[w++] = p;
    }
    particles_.resize(w);
}

void ParticleSystem::Describe(ClassInfo<ParticleSystem>& c) {
    c.Field("startColor", &ParticleSystem::startColor);
    c.Field("startSize", &ParticleSystem::startSize);
    c.Field("startSpeed", &ParticleSystem::startSpeed);
    c.Field("rateOverTime", &ParticleSystem::rateOverTime);
    c.Field("loop", &ParticleSystem::loop);
    c.Method("Play", &ParticleSystem::Play);
    c.Method("Stop", &ParticleSystem::Stop);
    c.Property("isPlaying", [](const ParticleSystem& p) { return p.IsPlaying(); });
    c.Property("particleCount", [](const ParticleSystem& p) { return p.ParticleCount(); });
}

}  // namespace eng
