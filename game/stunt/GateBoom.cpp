#include "game/stunt/GateBoom.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/systems/render/MeshRenderer.h"

namespace game {

namespace {
bool Even(const eng::Vec3& s) { return std::fabs(s.x - s.y) < 1e-3f && std::fabs(s.x - s.z) < 1e-3f; }
}  // namespace

void GateBoom::OnStart() {
    eng::Transform* hinge = transform().Parent();
    eng::Transform* gate = hinge ? hinge->Parent() : nullptr;
    auto* shape = GetComponent<eng::MeshRenderer>();
    if (!gate || !shape || !shape->mesh || Even(gate->LossyScale())) return;
    // Its length across the opening now, before the swing: from pillar to pillar of the wide gate.
    const float half = (shape->mesh->BoundsMax().y - shape->mesh->BoundsMin().y) / 2;
    const float length = glm::length(transform().TransformPoint({0, half, 0}) - transform().TransformPoint({0, -half, 0}));
    eng::Transform* holder = gate->Parent();
    const float holderScale = holder ? holder->LossyScale().y : 1;
    transform().SetParent(holder, false);
    transform().SetLocalScale({1, length / (2 * half * holderScale), 1});
    follow_ = Follow{&hinge->gameObject(), &gate->gameObject(), length, true};
    OnLateUpdate();
}

void GateBoom::OnLateUpdate() {
    if (!follow_.active) return;
    eng::GameObject* hinge = follow_.hinge.Get();
    eng::GameObject* gate = follow_.gate.Get();
    if (!hinge || !gate) return;
    // The hinge's own turn, in the gate's frame without its stretch.
    const eng::Quat turn = gate->transform().Rotation() * hinge->transform().LocalRotation();
    transform().SetPositionAndRotation(hinge->transform().Position() + turn * eng::Vec3(0, follow_.length / 2, 0), turn);
}

}  // namespace game
