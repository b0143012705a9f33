#pragma once
// Tyre smoke: each smoke emitter follows its wheel and smokes while that wheel slides (a drift, a
// handbrake turn, a burnout), so the player sees the grip let go.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class ParticleSystem;
class WheelCollider;
}

namespace vk {

class SkidSmoke : public eng::Component {
public:
    std::vector<eng::Ref<eng::WheelCollider>> wheels;
    std::vector<eng::Ref<eng::ParticleSystem>> emitters;  // emitter i smokes for wheel i
    float sideSlip = 0.25f;     // sideways slip angle (radians) from which a wheel smokes
    float forwardSlip = 0.45f;  // spin or lock-up from which a wheel smokes
    float minSpeedKmh = 12;

    void OnLateUpdate() override;
};

}  // namespace vk
