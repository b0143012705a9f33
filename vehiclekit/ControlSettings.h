#pragma once
// The on-screen control scheme chosen by the player: 0 touch buttons, 2 steering wheel (other
// values are allowed and simply show neither layout). Kept in memory for the run only.
namespace vk {

class ControlSettings {
public:
    static constexpr int kTouchButtons = 0;
    static constexpr int kSteeringWheel = 2;

    static int Scheme();
    static void SetScheme(int scheme);
    // Back to the start-of-run value (touch buttons); for tests.
    static void Reset();

private:
    static int scheme_;
};

}  // namespace vk
