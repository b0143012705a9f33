/*
 * Copies the world pose of each wheel collider onto the meshes assigned to it, once a frame.
 */
#include "vehiclekit/WheelVisuals.h"

#include "engine/systems/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"

namespace vk {

void WheelVisuals::OnLateUpdate() {
    // Guards the modulo below against a zero divisor.
    if (colliders.empty()) return;
    for (size_t i = 0; i < meshes.size(); ++i) {
        auto* mesh = meshes[i].Get();
        // With four colliders, mesh 5 follows collider 1.
        auto* wheel = colliders[i % colliders.size()].Get();
        if (!mesh || !wheel || !mesh->ActiveInHierarchy()) continue;
        eng::Vec3 p;
        eng::Quat q;
        wheel->GetWorldPose(p, q);
        mesh->transform().SetPositionAndRotation(p, q);
    }
}

}  // namespace vk
