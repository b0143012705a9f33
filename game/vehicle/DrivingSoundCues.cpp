/*
 * Turns the samples of one car, taken step by step, into sound levels by comparing each with what
 * the earlier ones left behind: the flight so far, the last ground speed and the time since the
 * last crash.
 */
#include "game/vehicle/DrivingSoundCues.h"

#include <algorithm>

namespace game {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

DrivingCues DrivingSoundCues::Step(const DrivingSample& s) {
    DrivingCues out;
    sinceCrash_ += s.dt;

    if (!s.grounded) {
        air_ += s.dt;
        fall_ = std::max(fall_, -s.verticalSpeed);
    } else {
        if (air_ >= kMinAirtime) {
            // Even a gentle landing after a flight is heard; a fast fall lands at full weight.
            out.landing = std::max(0.2f, Clamp01(std::max(fall_, -s.verticalSpeed) / kHardFall));
        }
        air_ = 0;
        fall_ = 0;
    }

    // A negative last speed means there is nothing to compare with, so the first step after Reset
    // cannot crash. A loss of 12 m/s gives 12 / 20 = 0.6; one of 5.5 is raised to the 0.3 floor.
    if (lastSpeed_ >= 0) {
        const float loss = lastSpeed_ - s.horizontalSpeed;
        if (loss > kCrashSpeedLoss && sinceCrash_ >= kCrashGap) {
            out.crash = std::max(0.3f, Clamp01(loss / kHardCrash));
            sinceCrash_ = 0;
        }
    }
    lastSpeed_ = s.horizontalSpeed;

    const bool moving = s.horizontalSpeed > kMinMovingSpeed;
    if (moving && s.touchingWall) out.scrape = std::clamp(s.horizontalSpeed / 25.0f, 0.3f, 1.0f);
    // Slip 0.6 lies halfway between start and full: 0.5 * 0.7 + 0.3 = 0.65.
    if (moving && s.grounded && s.slip > kSlipStart)
        out.squeal = Clamp01((s.slip - kSlipStart) / (kSlipFull - kSlipStart) * 0.7f + 0.3f);
    return out;
}

void DrivingSoundCues::Reset() {
    air_ = 0;
    fall_ = 0;
    lastSpeed_ = -1;
    sinceCrash_ = 1e9f;
}

}  // namespace game
