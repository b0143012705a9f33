/*
 * Switches a canvas group's alpha between 0 and 1 by the last kind of input seen. Each update
 * polls touches, then keys and pad, and writes the alpha only when the state flips. Between inputs
 * the state simply holds.
 */
#include "game/vehicle/TouchControlsAutoHide.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/ui/CanvasGroup.h"

namespace game {

namespace {
constexpr float kStick = 0.5f;    // stick deflection that counts as driving
constexpr float kTrigger = 0.3f;  // trigger travel that counts as gas or brake
}  // namespace

void TouchControlsAutoHide::OnCreate() {
    group_ = gameObject().GetComponent<eng::CanvasGroup>();
    if (!group_) group_ = gameObject().AddComponent<eng::CanvasGroup>();
    Apply();
}

bool TouchControlsAutoHide::KeyOrPadUsed() {
    using eng::Key;
    // A key counts only in the frame it goes down, while the pad checks below stay true for as
    // long as a button, stick or trigger is held.
    for (int k = int(Key::Unknown) + 1; k < int(Key::Count); ++k) {
        const Key key = Key(k);
        // The function keys (F3's frame rate, F11's full screen) and Escape (pause) drive nothing.
        if (key == Key::Escape || (key >= Key::F1 && key <= Key::F12)) continue;
        if (eng::Input::GetKeyDown(key)) return true;
    }
    for (int b = 0; b < int(eng::GamepadButton::Count); ++b)
        if (eng::Input::GamepadButtonHeld(eng::GamepadButton(b))) return true;
    using eng::GamepadAxis;
    // Sticks are signed, so -0.7 counts as much as 0.7; triggers are compared as they are.
    for (GamepadAxis a : {GamepadAxis::LeftX, GamepadAxis::LeftY})
        if (std::fabs(eng::Input::GamepadAxisValue(a)) > kStick) return true;
    for (GamepadAxis a : {GamepadAxis::TriggerLeft, GamepadAxis::TriggerRight})
        if (eng::Input::GamepadAxisValue(a) > kTrigger) return true;
    return false;
}

bool TouchControlsAutoHide::Touched() {
    // Only a new touch counts, so a finger already resting on the screen does not undo a key
    // press.
    for (const eng::Touch& t : eng::Input::Touches())
        if (t.phase == eng::TouchPhase::Began) return true;
    return eng::Input::GetMouseButtonDown(0);
}

void TouchControlsAutoHide::OnUpdate() {
    const bool was = hidden;
    // Touch is tested first and wins when both kinds of input arrive in one frame.
    if (Touched()) hidden = false;
    else if (KeyOrPadUsed()) hidden = true;
    if (hidden != was) Apply();
}

void TouchControlsAutoHide::Apply() {
    if (!group_) return;
    group_->alpha = hidden ? 0.0f : 1.0f;
}

void TouchControlsAutoHide::Describe(eng::ClassInfo<TouchControlsAutoHide>& c) {
    c.Field("hidden", &TouchControlsAutoHide::hidden);
}

}  // namespace game
