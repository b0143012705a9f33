// The templates of the moving platforms and rotators. Sizes are the level's own units (the level
// root grows them by 1.2); platforms have their driving surface at the origin's height. Every
// moving part is a kinematic body, so it pushes the car and carries it the way the landed moving
// platforms do.
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/SphereCollider.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/props/MovePosition.h"
#include "game/props/RotateObject.h"
#include "game/props/Rotator.h"
#include "game/props/ToandFro_Motion.h"
#include "game/props/patch_down.h"
#include "game/props/pendulum.h"
#include "game/props/rotateAround.h"
#include "game/props/rotateObjectBT2V.h"
#include "game/props/rotate_.h"
#include "game/props/rotate_car.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/PropLook.h"
#include "game/scenes/PropTemplates.h"

namespace game {

using eng::GameObject;
using eng::Vec3;

namespace {

// A solid slab whose top face is at the object's origin.
void Deck(GameObject& o, const Vec3& size, std::shared_ptr<eng::Material> mat) {
    PropBox(o.transform(), "Deck", {0, -size.y / 2, 0}, size, std::move(mat));
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->center = {0, -size.y / 2, 0};
    box->size = size;
}

}  // namespace

// A weight on a chain hanging from a gantry over the road. The pivot is turned 180 degrees about
// z (the weight hangs along its local +y) and swings between 120 and 240 degrees.
GameObject* MakePendulum() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("Pendulum");
    Gantry(o->transform(), 12, 10);
    GameObject* pivot = o->GetScene()->CreateObject("Pivot", &o->transform());
    pivot->transform().SetLocalPosition({0, 9.7f, 0});
    pivot->transform().SetLocalEulerAngles({0, 0, 180});
    const int links = 12;
    for (int i = 0; i < links; ++i) {
        GameObject* link = PropPart(pivot->transform(), "Link", {0, 0.3f + i * 0.5f, 0}, l.link, l.chain);
        link->transform().SetLocalEulerAngles({i % 2 ? 0.0f : 90.0f, 90, 0});
    }
    GameObject* weight = PropPart(pivot->transform(), "Weight", {0, 7.4f, 0}, eng::MeshFactory::Sphere(1.3f, 18, 12), l.darkIron);
    weight->AddComponent<eng::SphereCollider>()->radius = 1.3f;
    PropPart(weight->transform(), "Spikes", {0, 0, 0}, eng::MeshFactory::Box({3.2f, 0.4f, 0.4f}), l.hazard);
    MakeKinematic(*pivot);
    auto* p = pivot->AddComponent<pendulum>();
    p->speed = 70;
    p->MinPosAngle = 120;
    p->MaxPosAngle = 240;
    return o;
}

// A deck 10 × 10 that slides along the placement's x axis from 0 to PingPong_value and back.
GameObject* MakeSlidingPlatform() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("SlidingPlatform");
    GameObject* deck = o->GetScene()->CreateObject("Platform", &o->transform());
    Deck(*deck, {10, 1, 10}, l.platform);
    PropBox(deck->transform(), "EdgeN", {0, 0.05f, 4.8f}, {10, 0.1f, 0.4f}, l.hazard);
    PropBox(deck->transform(), "EdgeS", {0, 0.05f, -4.8f}, {10, 0.1f, 0.4f}, l.hazard);
    MakeKinematic(*deck);
    auto* m = deck->AddComponent<ToandFro_Motion>();
    m->SpeedValue = 0.1f;
    m->PingPong_value = 8;
    m->StayTime = 1;
    return o;
}

// A boom on a post at the road's left edge that swings about the world's vertical between lying
// across a road that runs along z (0 degrees) and standing open along it (90).
GameObject* MakeSwingingBarrier() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("SwingingBarrier");
    PropBox(o->transform(), "Post", {-5.6f, 1.2f, 0}, {0.8f, 2.4f, 0.8f}, l.iron);
    GameObject* pivot = o->GetScene()->CreateObject("Pivot", &o->transform());
    pivot->transform().SetLocalPosition({-5.6f, 1.2f, 0});
    GameObject* arm = PropBox(pivot->transform(), "Arm", {5.2f, 0, 0}, {10.4f, 0.6f, 0.6f}, l.stripes);
    arm->AddComponent<eng::BoxCollider>()->size = {10.4f, 0.6f, 0.6f};
    MakeKinematic(*pivot);
    auto* r = pivot->AddComponent<rotateObjectBT2V>();
    r->yAxis = true;
    r->speed = 1;
    r->MaxValue = 90;
    r->MinValue = 1;
    r->StayTimeAtMax = 1.5f;
    r->StayTimeAtMin = 1.5f;
    return o;
}

// A hammer on an arm that sweeps round a post in the middle of the road.
GameObject* MakeSpinningHammer() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("SpinningHammer");
    PropBox(o->transform(), "Post", {0, 1.5f, 0}, {0.8f, 3, 0.8f}, l.iron);
    GameObject* hub = o->GetScene()->CreateObject("Hub", &o->transform());
    hub->transform().SetLocalPosition({0, 1.2f, 0});
    GameObject* arm = PropBox(hub->transform(), "Arm", {2.8f, 0, 0}, {5.6f, 0.4f, 0.4f}, l.iron);
    GameObject* head = PropBox(hub->transform(), "Head", {5.4f, 0, 0}, {1.2f, 1.6f, 1.6f}, l.hazard);
    head->AddComponent<eng::BoxCollider>()->size = {1.2f, 1.6f, 1.6f};
    (void)arm;
    MakeKinematic(*hub);
    auto* r = hub->AddComponent<RotateObject>();
    r->Yaxis = true;
    r->speed = 90;
    return o;
}

