/*
 * Drives one renderer from two sources that end in the same pair of calls, WheelEntered and
 * WheelLeft: collider trigger events, and a position test made each physics step. OnStart must
 * find the trigger box first, because the position test measures against it. wheels_ and inside_
 * are parallel lists, rebuilt together when the car changes.
 */
#include "game/props/meshDisabler.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/props/PropTargets.h"

namespace game {

namespace {
void CollectWheels(eng::Transform& t, std::vector<eng::Ref<eng::GameObject>>& out) {
    if (t.gameObject().CompareTag("PlayerWheel")) out.emplace_back(&t.gameObject());
    for (eng::Transform* c : t.Children()) CollectWheels(*c, out);
}
}  // namespace

void meshDisabler::OnStart() {
    // With several trigger boxes the last one found is used; with none, only the collider events
    // still work.
    for (eng::BoxCollider* b : gameObject().GetComponents<eng::BoxCollider>())
        if (b->IsTrigger()) zone_ = b;
}

void meshDisabler::OnTriggerEnter(eng::Collider& other) {
    if (PropTargets::Tagged(other, "PlayerWheel")) WheelEntered();
}

void meshDisabler::OnTriggerExit(eng::Collider& other) {
    if (PropTargets::Tagged(other, "PlayerWheel")) WheelLeft();
}

void meshDisabler::WheelEntered() {
    if (_renderer) _renderer->SetEnabled(true);
}

void meshDisabler::WheelLeft() {
    if (_renderer) _renderer->SetEnabled(false);
}

void meshDisabler::FindWheels() {
    eng::GameObject* car = PropTargets::PlayerCar();
    if (car == car_.Get()) return;
    car_ = car;
    wheels_.clear();
    if (car) CollectWheels(car->transform(), wheels_);
    // Wheels of a new car start as outside, so one already in the box counts as entering in this
    // same step.
    inside_.assign(wheels_.size(), false);
}

void meshDisabler::OnPhysicsStep() {
    if (!zone_) return;
    FindWheels();
    const eng::Transform& t = transform();
    const eng::Vec3 half = zone_->size * 0.5f;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        if (!wheels_[i]) continue;
        // Testing in the object's own space lets the box turn and scale with it: with a size of 4
        // on x, a wheel 1.5 from the center is in and one at 2.5 is out.
        const eng::Vec3 p = t.InverseTransformPoint(wheels_[i]->transform().Position()) - zone_->center;
        const bool in = std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y && std::fabs(p.z) <= half.z;
        if (in == inside_[i]) continue;
        inside_[i] = in;
        if (in) WheelEntered();
        else WheelLeft();
    }
}

void meshDisabler::Describe(eng::ClassInfo<meshDisabler>& c) {
    c.Property("shown", [](const meshDisabler& m) { return m._renderer && m._renderer->enabled(); });
}

}  // namespace game
