#include "game/vehicle/PerfectLanding.h"

namespace game {

bool PerfectLanding::Step(float dt, int wheelsDown) {
    if (wheelsDown == 0) {
        air_ += dt;
        judging_ = false;
        return false;
    }
    if (air_ >= kMinAirtime) {
        // The first touch after a flight: the clock for the other wheels starts.
        judging_ = true;
        sinceTouch_ = 0;
    }
    air_ = 0;
    if (!judging_) return false;
    if (wheelsDown >= 4) {
        judging_ = false;
        return sinceTouch_ <= kWindow;
    }
    sinceTouch_ += dt;
    if (sinceTouch_ > kWindow) judging_ = false;
    return false;
}

}  // namespace game
