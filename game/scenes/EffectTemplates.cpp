// The templates of the scripted stunt effects (carriers, crack marks, proximity looks, dust,
// delayed and memory-gated effects), the day-night cycle and a combined mesh group. Sizes are the
// level's own units; each stands on the road at its origin, facing +z.
#include "engine/systems/anim/Animation.h"
#include "engine/systems/anim/AnimationClip.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/props/Animation01.h"
#include "game/props/Animation04.h"
#include "game/props/Animation05.h"
#include "game/props/Crack.h"
#include "game/props/DayNightController.h"
#include "game/props/EnableDisableParticles.h"
#include "game/props/LookAtPlayerCar.h"
#include "game/props/SelfDestory.h"
#include "game/props/activeDustPati.h"
#include "game/props/disableAfterDelay.h"
#include "game/state/lookAt.h"
#include "game/props/meshDisabler.h"
#include "game/props/mesh_combiner.h"
#include "game/props/turn_transparent.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/PropLook.h"
#include "game/scenes/PropTemplates.h"

namespace game {

using eng::Curve;
using eng::GameObject;
using eng::Vec3;

namespace {

GameObject* Child(GameObject& parent, const char* name, const Vec3& pos) {
    GameObject* o = parent.GetScene()->CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(pos);
    return o;
}

// A cradle for the car: a deck with low side bars, the car's pose at its child "Seat".
GameObject* Cradle(GameObject& parent, const Vec3& pos) {
    PropLook& l = PropLook::Get();
    GameObject* c = Child(parent, "Cradle", pos);
    PropBox(c->transform(), "Deck", {0, -0.25f, 0}, {3.2f, 0.5f, 6}, l.platform);
    for (float s : {-1.0f, 1.0f}) PropBox(c->transform(), "Bar", {s * 1.7f, 0.2f, 0}, {0.2f, 0.6f, 6}, l.hazard);
    Child(*c, "Seat", {0, 0.05f, 0});
    return c;
}

void AddDust(GameObject& obj, int rate) {
    PropLook& l = PropLook::Get();
    (void)l;
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->startColor = {0.85f, 0.75f, 0.58f, 0.7f};
    ps->endColor = {0.8f, 0.72f, 0.6f, 0};
    ps->startSpeed = 3;
    ps->startSize = 1.2f;
    ps->endSize = 3;
    ps->startLifetime = 1.6f;
    ps->rateOverTime = float(rate);
    ps->maxParticles = 60;
    ps->coneAngle = 60;
    ps->blend = eng::BlendMode::Transparent;
    obj.transform().SetLocalEulerAngles({-90, 0, 0});
}

}  // namespace

// A start pose: the car is put on the pad's seat when the level starts.
GameObject* MakeStartPose() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("StartPose");
    PropBox(o->transform(), "Pad", {0, 0.02f, 0}, {4, 0.04f, 6}, l.hazard);
    GameObject* seat = Child(*o, "Seat", {0, 0.1f, 0});
    o->AddComponent<Animation01>()->Parent = seat;
    return o;
}

// A crane arm that holds the car in its cradle at the level's start, lifts it 6 up and 20 ahead
// over 3 s, lets go and launches it forward.
GameObject* MakeCarLift() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("CarLift");
    PropBox(o->transform(), "Mast", {-3, 5, 0}, {0.8f, 10, 0.8f}, l.iron);
    GameObject* cradle = Cradle(*o, {0, 0, 0});
    static eng::ClipPtr clip = [] {
        auto c = std::make_shared<eng::AnimationClip>("car_lift", eng::WrapMode::Once);
        c->SetCurve("Cradle", "localPosition.y", Curve::Smooth({{0, 0}, {1.5f, 6}, {3, 6}}));
        c->SetCurve("Cradle", "localPosition.z", Curve::Smooth({{0, 0}, {1, 0}, {3, 20}}));
        c->AddEvent(3.0f, "SetParentNull");
        c->AddEvent(3.0f, "AddForce");
        return c;
    }();
    auto* anim = o->AddComponent<eng::Animation>();
    anim->AddClip(clip);
    auto* a = o->AddComponent<Animation04>();
    a->Parent = &cradle->transform().Find("Seat")->gameObject();
    a->_force = 8000;
    return o;
}

