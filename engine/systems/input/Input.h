#pragma once
// Input: what the player does this frame, for game code — keys, pointer, touches, gamepad, named
// axes and buttons, driving inputs — plus injection for tests and scripts. Everything reads the
// state latched at the start of the frame by the current InputModule (none: all reads are 0/false).
//
// Screen positions (mouse, touches) are pixels with the origin at the bottom-left corner, x right,
// y up. Named axes: "Horizontal", "Vertical" (keys smoothed toward ±1 at 3 units/s and back at 3,
// snapping through 0 on reversal; pad sticks raw with a dead zone), "Mouse X", "Mouse Y" (pixels
// moved this frame × 0.1; the first finger when the mouse is still), "Mouse ScrollWheel" (steps ×
// 0.1). Buttons: "Jump" (Space, pad A, handbrake), "Reverse" (R, Down, S, pad Y, brake), and
// "Gas", "Brake", "Left", "Right", "Nitro", "Handbrake". A button is held while a source of its
// positive side is (an axis used as a button: "Vertical" is held for Up/W/gas, not for Down).
#include <string>
#include <vector>

#include "engine/systems/input/InputModule.h"
#include "engine/systems/input/InputTypes.h"
#include "engine/systems/input/Key.h"

namespace eng {

class Input {
public:
    // Keys: held, went down this frame, went up this frame.
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool AnyKey();

    // Pointer: button 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    static Vec2 MouseDelta();
    static float MouseScroll();

    // Touches of this frame, in the order they began.
    static int TouchCount();
    static Touch GetTouch(int index);  // a default Touch when out of range
    static const std::vector<Touch>& Touches();

    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    static float GamepadAxisValue(GamepadAxis axis);
    static bool GamepadButtonHeld(GamepadButton button);
    static int GamepadCount();

    // Driving inputs (what the car reads): held by injection or by their bound keys and pad.
    static bool GetDrive(DriveControl c);
    static bool GetDriveDown(DriveControl c);
    static float DriveValue(DriveControl c);

    // The drawable area in pixels (eng::Screen).
    static Vec2 ScreenSize();

    // --- Injection (tests, scripts, on-screen controls). Seen from the next frame on. ---
    static void SetKey(Key k, bool down);
    // Down now and up again: one frame held, released the frame after.
    static void TapKey(Key k);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(const Vec2& screenPos);
    static void AddScroll(float steps);
    static void SetTouch(int fingerId, TouchAction action, const Vec2& screenPos);
    static void SetDrive(DriveControl c, bool held);
    static void SetAxisOverride(const std::string& name, float value);
    static void ClearAxisOverride(const std::string& name);
    static void ReleaseAll();
};

}  // namespace eng
