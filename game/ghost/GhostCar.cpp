#include "game/ghost/GhostCar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/render/MeshRenderer.h"

namespace game {

namespace {

// Copies the look of `from` onto `to`, then the same for every active child.
void MirrorLook(const eng::GameObject& from, eng::GameObject& to, eng::Scene& scene) {
    if (auto* mr = from.GetComponent<eng::MeshRenderer>(); mr && mr->enabled() && mr->mesh) {
        auto* copy = to.AddComponent<eng::MeshRenderer>();
        copy->mesh = mr->mesh;
        copy->castShadows = false;
        std::vector<std::shared_ptr<eng::Material>> mats;
        for (const auto& m : mr->Materials()) {
            if (!m) continue;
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
        if (!c.ActiveSelf()) continue;
        eng::GameObject* mirror = scene.CreateObject(c.Name(), &to.transform());
        mirror->transform().SetLocalPosition(child->LocalPosition());
        mirror->transform().SetLocalRotation(child->LocalRotation());
        mirror->transform().SetLocalScale(child->LocalScale());
        MirrorLook(c, *mirror, scene);
    }
}

}  // namespace

GhostCar* GhostCar::Build(eng::Scene& scene, const eng::GameObject& car) {
    eng::GameObject* root = scene.CreateObject("GhostCar");
    root->transform().SetLocalScale(car.transform().LocalScale());
    MirrorLook(car, *root, scene);
    return root->AddComponent<GhostCar>();
}

void GhostCar::Show(const GhostSample& pose) { transform().SetPositionAndRotation(pose.position, pose.rotation); }


}  // namespace game
