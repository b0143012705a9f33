#pragma once
// One entry of the input bindings table: a named axis or button and every source that feeds it —
// keys, gamepad buttons, a gamepad stick or trigger, the mouse, and driving inputs. Keyboard and
// gamepad bindings live in the same table (DefaultBindings()).
#include <string>
#include <vector>

#include "engine/systems/input/InputTypes.h"
#include "engine/systems/input/Key.h"

namespace eng {

enum class MouseAxis { None, DeltaX, DeltaY, Scroll };

struct InputBinding {
    std::string name;
    std::vector<Key> positiveKeys, negativeKeys;
    std::vector<GamepadButton> positiveButtons, negativeButtons;
    std::vector<DriveControl> positiveDrive, negativeDrive;
    GamepadAxis gamepadAxis = GamepadAxis::None;
    bool invertAxis = false;  // SDL's stick y grows downward; "Vertical" wants up positive
    MouseAxis mouse = MouseAxis::None;
    float mouseScale = 0.1f;  // axis units per pixel (per scroll step for Scroll)
    // Digital smoothing, in axis units per second: toward the pressed direction at sensitivity,
    // back to 0 at gravity; snap jumps to 0 first when the opposite direction is pressed.
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;
    float deadZone = 0.19f;  // analog values below this read as 0
};

// Horizontal, Vertical, Mouse X, Mouse Y, Mouse ScrollWheel, Jump, Reverse, and one entry per
// driving input (Gas, Brake, Left, Right, Nitro, Handbrake) holding its keyboard and pad keys.
std::vector<InputBinding> DefaultBindings();

}  // namespace eng
