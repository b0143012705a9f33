#pragma once
// The on-screen control scheme chosen by the player: 0 touch buttons, 2 steering wheel (other
// values are allowed and simply show neither layout). A choice is stored under "control_scheme"
// so the next launch starts with it; Load() reads it back (a stored value that is no scheme of
// the two logs one line and reads as touch buttons).
#include <string>

namespace vk {

class ControlSettings {
public:
    static constexpr int kTouchButtons = 0;
    static constexpr int kSteeringWheel = 2;
    static inline const std::string kStoreKey = "control_scheme";

    static int Scheme();
    // Sets the scheme for the run and stores it for the next launch.
    static void SetScheme(int scheme);
    // The stored scheme, at program start.
    static void Load();
    // Back to the start-of-run value (touch buttons), in memory only; for tests.
    static void Reset();

private:
    static int scheme_;
};

}  // namespace vk
