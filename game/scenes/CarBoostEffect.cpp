#include "game/scenes/CarBoostEffect.h"

#include "engine/base/MeshFactory.h"
#include "engine/scene/Scene.h"
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "game/vehicle/NitroStreaks.h"

namespace game {

namespace {

constexpr int kStreaks = 18;

eng::GameObject* Child(eng::Scene& s, const char* name, eng::GameObject& parent, const eng::Vec3& pos) {
    eng::GameObject* o = s.CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(pos);
    return o;
}

// Added light: the effect brightens what lies behind it and never darkens anything.
std::shared_ptr<eng::Material> AddedGlow(const eng::Color& c, float rim) {
    auto m = eng::Material::Glow(c);
    m->blend = eng::BlendMode::Additive;
    m->SetFloat("_PulseSpeed", 14.0f);  // a fast flicker, the burn of the nitro
    if (rim > 0) m->SetFloat("_RimPower", rim);
    return m;
}

}  // namespace

eng::GameObject* BuildCarBoostEffect(eng::Scene& s, eng::GameObject& car, const eng::Vec3& size, float floor,
                                     float roof) {
    const float halfL = size.z / 2;
    eng::GameObject* boost = Child(s, "BoostEffect", car, {0, 0, 0});

    // The exhaust: a glowing nozzle and a short flame of particles.
    eng::GameObject* flameObj = Child(s, "Flame", *boost, {0, floor + 0.2f, -halfL - 0.35f});
    flameObj->transform().SetLocalEulerAngles({0, 180, 0});
    flameObj->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box({0.5f, 0.22f, 0.7f}),
                                              eng::Material::Glow({0.3f, 0.6f, 1.0f}));
    auto* flame = flameObj->AddComponent<eng::ParticleSystem>();
    flame->startColor = {0.35f, 0.65f, 1.0f, 0.9f};
    flame->endColor = {1.0f, 0.5f, 0.2f, 0};
    flame->rateOverTime = 90;
    flame->startSpeed = 9;
    flame->startLifetime = 0.3f;
    flame->startSize = 0.45f;
    flame->endSize = 0.2f;
    flame->coneAngle = 8;
    flame->maxParticles = 60;
    // The flame trails from the nozzle and goes where the car goes: left behind in the world,
    // its puffs would drift past the camera as big blobs.
    flame->worldSpace = false;

    // The halo: an oval shell a little larger than the body, lit only toward its outline.
    const float midHeight = (floor + roof) / 2;
    eng::GameObject* aura = Child(s, "Aura", *boost, {0, midHeight, -0.15f});
    aura->transform().SetLocalScale({size.x + 0.9f, roof - floor + 0.9f, size.z + 1.6f});
    aura->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Sphere(0.5f, 20, 12),
                                          AddedGlow({0.35f, 0.7f, 1.0f, 0.75f}, 2.2f));

    // Speed lines on an oval round the body, rushing back past it.
    eng::GameObject* lines = Child(s, "SpeedLines", *boost, {0, 0, 0});
    auto* streaks = lines->AddComponent<NitroStreaks>();
    streaks->radius = {size.x / 2 + 0.55f, (roof - floor) / 2 + 0.45f};
    streaks->centreHeight = midHeight;
    streaks->front = halfL;
    streaks->back = -halfL - 5;
    auto streakMesh = eng::MeshFactory::Streak(2.6f, 0.09f);
    auto streakMat = AddedGlow({0.75f, 0.9f, 1.0f, 0.85f}, 0);
    for (int i = 0; i < kStreaks; ++i)
        Child(s, "Streak", *lines, {0, 0, 0})->AddComponent<eng::MeshRenderer>(streakMesh, streakMat);
    streaks->Scatter();

    boost->SetActive(false);
    return boost;
}

}  // namespace game