// A round deck 12 across that turns about its centre: its yaw grows by curve × speed per tick.
GameObject* MakeTurntable() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("Turntable");
    GameObject* disc = o->GetScene()->CreateObject("Disc", &o->transform());
    auto mesh = eng::MeshFactory::Cylinder(6, 1, 32);
    GameObject* look = PropPart(disc->transform(), "Deck", {0, -0.5f, 0}, mesh, l.platform);
    auto* col = look->AddComponent<eng::MeshCollider>();
    col->SetMesh(*mesh);
    PropBox(disc->transform(), "Stripe", {0, 0.02f, 0}, {11.6f, 0.04f, 1}, l.hazard);
    MakeKinematic(*disc);
    auto* r = disc->AddComponent<Rotator>();
    r->speed = 0.5f;  // 30 degrees a second at the 60 Hz reference
    return o;
}

// A striped block that spins on its own axes (rotate_ in its spin mode).
GameObject* MakeSpinningBlock() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("SpinningBlock");
    GameObject* block = PropBox(o->transform(), "Block", {0, 2, 0}, {6, 1, 1}, l.stripes);
    block->AddComponent<eng::BoxCollider>()->size = {6, 1, 1};
    MakeKinematic(*block);
    auto* r = block->AddComponent<rotate_>();
    r->obj_status = rotate_::status::rotate;
    r->y = 120;
    return o;
}

// A deck that bobs up and down, or lifts once when the car drives onto it (rotate_'s move and
// move_once modes; heights count from where it is placed).
GameObject* MakeBobbingPlatform() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("BobbingPlatform");
    GameObject* deck = o->GetScene()->CreateObject("Platform", &o->transform());
    Deck(*deck, {10, 1, 10}, l.platform);
    PropBox(deck->transform(), "Band", {0, -0.5f, 0}, {10.2f, 0.3f, 10.2f}, l.hazard);
    AddTriggerBox(*deck, {0, 1.5f, 0}, {9, 3, 9});  // the car arriving on it (move_once)
    MakeKinematic(*deck);
    auto* r = deck->AddComponent<rotate_>();
    r->obj_status = rotate_::status::move;
    r->speed = 1;
    r->ping_pong_val = 3;
    r->center_val = 0;
    r->y = 6;
    r->heightsFromPlacement = true;
    return o;
}

// A spiked ball orbiting a pillar at 6 units, at 60 degrees a second.
GameObject* MakeOrbitingBall() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("OrbitingBall");
    GameObject* centre = PropBox(o->transform(), "Centre", {0, 1, 0}, {0.8f, 2, 0.8f}, l.iron);
    GameObject* ball = PropPart(o->transform(), "Ball", {6, 1.2f, 0}, eng::MeshFactory::Sphere(1.1f, 16, 12), l.darkIron);
    ball->AddComponent<eng::SphereCollider>()->radius = 1.1f;
    MakeKinematic(*ball);
    auto* r = ball->AddComponent<rotateAround>();
    r->target = centre;
    r->speed = 60;
    return o;
}

// A bridge deck 10 × 20 that rises from 15 below into the gap ahead (z 5 to 25) once the car
// reaches the trigger 8 before the marker at the origin (so it is in place before the car is).
GameObject* MakeSlideInBridge() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("SlideInBridge");
    PropBox(o->transform(), "Marker", {0, 0.03f, 0}, {10, 0.05f, 2}, l.hazard);
    AddTriggerBox(*o, {0, 2, -8}, {10, 4, 3});
    GameObject* deck = o->GetScene()->CreateObject("Bridge", &o->transform());
    deck->transform().SetLocalPosition({0, -15, 15});
    Deck(*deck, {10, 1, 20}, l.wood);
    MakeKinematic(*deck);
    auto* m = o->AddComponent<MovePosition>();
    m->targetObject = deck;
    m->targetPosition = {0, 0, 15};
    m->speed = 40;
    return o;
}

// A road patch 10 × 10 that gives way 0.2 s after the car drives onto it and falls to the water.
GameObject* MakeCollapsingPatch() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("CollapsingPatch");
    Deck(*o, {10, 1, 10}, l.stone);
    PropBox(o->transform(), "Cracks", {0, 0.02f, 0}, {9.6f, 0.03f, 9.6f}, l.crack);
    AddTriggerBox(*o, {0, 1.5f, 0}, {10, 3, 10});
    auto* rb = o->AddComponent<eng::Rigidbody>();
    rb->SetMass(2000);
    rb->SetKinematic(true);
    o->AddComponent<patch_down>();
    return o;
}

// A glowing zone 12 wide, 12 high and 20 long, meant to hang in the air after a ramp: a car flying
// through it spins about its own forward axis (a barrel roll) and the camera pulls back.
GameObject* MakeRotationZone() {
    PropLook& l = PropLook::Get();
    GameObject* o = NewTemplate("RotationZone");
    PropBox(o->transform(), "Glow", {0, 6, 0}, {12, 12, 20}, l.zone);
    AddTriggerBox(*o, {0, 6, 0}, {12, 12, 20});
    auto* z = o->AddComponent<rotate_car>();
    z->Forward = true;
    z->m_ChangeRotateSpeed = 300;
    z->CamDistance = 3;
    z->CamHeight = 1;
    return o;
}

}  // namespace game
