/*
 * Applies a zone's settings to the player's car and the active chase camera on entry, and stops
 * the spin and removes the camera offsets on exit. isTrigger pairs the two events, so repeated
 * entries from a car with several tagged colliders add the offsets once, and the first exit ends
 * the effect.
 */
#include "game/props/rotate_car.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/props/PropTargets.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

namespace {
// The car's own rise rate: a zone with this value leaves the car's setting alone.
constexpr float kOwnRate = 40;
}  // namespace

void rotate_car::OnTriggerEnter(eng::Collider& other) {
    if (!PropTargets::Tagged(other, "Player") || isTrigger) return;
    isTrigger = true;
    if (StuntCarController* car = PropTargets::PlayerVehicle()) {
        // A zone left at 40 writes nothing here.
        if (m_ChangeRotateSpeed != kOwnRate) car->m_rotateSpeed = m_ChangeRotateSpeed;
        // At most one axis flag ends up set: Up and Forward together give isUp alone. A zone that
        // names no axis leaves the car's flags as they were.
        if (Up || Right || Forward) {
            car->isUp = Up;
            car->isRight = !Up && Right;
            car->isForward = !Up && !Right && Forward;
        }
        car->isRotate = true;
    }
    OnEnter();
}

void rotate_car::OnTriggerExit(eng::Collider& other) {
    if (!PropTargets::Tagged(other, "Player") || !isTrigger) return;
    isTrigger = false;
    if (StuntCarController* car = PropTargets::PlayerVehicle()) car->isRotate = false;
    OnExit();
}

// Adds to the camera's values, so OnExit can subtract the same amounts: distance 6 with
// CamDistance 2 becomes 8, then 6 again. That holds only if the same camera is active and the
// offsets are unchanged. Neither method checks isTrigger, so each direct call shifts the camera
// again.
void rotate_car::OnEnter() {
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) {
        cam->distance += CamDistance;
        cam->height += CamHeight;
    }
}

void rotate_car::OnExit() {
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) {
        cam->distance -= CamDistance;
        cam->height -= CamHeight;
    }
}

void rotate_car::Describe(eng::ClassInfo<rotate_car>& c) {
    c.Field("Up", &rotate_car::Up)
        .Field("Right", &rotate_car::Right)
        .Field("Forward", &rotate_car::Forward)
        .Field("m_ChangeRotateSpeed", &rotate_car::m_ChangeRotateSpeed)
        .Field("CamDistance", &rotate_car::CamDistance)
        .Field("CamHeight", &rotate_car::CamHeight)
        .Field("isTrigger", &rotate_car::isTrigger);
    c.Method("OnEnter", &rotate_car::OnEnter).Method("OnExit", &rotate_car::OnExit);
}

}  // namespace game
