/*
 * Polls keys, then mouse buttons 0 to 2, then touches, and stops at the first hit.
 */
#include "game/menu/SkipPress.h"

#include "engine/systems/input/Input.h"

namespace game::skip_press {

bool Pressed() {
    using eng::Input;
    if (Input::AnyKey()) return true;
    for (int b = 0; b < 3; ++b)
        if (Input::GetMouseButtonDown(b)) return true;
    // Touches marked fromMouse are left to the button check.
    for (const eng::Touch& t : Input::Touches())
        if (t.phase == eng::TouchPhase::Began && !t.fromMouse) return true;
    return false;
}

}  // namespace game::skip_press
