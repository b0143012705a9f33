/*
 * Keeps an orbit as yaw x, pitch y and a distance, and places the camera from them each frame.
 * Input or the self-turn changes the angles first, then pitch is limited, and only then are
 * rotation and position derived from them. Nothing moves until a drag event sets canDrag.
 */
#include "game/garage/CameraMove.h"

#include "engine/scene/Published.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/state/lookAt.h"

namespace game {

void CameraMove::OnStart() {
    instance = this;
    tempValueSign = eng::Time::DeltaTime() * kSelfTurn;
    const eng::Vec3 e = transform().EulerAngles();
    // The names cross over: x holds the yaw, a turn about the y axis, and y the pitch. Starting
    // from the present angles lets the orbit take over from the way the camera already faces.
    x = e.y;
    y = e.x;
}

void CameraMove::OnDestroy() {
    eng::Unpublish(instance, this);
}

void CameraMove::OnUpdate() {
    if (!canDrag) return;
    // Switched off so that it doesn't turn the camera against the rotation set below.
    if (_lookAt) _lookAt->SetEnabled(false);
    if (!target || !GetComponent<eng::Camera>()) return;
    const float dt = eng::Time::DeltaTime();

    // Scaled by the distance itself, so a notch changes it by a proportion: an axis value of 0.1
    // takes 1 m to 1.1 m.
    distance += eng::Input::GetAxis("Mouse ScrollWheel") * distance;
    distance = eng::math::Clamp(distance, minDistance, maxDistance);

    const int touches = eng::Input::TouchCount();
    if (touches == 1 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Moved) {
        touch = eng::Input::GetTouch(0);
        // A 10-pixel move turns the yaw by 10 * 175 * 0.02 = 35 degrees.
        x += touch.deltaPosition.x * xSpeed * kDragGain;
        y -= touch.deltaPosition.y * ySpeed * kDragGain;
        tempValueSign = touch.deltaPosition.x > 0 ? dt * kSelfTurn : dt * -kSelfTurn;
    } else {
        x += tempValueSign;
    }
    if (touches == 2) {
        const float mx = eng::Input::GetAxis("Mouse X"), my = eng::Input::GetAxis("Mouse Y");
        x += mx * xSpeed * kDragGain;
        y -= my * ySpeed * kDragGain;
        tempValueSign = mx > 0 ? dt * kSelfTurn : dt * -kSelfTurn;
    } else {
        x += tempValueSign;
    }

    // Wrapped before the limits apply: a pitch of 370 becomes 10, where the clamp alone would make
    // it 80.
    if (y < -360) y += 360;
    if (y > 360) y -= 360;
    y = eng::math::Clamp(y, float(yMinLimit), float(yMaxLimit));

    const eng::Quat r = eng::math::Euler(y, x, 0);
    // Backs away from the target along the rotated z axis, so the rotation r faces the target
    // shifted by the three offsets.
    const eng::Vec3 p = r * eng::Vec3(0, 0, -distance) + target->transform().Position() + eng::Vec3(xOffset, yOffset, zOffset);
    const eng::Vec3 current = transform().Position();
    // cameraSpeed is an integer, so the clamp leaves 0 or 1: at 0 the camera keeps its position,
    // and at the default 5 it reaches the new one at once.
    transform().SetPosition(current + (p - current) * eng::math::Clamp01(float(cameraSpeed)));
    transform().SetRotation(r);
}

void CameraMove::Describe(eng::ClassInfo<CameraMove>& c) {
    c.Field("target", &CameraMove::target)
        .Field("distance", &CameraMove::distance)
        .Field("minDistance", &CameraMove::minDistance)
        .Field("maxDistance", &CameraMove::maxDistance)
        .Field("cameraSpeed", &CameraMove::cameraSpeed)
        .Field("xSpeed", &CameraMove::xSpeed)
        .Field("ySpeed", &CameraMove::ySpeed)
        .Field("yMinLimit", &CameraMove::yMinLimit)
        .Field("yMaxLimit", &CameraMove::yMaxLimit)
        .Field("x", &CameraMove::x)
        .Field("y", &CameraMove::y)
        .Field("tempValueSign", &CameraMove::tempValueSign)
        .Field("canDrag", &CameraMove::canDrag)
        .Field("xOffset", &CameraMove::xOffset)
        .Field("yOffset", &CameraMove::yOffset)
        .Field("zOffset", &CameraMove::zOffset);
}

}  // namespace game
