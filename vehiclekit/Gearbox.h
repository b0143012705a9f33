#pragma once
// An automatic gearbox: forward gears shifted by engine speed, neutral while standing without a
// pedal, reverse when the brake is held at a standstill. Plain logic, driven by the car controller.
#include <vector>

namespace vk {

class Gearbox {
public:
    enum class Direction { Reverse = -1, Neutral = 0, Forward = 1 };

    std::vector<float> ratios{3.6f, 2.4f, 1.75f, 1.35f, 1.08f, 0.88f};  // forward gears 1..n
    float reverseRatio = 3.0f;
    float shiftUpRpm = 6200;
    float shiftDownRpm = 3000;
    float shiftTime = 0.2f;  // seconds without drive while a shift takes place

    // gas/brake 0..1; forwardSpeed in m/s along the car (negative = rolling backward).
    void Update(float gas, float brake, float forwardSpeed, float engineRpm, float dt);
    void Reset();

    Direction GetDirection() const { return direction_; }
    int Gear() const { return gear_; }  // 1..n forward, 0 neutral, -1 reverse
    // Signed ratio: positive forward, negative reverse, 0 in neutral or mid-shift.
    float Ratio() const;
    // The ratio of the engaged gear ignoring a shift in progress (for engine-speed following).
    float EngagedRatio() const;
    bool Shifting() const { return shiftTimer_ > 0; }
    // Counts up-shifts, for sounds (a blow-off on each up-shift).
    int UpShifts() const { return upShifts_; }

private:
    Direction direction_ = Direction::Neutral;
    int gear_ = 0;
    float shiftTimer_ = 0;
    int upShifts_ = 0;
};

}  // namespace vk
