/*
 * Widens the active chase camera while an object tagged Player is inside the trigger, and undoes
 * the change on exit.
 */
#include "game/camera/ChangeCameraAngle.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void ChangeCameraAngle::OnTriggerEnter(eng::Collider& other) {
    // isTrigger lets a repeated enter event pass without adding the amounts twice; OnTriggerExit
    // uses it in the same way.
    if (!other.gameObject().CompareTag("Player") || isTrigger) return;
    isTrigger = true;
    OnEnter();
}

void ChangeCameraAngle::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !isTrigger) return;
    isTrigger = false;
    OnExit();
}

void ChangeCameraAngle::OnEnter() {
    vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera();
    if (!cam) return;
    // Distance and height are relative, so OnExit must subtract the same values: 6 with Distance 4
    // becomes 10, then 6 again. The side angle is set outright.
    cam->distance += Distance;
    cam->sideAngle = Rotation;
    cam->height += Height;
}

void ChangeCameraAngle::OnExit() {
    vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera();
    if (!cam) return;
    cam->distance -= Distance;
    cam->sideAngle = 0;
    cam->height -= Height;
}

void ChangeCameraAngle::Describe(eng::ClassInfo<ChangeCameraAngle>& c) {
    c.Field("Distance", &ChangeCameraAngle::Distance)
        .Field("Rotation", &ChangeCameraAngle::Rotation)
        .Field("Height", &ChangeCameraAngle::Height)
        .Field("isTrigger", &ChangeCameraAngle::isTrigger);
    c.Method("OnEnter", &ChangeCameraAngle::OnEnter).Method("OnExit", &ChangeCameraAngle::OnExit);
}

}  // namespace game