// A cradle 3 above the road with a start light beside it: the car waits in it while it lowers,
// the lamps step red, yellow, green a second apart, the gate ahead opens and the car is let go.
GameObject* MakeCarrierStartLight() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("CarrierStartLight");
    GameObject* cradle = Cradle(*o, {0, 3, 0});
    PropBox(o->transform(), "Post", {4, 3, 2}, {0.5f, 6, 0.5f}, l.stripes);
    PropBox(o->transform(), "Housing", {4, 6.5f, 2}, {0.9f, 2.8f, 0.6f}, l.darkIron);
    auto* a = o->AddComponent<Animation05>();
    const char* names[3] = {"RedLamp", "YellowLamp", "GreenLamp"};
    StartLamps::List* lists[3] = {&a->RedLight, &a->YellowLight, &a->GreenLight};
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = PropPart(o->transform(), names[i], {4, 7.4f - i * 0.9f, 1.65f}, l.lamp, l.lampGlass);
        lists[i]->emplace_back(lamp->GetComponent<eng::MeshRenderer>());
    }
    GameObject* gate = PropBox(o->transform(), "Gate", {0, 1, 4}, {4, 2, 0.4f}, l.stripes);
    auto* gateCol = gate->AddComponent<eng::BoxCollider>();
    gateCol->size = {4, 2, 0.4f};
    a->Watercol = gateCol;
    auto* aud = o->AddComponent<eng::AudioSource>();
    aud->playOnAwake = false;
    a->Aud = aud;
    a->clip = eng::AudioLibrary::Get("countdown");
    a->Parent = &cradle->transform().Find("Seat")->gameObject();
    static eng::ClipPtr clip = [] {
        auto c = std::make_shared<eng::AnimationClip>("carrier_start", eng::WrapMode::Once);
        c->SetCurve("Cradle", "localPosition.y", Curve::Smooth({{0, 3}, {2.6f, 0.3f}, {3, 0.3f}}));
        c->SetCurve("Gate", "localPosition.y", Curve::Linear({{0, 1}, {3, 1}, {3.5f, -1.2f}}));  // sinks away
        c->AddEvent(0, "setWaterColT");
        c->AddEvent(1, "_Red");
        c->AddEvent(2, "_Yellow");
        c->AddEvent(3, "_Green");
        c->AddEvent(3, "setWaterColF");
        c->AddEvent(3, "SetParentNull");
        return c;
    }();
    auto* anim = o->AddComponent<eng::Animation>();
    anim->AddClip(clip);
    return o;
}

// A crack mark on the road that flashes up where fire lands and fades at 0.5 alpha a second.
GameObject* MakeCrackMark() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("CrackMark");
    GameObject* mark = PropPart(o->transform(), "Mark", {0, 0.03f, 0}, eng::MeshFactory::Plane({6, 6}), l.crack);
    AddTriggerBox(*o, {0, 1, 0}, {6, 2, 6});
    auto* c = o->AddComponent<Crack>();
    c->_sprite = mark->GetComponent<eng::MeshRenderer>();
    c->Speed = 0.5f;
    return o;
}

// Glowing arrows on the road, shown while a wheel of the player's car is over them.
GameObject* MakeHiddenArrows() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("HiddenArrows");
    GameObject* arrows = PropBox(o->transform(), "Arrows", {0, 0.04f, 0}, {4, 0.04f, 18}, l.flash);
    auto* r = arrows->GetComponent<eng::MeshRenderer>();
    r->SetEnabled(false);
    AddTriggerBox(*o, {0, 1.5f, 0}, {10, 3, 20});
    o->AddComponent<meshDisabler>()->_renderer = r;
    return o;
}

// A stone arch over the road that turns see-through while the car passes under it.
GameObject* MakeGhostArch() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("GhostArch");
    GameObject* top = PropBox(o->transform(), "Top", {0, 6, 0}, {12, 2, 3}, l.stone);
    for (float s : {-1.0f, 1.0f}) PropBox(o->transform(), "Side", {s * 5.5f, 2.5f, 0}, {1, 5, 3}, l.stone);
    AddTriggerBox(*o, {0, 3, 0}, {10, 6, 16});
    auto* t = o->AddComponent<turn_transparent>();
    t->_renderer = top->GetComponent<eng::MeshRenderer>();
    t->_mainMaterial = l.stone;
    t->_transparentMat = l.ghost;
    return o;
}

