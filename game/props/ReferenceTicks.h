#pragma once
// Whole ticks of a 60 Hz reference clock. The sliding and swinging props advance their phase by a
// fixed step per tick rather than per drawn frame, so the window (at any frame rate) and the
// headless runs (1/60 s frames, one tick each) move them alike.
#include <cmath>

namespace game {

class ReferenceTicks {
public:
    static constexpr double kRate = 60;  // ticks per second: the frame rate the steps were tuned at

    // Adds `dt` seconds and returns how many whole ticks have passed since the last call.
    int Advance(float dt) {
        pending_ += double(dt) * kRate;
        // A 1/60 s frame in float is a hair off one tick; never lose a tick to rounding.
        const int whole = int(std::floor(pending_ + 1e-4));
        pending_ -= whole;
        if (pending_ < 0) pending_ = 0;
        return whole;
    }
    void Reset() { pending_ = 0; }

private:
    double pending_ = 0;
};

}  // namespace game
