#pragma once
// The small value types of the input module: touches, gamepad controls and driving inputs.
#include <string>

#include "engine/base/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen in this frame. Positions are screen pixels with the origin at
// the bottom-left corner, x right, y up (the same frame as MousePosition()).
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;  // the mouse standing in for a finger (see Input::SetMouseAsTouch)
};

// Gamepad controls as SDL's GameController API names them (layout of an Xbox pad).
enum class GamepadAxis {
    None = -1,
    LeftX = 0,
    LeftY,
    RightX,
    RightY,
    TriggerLeft,
    TriggerRight,
    Count
};
enum class GamepadButton {
    None = -1,
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// The driving inputs the vehicle package reads: held by the on-screen controls, the keyboard or
// gamepad bindings, or a script ("press gas").
enum class DriveControl { Gas, Brake, Left, Right, Nitro, Handbrake, Count };

// "gas", "brake", "left", "right", "nitro", "handbrake"; false when the name is none of them.
bool DriveControlFromName(const std::string& name, DriveControl& out);
const char* DriveControlName(DriveControl c);

}  // namespace eng
