/*
 * Turns a time on the level clock into a pose by finding the two samples around it and blending
 * them. The search has two cases, because the gap before the finish can be shorter than the
 * regular spacing.
 */
#include "game/ghost/GhostPlayback.h"

#include <algorithm>
#include <cmath>

namespace game {

GhostSample GhostPlayback::At(double seconds) const {
    const std::vector<GhostSample>& s = run_->samples;
    if (s.empty()) return {};
    const double t = std::clamp(seconds, 0.0, Duration());
    const double steps = t / GhostRun::kStepSeconds;
    // Samples sit every kStepsPerSample steps, except the last one, which sits on the finish.
    const size_t last = s.size() - 1;
    // Step of the last regularly spaced sample: a finish at step 5 leaves samples at 0, 2, 4 and
    // 5, so this is 4 and step 4.5 blends halfway.
    const double lastRegular = double(last - (last > 0 ? 1 : 0)) * GhostRun::kStepsPerSample;
    size_t i;
    double f;
    if (last == 0) return s[0];
    if (steps >= lastRegular) {
        i = last - 1;
        const double span = std::max(1e-9, double(run_->finishSteps) - lastRegular);
        f = std::clamp((steps - lastRegular) / span, 0.0, 1.0);
    } else {
        const double k = steps / GhostRun::kStepsPerSample;
        i = std::min(size_t(k), last - 1);
        f = k - double(i);
    }
    const GhostSample& a = s[i];
    const GhostSample& b = s[i + 1];
    GhostSample out;
    const float ff = float(f);
    out.position = a.position + (b.position - a.position) * ff;
    out.rotation = glm::slerp(a.rotation, b.rotation, ff);
    out.steer = a.steer + (b.steer - a.steer) * ff;
    out.speedKmh = a.speedKmh + (b.speedKmh - a.speedKmh) * ff;
    // A flag cannot be blended, so it switches at the midpoint.
    out.nitro = ff < 0.5f ? a.nitro : b.nitro;
    return out;
}

}  // namespace game
