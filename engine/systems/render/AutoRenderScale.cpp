/*
 * Averages frame times over a stretch and steps the render scale within its limits.
 */
#include "engine/systems/render/AutoRenderScale.h"

#include <algorithm>

namespace eng {

AutoRenderScale::AutoRenderScale(double budgetSeconds, float start)
    : budget_(budgetSeconds), scale_(std::clamp(start, kMin, kMax)) {}

float AutoRenderScale::AddFrame(double seconds) {
    sum_ += std::max(0.0, seconds);
    if (++count_ < kMinFrames || sum_ < kInterval - 1e-9) return scale_;
    double mean = sum_ / count_;
    sum_ = 0;
    count_ = 0;
    // With a 16.7 ms budget, a mean above about 19.2 ms lowers, below 11.7 raises.
    if (mean > budget_ * kSlow) scale_ = std::max(kMin, scale_ - kDown);
    else if (mean < budget_ * kRoomy) scale_ = std::min(kMax, scale_ + kUp);
    return scale_;
}

}  // namespace eng
