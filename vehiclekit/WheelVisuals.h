#pragma once
// Keeps a car's visible wheels on their wheel colliders: mesh i takes the steered, sprung and
// spun pose of collider i modulo the collider count (so every rim set follows the same four
// colliders). Hidden meshes are skipped.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class WheelCollider;
}

namespace vk {

class WheelVisuals : public eng::Component {
public:
    std::vector<eng::Ref<eng::WheelCollider>> colliders;
    std::vector<eng::Ref<eng::GameObject>> meshes;

    void OnLateUpdate() override;
};

}  // namespace vk
