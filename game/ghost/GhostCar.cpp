/*
 * Builds a see-through double of a car from its active meshes and poses it from recorded samples.
 * Build creates the root, lets MirrorLook walk the car's hierarchy and then adds the nitro glow
 * separately. On the way MirrorLook records the wheel objects and their rest rotations in the
 * GhostCar, and Show later turns those wheels. The double keeps its own material clones, so fading
 * it leaves the car's materials unchanged.
 */
#include "game/ghost/GhostCar.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/render/MeshRenderer.h"

namespace game {

namespace {

// The order fixes the indices of wheels and wheelRest. Show steers indices 0 and 1, so the front
// wheels must stay first.
const char* const kWheelNames[4] = {"FL", "FR", "RR", "RL"};

// The wheel index of a shown wheel's pose object (Rims/<set>/FL...), or -1.
int WheelIndex(const eng::GameObject& o) {
    // The grandparent must be named "Rims", so an object called "FL" elsewhere in the car is not
    // taken for a wheel.
    const eng::Transform* set = o.transform().Parent();
    const eng::Transform* rims = set ? set->Parent() : nullptr;
    if (!rims || rims->gameObject().Name() != "Rims") return -1;
    for (int i = 0; i < 4; ++i)
        if (o.Name() == kWheelNames[i]) return i;
    return -1;
}

// Copies the look of `from` onto `to`, then the same for every active child.
void MirrorLook(const eng::GameObject& from, eng::GameObject& to, eng::Scene& scene, GhostCar* ghost) {
    if (auto* mr = from.GetComponent<eng::MeshRenderer>(); mr && mr->enabled() && mr->mesh) {
        auto* copy = to.AddComponent<eng::MeshRenderer>();
        copy->mesh = mr->mesh;
        copy->castShadows = false;
        std::vector<std::shared_ptr<eng::Material>> mats;
        for (const auto& m : mr->Materials()) {
            if (!m) continue;
            // Cloned before editing, since the original material belongs to the car. Alpha is
            // scaled rather than replaced: 1.0 becomes 0.4 and 0.5 becomes 0.2.
            auto see = m->Clone();
            see->blend = eng::BlendMode::Transparent;
            see->color.a *= GhostCar::kOpacity;
            see->renderQueue = 10;
            mats.push_back(std::move(see));
        }
        copy->SetMaterials(std::move(mats));
    }
    for (const eng::Transform* child : from.transform().Children()) {
        const eng::GameObject& c = child->gameObject();
        // Inactive branches are dropped whole, which keeps hidden rim sets and spoilers out of the
        // copy and out of the wheel slots.
        if (!c.ActiveSelf()) continue;
        eng::GameObject* mirror = scene.CreateObject(c.Name(), &to.transform());
        mirror->transform().SetLocalPosition(child->LocalPosition());
        mirror->transform().SetLocalRotation(child->LocalRotation());
        mirror->transform().SetLocalScale(child->LocalScale());
        if (const int w = WheelIndex(c); w >= 0) {
            ghost->wheels[size_t(w)] = mirror;
            ghost->wheelRest[size_t(w)] = child->LocalRotation();
        }
        MirrorLook(c, *mirror, scene, ghost);
    }
}

}  // namespace

GhostCar* GhostCar::Build(eng::Scene& scene, const eng::GameObject& car) {
    eng::GameObject* root = scene.CreateObject("GhostCar");
    root->transform().SetLocalScale(car.transform().LocalScale());
    auto* ghost = root->AddComponent<GhostCar>();
    // The slots must exist before MirrorLook runs, because it writes to them by index. A wheel
    // that is not found keeps an empty reference and the identity rotation.
    ghost->wheels.assign(4, {});
    ghost->wheelRest.assign(4, eng::Quat(1, 0, 0, 0));
    MirrorLook(car, *root, scene, ghost);
    // The boost effect is hidden on the car while it is copied; its nozzle glow is copied on its
    // own and lit by the run.
    const eng::Transform* boost = car.transform().Find("BoostEffect");
    const eng::Transform* flame = boost ? boost->Find("Flame") : nullptr;
    if (flame) {
        eng::GameObject* glow = scene.CreateObject("Nitro", &root->transform());
        // The glow hangs directly under the root, without a BoostEffect object between, so the two
        // local poses are combined into one: the flame's offset is turned by its parent's
        // rotation, then shifted by its parent's position.
        glow->transform().SetLocalPosition(boost->LocalPosition() + boost->LocalRotation() * flame->LocalPosition());
        glow->transform().SetLocalRotation(boost->LocalRotation() * flame->LocalRotation());
        glow->transform().SetLocalScale(flame->LocalScale());
        if (auto* mr = flame->gameObject().GetComponent<eng::MeshRenderer>(); mr && mr->mesh) {
            auto* copy = glow->AddComponent<eng::MeshRenderer>();
            copy->mesh = mr->mesh;
            copy->castShadows = false;
            std::vector<std::shared_ptr<eng::Material>> mats;
            for (const auto& m : mr->Materials())
                if (m) {
                    auto see = m->Clone();
                    see->color.a *= kOpacity;
                    mats.push_back(std::move(see));
                }
            copy->SetMaterials(std::move(mats));
        }
        // Starts hidden; Show switches it on for samples with nitro.
        glow->SetActive(false);
        ghost->nitro = glow;
    }
    return ghost;
}

void GhostCar::Show(const GhostSample& pose, float seconds) {
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (nitro && nitro->ActiveSelf() != pose.nitro) nitro->SetActive(pose.nitro);
    // At 36 km/h, 0.1 s covers 1 m, which on a 0.36 m radius is about 2.78 rad or 159 degrees of
    // roll. With `seconds` at 0 the wheels keep their angle. The fmod keeps the running sum small,
    // so it does not lose precision over a long run.
    const float metres = pose.speedKmh / 3.6f * seconds;
    spinDeg_ = std::fmod(spinDeg_ + glm::degrees(metres / kWheelRadius), 360.0f);
    for (size_t i = 0; i < wheels.size(); ++i) {
        eng::GameObject* w = wheels[i].Get();
        if (!w) continue;
        const float steer = i < 2 ? pose.steer * kSteerLockDeg : 0;
        // Rebuilt from the rest rotation on each call, so steer and spin do not pile up on the
        // previous pose.
        w->transform().SetLocalRotation(eng::math::Euler(spinDeg_, steer, 0) * wheelRest[i]);
    }
}


}  // namespace game
