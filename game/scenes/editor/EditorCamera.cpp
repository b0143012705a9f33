/*
 * Turns keyboard, pad and mouse input into changes of one orbit state (focus, heading, pitch and
 * distance), then derives the camera's pose from it. The pose is rebuilt on every late update, so
 * a focus set from outside, as the editor controller does, shows without a further call.
 */
#include "game/scenes/editor/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"

namespace game {

using eng::Input;
using eng::Key;

void EditorCamera::OnLateUpdate() {
    const float dt = eng::Time::UnscaledDeltaTime();
    float orbit = 0, tilt = 0, zoom = 0;
    float right = 0, forward = 0;
    if (Input::GetKey(Key::Q)) orbit -= 1;
    if (Input::GetKey(Key::E)) orbit += 1;
    if (Input::GetKey(Key::R)) tilt += 1;
    if (Input::GetKey(Key::F)) tilt -= 1;
    if (Input::GetKey(Key::Z)) zoom -= 1;
    if (Input::GetKey(Key::X)) zoom += 1;
    if (Input::GetKey(Key::W)) forward += 1;
    if (Input::GetKey(Key::S)) forward -= 1;
    if (Input::GetKey(Key::D)) right += 1;
    // A held key mutes its axis, so a key that also drives the axis cannot count twice.
    if (Input::GetKey(Key::A)) right -= 1;
    // A pad's stick pans too (the driving axes, as the menus read them).
    right += Input::GetAxis("Horizontal") * (Input::GetKey(Key::D) || Input::GetKey(Key::A) ? 0.0f : 1.0f);
    forward += Input::GetAxis("Vertical") * (Input::GetKey(Key::W) || Input::GetKey(Key::S) ? 0.0f : 1.0f);
    const eng::Vec2 drag = Input::MouseDelta();
    if (Input::GetMouseButton(1)) {
        heading += drag.x * 0.3f;
        pitch -= drag.y * 0.3f;
    }
    if (Input::GetMouseButton(2)) {
        right -= drag.x * 0.02f;
        forward -= drag.y * 0.02f;
    }
    heading += orbit * orbitSpeed * dt;
    // Clamped after the drag too; at 90 degrees the view would have no horizontal part left.
    pitch = std::clamp(pitch + tilt * orbitSpeed * 0.5f * dt, 5.0f, 89.0f);
    // Zoom multiplies, so steps feel alike near and far: one wheel unit takes 100 to 88.
    distance *= std::pow(1.6f, zoom * dt) * std::pow(0.88f, Input::MouseScroll());
    distance = std::clamp(distance, 8.0f, 900.0f);
    const float h = heading * eng::math::kDeg2Rad;
    const eng::Vec3 fwd{-std::sin(h), 0, -std::cos(h)}, side{std::cos(h), 0, -std::sin(h)};
    // Pan speed grows with distance: 60 at distance 100 becomes 120 at 200.
    focus += (fwd * forward + side * right) * panSpeed * (distance / 100.0f) * dt;
    Apply();
}

void EditorCamera::Apply() {
    const float h = heading * eng::math::kDeg2Rad, p = pitch * eng::math::kDeg2Rad;
    const eng::Vec3 back{std::sin(h) * std::cos(p), std::sin(p), std::cos(h) * std::cos(p)};
    // With pitch 35 and distance 140 the camera sits about 80 above the focus.
    transform().SetPosition(focus + back * distance);
    transform().SetRotation(eng::math::LookRotation(-back));
}

void EditorCamera::Describe(eng::ClassInfo<EditorCamera>& c) {
    c.Field("focus", &EditorCamera::focus)
        .Field("heading", &EditorCamera::heading)
        .Field("pitch", &EditorCamera::pitch)
        .Field("distance", &EditorCamera::distance);
}

}  // namespace game
