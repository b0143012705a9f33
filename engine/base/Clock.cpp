#include "engine/base/Clock.h"

#include <algorithm>

namespace eng {

void Clock::BeginFrame(float unscaledSeconds, double realSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = std::max(0.0f, unscaledSeconds);
    unscaledTime_ += unscaledDeltaTime_;
    realTime_ += std::max(0.0, realSeconds);
    deltaTime_ = std::min(unscaledDeltaTime_, kMaxDeltaTime) * timeScale_;
    time_ += deltaTime_;
    physicsAccumulator_ += deltaTime_;
}

bool Clock::NextPhysicsStep() {
    // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    if (physicsAccumulator_ + 1e-9 < kFixedDeltaTime) {
        inPhysicsStep_ = false;
        return false;
    }
    physicsAccumulator_ -= kFixedDeltaTime;
    fixedTime_ += kFixedDeltaTime;
    inPhysicsStep_ = true;
    return true;
}

}  // namespace eng
