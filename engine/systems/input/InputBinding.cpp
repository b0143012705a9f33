/*
 * Builds the table that InputModule installs when it is constructed. Two-sided entries serve as
 * axes, one-sided ones as buttons, and the last group holds the keys and pad sources of the
 * driving inputs. Lookups go by exact name and take the first match, so each name must stay
 * unique, and those of the last group must equal what DriveControlName() returns.
 */
#include "engine/systems/input/InputBinding.h"

#include <array>

namespace eng {

namespace {
// Everything but the name keeps the struct's defaults, such as 3 units per second of smoothing and
// a dead zone of 0.19.
InputBinding Entry(std::string name) {
    InputBinding b;
    b.name = std::move(name);
    return b;
}
}  // namespace

std::vector<InputBinding> DefaultBindings() {
    std::vector<InputBinding> t;

    InputBinding h = Entry("Horizontal");
    h.positiveKeys = {Key::Right, Key::D};
    h.negativeKeys = {Key::Left, Key::A};
    h.positiveButtons = {GamepadButton::DpadRight};
    h.negativeButtons = {GamepadButton::DpadLeft};
    h.positiveDrive = {DriveControl::Right};
    h.negativeDrive = {DriveControl::Left};
    // The stick is not added to the keys: GetAxis() returns whichever of the two is further from
    // 0.
    h.gamepadAxis = GamepadAxis::LeftX;
    t.push_back(h);

    InputBinding v = Entry("Vertical");
    v.positiveKeys = {Key::Up, Key::W};
    v.negativeKeys = {Key::Down, Key::S};
    v.positiveButtons = {GamepadButton::DpadUp};
    v.negativeButtons = {GamepadButton::DpadDown};
    v.positiveDrive = {DriveControl::Gas};
    v.negativeDrive = {DriveControl::Brake};
    v.gamepadAxis = GamepadAxis::LeftY;
    // A stick pushed fully up reports -1, which this turns into +1.
    v.invertAxis = true;
    t.push_back(v);

    for (auto [name, axis] : std::array<std::pair<const char*, MouseAxis>, 3>{
             {{"Mouse X", MouseAxis::DeltaX},
              {"Mouse Y", MouseAxis::DeltaY},
              {"Mouse ScrollWheel", MouseAxis::Scroll}}}) {
        InputBinding m = Entry(name);
        m.mouse = axis;
        m.deadZone = 0;
        t.push_back(m);
    }

    InputBinding jump = Entry("Jump");
    jump.positiveKeys = {Key::Space};
    jump.positiveButtons = {GamepadButton::A};
    jump.positiveDrive = {DriveControl::Handbrake};
    // Fast enough to skip smoothing: any frame of 1 ms or longer covers the whole way from 0 to 1
    // in one step.
    jump.sensitivity = jump.gravity = 1000;
    t.push_back(jump);

    InputBinding rev = Entry("Reverse");
    // Backing up: its own key, and whatever brakes (a hovering car reverses on the brake).
    rev.positiveKeys = {Key::R, Key::Down, Key::S};
    rev.positiveButtons = {GamepadButton::Y};
    rev.positiveDrive = {DriveControl::Brake};
    rev.sensitivity = rev.gravity = 1000;
    t.push_back(rev);

    // The driving inputs' own keys: what GetDrive() reads besides the injected state.
    auto drive = [&](const char* name, std::vector<Key> keys, std::vector<GamepadButton> buttons,
                     GamepadAxis axis) {
        // No drive source is listed here, because DriveValue() checks the injected state before it
        // turns to this entry.
        InputBinding d = Entry(name);
        d.positiveKeys = std::move(keys);
        d.positiveButtons = std::move(buttons);
        d.gamepadAxis = axis;
        d.sensitivity = d.gravity = 1000;
        t.push_back(d);
    };
    // A trigger also counts as the button once it passes 0.5 after the dead zone, which is a pull
    // of about 0.6.
    drive("Gas", {Key::Up, Key::W}, {}, GamepadAxis::TriggerRight);
    drive("Brake", {Key::Down, Key::S}, {}, GamepadAxis::TriggerLeft);
    // With no axis given, the stick steers through "Horizontal" but does not register as Left or
    // Right.
    drive("Left", {Key::Left, Key::A}, {GamepadButton::DpadLeft}, GamepadAxis::None);
    drive("Right", {Key::Right, Key::D}, {GamepadButton::DpadRight}, GamepadAxis::None);
    drive("Nitro", {Key::LeftShift, Key::RightShift},
          {GamepadButton::RightShoulder, GamepadButton::X}, GamepadAxis::None);
    drive("Handbrake", {Key::Space}, {GamepadButton::A, GamepadButton::LeftShoulder},
          GamepadAxis::None);
    return t;
}

}  // namespace eng
