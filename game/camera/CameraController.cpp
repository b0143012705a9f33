/*
 * Turns an object by drag movement that fades out over the following frames. Rotate only adds to
 * the stored spin, and OnUpdate decays and applies it. OnDestroy must disconnect, because the
 * handler captures `this`.
 */
#include "game/camera/CameraController.h"

#include "engine/base/Math.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/camera/InputManager.h"

namespace game {

void CameraController::OnStart() {
    subscription_ = InputManager::MouseMoved.Connect([this](float x, float y) { Rotate(x, y); });
}

void CameraController::OnDestroy() {
    if (subscription_) InputManager::MouseMoved.Disconnect(subscription_);
    subscription_ = 0;
}

void CameraController::Rotate(float xMovement, float yMovement) {
    _xRotation += xMovement;
    _yYRotation += yMovement;
}

void CameraController::OnUpdate() {
    // The decay comes before the turn: at rate 0.1 a drag of 10 turns the object by 9 degrees,
    // then 8.1, about 90 in total.
    _xRotation = eng::math::Lerp(_xRotation, 0.0f, _lerpRate);
    _yYRotation = eng::math::Lerp(_yYRotation, 0.0f, _lerpRate);
    eng::Vec3 e = transform().EulerAngles();
    transform().SetEulerAngles({e.x, e.y + _xRotation, e.z - _yYRotation});
}

void CameraController::Describe(eng::ClassInfo<CameraController>& c) {
    c.Field("_lerpRate", &CameraController::_lerpRate)
        .Field("_xRotation", &CameraController::_xRotation)
        .Field("_yYRotation", &CameraController::_yYRotation);
}

}  // namespace game
