/*
 * Once a frame, compares the ground slip of each wheel that has a paired emitter with two
 * thresholds and switches that emitter's emission to match.
 */
#include "vehiclekit/SkidSmoke.h"

#include <cmath>

#include "engine/systems/physics/WheelCollider.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "vehiclekit/CarController.h"

namespace vk {

void SkidSmoke::OnLateUpdate() {
    auto* car = GetComponent<CarController>();
    const float speed = car ? car->Speed() : 0.0f;
    for (size_t i = 0; i < emitters.size() && i < wheels.size(); ++i) {
        auto* ps = emitters[i].Get();
        auto* w = wheels[i].Get();
        if (!ps || !w) continue;
        eng::WheelHit hit;
        bool slide = false;
        // The hit is read only after GetGroundHit succeeds, so a slow or airborne wheel leaves
        // slide false.
        if (speed > minSpeedKmh && w->GetGroundHit(hit))
            slide = std::fabs(hit.sidewaysSlip) > sideSlip || std::fabs(hit.forwardSlip) > forwardSlip;
        if (slide) ps->transform().SetPosition(hit.point + eng::Vec3(0, 0.15f, 0));
        if (slide && !ps->IsPlaying()) ps->Play();
        ps->SetEmission(slide);
    }
}

}  // namespace vk
