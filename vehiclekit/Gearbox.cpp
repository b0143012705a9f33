/*
 * Picks a direction from the pedals and the car's speed, then a forward gear from engine speed.
 * Update runs the shift timer down first, settles the direction next, and changes gear only when
 * going forward with no shift in progress. Ratio reads the same timer and gives zero until it runs
 * out.
 */
#include "vehiclekit/Gearbox.h"

#include <cmath>

namespace vk {

namespace {
// Below this speed (m/s) the car counts as standing and may change direction.
constexpr float kStandingSpeed = 1.0f;
}

// The up-shift count is not cleared, so it keeps rising across resets.
void Gearbox::Reset() {
    direction_ = Direction::Neutral;
    gear_ = 0;
    shiftTimer_ = 0;
}

void Gearbox::Update(float gas, float brake, float forwardSpeed, float engineRpm, float dt) {
    if (shiftTimer_ > 0) shiftTimer_ = std::max(0.0f, shiftTimer_ - dt);
    const bool standing = std::fabs(forwardSpeed) < kStandingSpeed;

    // Direction changes happen only near a standstill, so a pedal first brakes the car.
    switch (direction_) {
    case Direction::Neutral:
        if (gas > 0.05f) {
            direction_ = Direction::Forward;
            gear_ = 1;
        } else if (brake > 0.05f && forwardSpeed < kStandingSpeed) {
            // The speed test is signed, so a car rolling backward at -5 m/s takes reverse without
            // slowing first.
            direction_ = Direction::Reverse;
            gear_ = -1;
        }
        break;
    case Direction::Forward:
        if (standing && brake > 0.05f && gas <= 0.05f) {
            direction_ = Direction::Reverse;
            gear_ = -1;
        } else if (standing && gas <= 0.05f && brake <= 0.05f) {
            direction_ = Direction::Neutral;
            gear_ = 0;
        }
        break;
    case Direction::Reverse:
        if (standing && gas > 0.05f) {
            direction_ = Direction::Forward;
            gear_ = 1;
        } else if (standing && gas <= 0.05f && brake <= 0.05f) {
            direction_ = Direction::Neutral;
            gear_ = 0;
        }
        break;
    }

    if (direction_ != Direction::Forward || shiftTimer_ > 0) return;
    const int top = int(ratios.size());
    // A down-shift first works out the engine speed in the lower gear: from second at 2900 rpm,
    // 2900 * 3.6 / 2.4 = 4350, below 6200 - 600 = 5600, so first is taken.
    if (engineRpm > shiftUpRpm && gear_ < top && gas > 0.05f) {
        ++gear_;
        ++upShifts_;
        shiftTimer_ = shiftTime;
    } else if (engineRpm < shiftDownRpm && gear_ > 1 &&
               engineRpm * ratios[gear_ - 2] / ratios[gear_ - 1] < shiftUpRpm - 600) {
        // Down only when the lower gear would not be shifted straight back up.
        --gear_;
        shiftTimer_ = shiftTime * 0.5f;
    }
}

float Gearbox::EngagedRatio() const {
    // The upper bound keeps the index valid if `ratios` is shortened while a high gear is engaged.
    if (direction_ == Direction::Forward && gear_ >= 1 && gear_ <= int(ratios.size()))
        return ratios[gear_ - 1];
    if (direction_ == Direction::Reverse) return -reverseRatio;
    return 0;
}

float Gearbox::Ratio() const { return shiftTimer_ > 0 ? 0.0f : EngagedRatio(); }

}  // namespace vk