// A stretch of road where dust rises once the car has driven in.
GameObject* MakeDustZone() {
    GameObject* o = NewTemplate("DustZone");
    AddTriggerBox(*o, {0, 1.5f, 0}, {10, 3, 20});
    GameObject* dust = Child(*o, "Dust", {0, 0.2f, 0});
    AddDust(*dust, 25);
    dust->SetActive(false);
    o->AddComponent<activeDustPati>()->parti = dust;
    return o;
}

// A banner copied into place at the level's start, and an arrow shown 2 s (real time) later.
GameObject* MakeDelayedSign() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("DelayedSign");
    GameObject* banner = PropBox(o->transform(), "Banner", {0, 4, 0}, {6, 1.5f, 0.2f}, l.stripes);
    banner->SetActive(false);  // the original stays a pattern; the copy is shown
    GameObject* arrow = PropBox(o->transform(), "Arrow", {0, 6, 0}, {1.5f, 1.5f, 0.2f}, l.flash);
    arrow->SetActive(false);
    auto* d = o->AddComponent<disableAfterDelay>();
    d->_Instantiate = true;
    d->objectTemplate = banner;
    d->TargetOject = arrow;
    d->carStartPos = o;
    d->DelayTime = 2;
    return o;
}

// Sparkles kept only on devices with at least 1100 MB.
GameObject* MakeSparkles() {
    GameObject* o = NewTemplate("Sparkles");
    GameObject* fx = Child(*o, "Sparkles", {0, 3, 0});
    AddBurst(*fx, {1, 0.9f, 0.3f, 1}, 6, 0.2f, 40);
    if (auto* ps = fx->GetComponent<eng::ParticleSystem>()) ps->loop = true;
    o->AddComponent<EnableDisableParticles>()->particles = fx;
    return o;
}

// A puff of smoke that removes itself after 4 s.
GameObject* MakeSmokePuff() {
    GameObject* o = NewTemplate("SmokePuff");
    AddDust(*Child(*o, "Smoke", {0, 0.5f, 0}), 40);
    o->AddComponent<SelfDestory>()->DestroyTime = 4;
    return o;
}

// A sign on a pole that keeps turning to face the player's car.
GameObject* MakeFacingSign() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("FacingSign");
    PropBox(o->transform(), "Pole", {0, 2, 0}, {0.3f, 4, 0.3f}, l.iron);
    GameObject* sign = Child(*o, "Sign", {0, 4.5f, 0});
    PropBox(sign->transform(), "Board", {0, 0, 0}, {3, 1.6f, 0.2f}, l.hazard);
    sign->AddComponent<lookAt>();
    sign->AddComponent<LookAtPlayerCar>();
    return o;
}

// The day-night cycle: it turns the scene's sun and tints its fog.
GameObject* MakeDayNight() {
    GameObject* o = NewTemplate("DayNight");
    auto* d = o->AddComponent<DayNightController>();
    d->fogColors = eng::Gradient({{0.0f, {0.05f, 0.07f, 0.16f, 1}},
                                  {0.24f, {0.95f, 0.55f, 0.35f, 1}},
                                  {0.35f, {0.72f, 0.83f, 0.93f, 1}},
                                  {0.65f, {0.72f, 0.83f, 0.93f, 1}},
                                  {0.74f, {0.98f, 0.5f, 0.3f, 1}},
                                  {1.0f, {0.05f, 0.07f, 0.16f, 1}}});
    return o;
}

// A heap of crates and rocks beside the road, merged into one mesh (and one collider) at start.
GameObject* MakeCrateHeap() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("CrateHeap");
    const Vec3 crates[] = {{0, 0.75f, 0}, {1.6f, 0.75f, 0.2f}, {0.8f, 2.25f, 0.1f}, {-1.5f, 0.75f, -0.4f}, {-0.7f, 2.25f, -0.2f}};
    for (const Vec3& c : crates) {
        GameObject* crate = PropBox(o->transform(), "Crate", c, {1.5f, 1.5f, 1.5f}, l.wood);
        crate->transform().SetLocalEulerAngles({0, c.x * 13, 0});
    }
    for (int i = 0; i < 4; ++i)
        PropPart(o->transform(), "Rock", {-3.5f + i * 2.3f, 0.3f, 1.6f}, eng::MeshFactory::Sphere(0.6f, 8, 6), l.stone);
    o->AddComponent<mesh_combiner>()->enableCollider = true;
    return o;
}

}  // namespace game
