// The timed hazards' templates: the cannon, the blast body and the launching start light. Sizes
// are the level's own units (the level root grows them by 1.2); each stands on the road at its
// origin, facing +z.
#include "engine/systems/anim/AnimationClip.h"
#include "engine/systems/anim/Animator.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/SphereCollider.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/props/CannonFire.h"
#include "game/props/FireCar.h"
#include "game/props/FireExplodForce.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/PropLook.h"
#include "game/scenes/PropTemplates.h"

namespace game {

using eng::GameObject;
using eng::Vec3;

namespace {

// The recoil and muzzle flash, played from the start at every shot.
eng::ClipPtr CannonShotClip() {
    static eng::ClipPtr clip = [] {
        auto c = std::make_shared<eng::AnimationClip>("cannon_shot", eng::WrapMode::Once);
        for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
            c->SetCurve("Flash", axis, eng::Curve::Linear({{0, 0.2f}, {0.06f, 1.8f}, {0.3f, 0.01f}}));
        c->SetCurve("Barrel", "localPosition.z", eng::Curve::Linear({{0, 0.4f}, {0.05f, -0.2f}, {0.5f, 0.4f}}));
        return c;
    }();
    return clip;
}

// Fire flickering on a hazard: a small looping plume of additive particles.
void AddFlames(GameObject& obj, float rate) {
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->startColor = {1.0f, 0.55f, 0.1f, 1};
    ps->endColor = {0.9f, 0.15f, 0.05f, 0};
    ps->startSpeed = 2.5f;
    ps->startSize = 0.7f;
    ps->endSize = 0.3f;
    ps->startLifetime = 0.7f;
    ps->rateOverTime = rate;
    ps->maxParticles = 40;
    ps->coneAngle = 20;
    obj.transform().SetLocalEulerAngles({-90, 0, 0});
}

}  // namespace

// A cannon on a carriage, barrel along +z; its ball is put back at the muzzle before each shot.
GameObject* MakeCannon() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("Cannon");
    GameObject* base = PropBox(o->transform(), "Carriage", {0, 0.6f, 0}, {2.2f, 1.2f, 2.6f}, l.wood);
    base->AddComponent<eng::BoxCollider>()->size = {2.2f, 1.2f, 2.6f};
    for (float s : {-1.0f, 1.0f}) {
        GameObject* wheel = PropPart(o->transform(), "Wheel", {s * 1.2f, 0.7f, 0}, eng::MeshFactory::Cylinder(0.7f, 0.25f, 16), l.darkIron);
        wheel->transform().SetLocalEulerAngles({0, 0, 90});
    }
    GameObject* barrel = PropPart(o->transform(), "Barrel", {0, 1.6f, 0.4f}, l.barrel, l.darkIron);
    barrel->transform().SetLocalEulerAngles({90, 0, 0});
    PropPart(barrel->transform(), "Band", {0, 1.4f, 0}, eng::MeshFactory::Cylinder(0.62f, 0.25f, 18), l.brass);
    // The muzzle's x axis points out of the barrel: the ball is fired along its own x.
    GameObject* muzzle = o->GetScene()->CreateObject("Muzzle", &o->transform());
    muzzle->transform().SetLocalPosition({0, 1.6f, 2.4f});
    muzzle->transform().SetLocalEulerAngles({0, -90, 0});
    GameObject* flash = PropPart(o->transform(), "Flash", {0, 1.6f, 2.6f}, eng::MeshFactory::Sphere(0.6f, 12, 8), l.flash);
    flash->transform().SetLocalScale(Vec3(0.01f));

    GameObject* ball = PropPart(o->transform(), "FireBall", {0, 1.6f, 2.4f}, l.ball, l.darkIron);
    ball->SetTag("fire");  // a fire hazard: crack marks flash up where it lands
    ball->AddComponent<eng::SphereCollider>()->radius = 0.6f;
    auto* rb = ball->AddComponent<eng::Rigidbody>();
    rb->SetMass(300);
    rb->SetKinematic(true);

    auto* anim = o->AddComponent<eng::Animator>();
    anim->states.push_back(CannonShotClip());
    anim->SetEnabled(false);  // the first shot enables it
    auto* c = o->AddComponent<CannonFire>();
    c->_FireBall = ball;
    c->_terminal = muzzle;
    c->_force = 300 * 32;  // the ball leaves at 32 m/s
    c->_FireTime = 3;
    c->_startDelay = 1;
    return o;
}

// A stack of burning barrels: a car that drives into it is thrown up and away.
GameObject* MakeBlastBody() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("BlastBody");
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 1.1f;
        PropPart(o->transform(), "Barrel", {x, 0.8f, 0}, eng::MeshFactory::Cylinder(0.5f, 1.6f, 14), l.hazard);
    }
    auto* box = o->AddComponent<eng::BoxCollider>();
    box->center = {0, 0.8f, 0};
    box->size = {3.3f, 1.6f, 1.1f};
    GameObject* flames = o->GetScene()->CreateObject("Flames", &o->transform());
    flames->transform().SetLocalPosition({0, 1.7f, 0});
    AddFlames(*flames, 30);
    auto* blast = o->AddComponent<FireExplodForce>();
    blast->Force = 9000;
    blast->Radius = 35;
    blast->UpForce = 3;
    return o;
}

// A start light on a gantry over the road: red, yellow and green lamps facing the car that waits
// behind it (toward -z); at the end of the count the car is launched forward.
GameObject* MakeStartLight() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("StartLight");
    Gantry(o->transform(), 12, 7);
    PropBox(o->transform(), "Housing", {0, 6.1f, 0}, {3.8f, 1.4f, 0.6f}, l.darkIron);
    auto* fc = o->AddComponent<FireCar>();
    const char* names[3] = {"RedLamp", "YellowLamp", "GreenLamp"};
    StartLamps::List* lists[3] = {&fc->RedLight, &fc->YellowLight, &fc->GreenLight};
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = PropPart(o->transform(), names[i], {(i - 1) * 1.2f, 6.1f, -0.35f}, l.lamp, l.lampGlass);
        lists[i]->emplace_back(lamp->GetComponent<eng::MeshRenderer>());
    }
    auto* aud = o->AddComponent<eng::AudioSource>();
    aud->playOnAwake = false;
    fc->Aud = aud;
    fc->clip = eng::AudioLibrary::Get("countdown");
    fc->clip1 = eng::AudioLibrary::Get("countdown_go");
    fc->watersp = eng::AudioLibrary::Get("blowoff");
    GameObject* puff = o->GetScene()->CreateObject("Particle", &o->transform());
    puff->transform().SetLocalPosition({0, 0.3f, -3});
    AddBurst(*puff, {0.4f, 1.0f, 0.5f, 1}, 8, 0.4f, 50);
    puff->SetActive(false);
    fc->Particle = puff;
    fc->_startDelay = 1;
    fc->_force = 9000;
    return o;
}

}  // namespace game
