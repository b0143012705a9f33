#pragma once
// The time arithmetic shared by Animation states and the Animator: advancing a clip's time by a
// (possibly negative) step under its wrap mode, the events crossed on the way, and the pose time.
#include <vector>

#include "engine/systems/anim/AnimationClip.h"

namespace eng {

struct PlayStep {
    float time = 0;         // the new time (unbounded for Loop and PingPong)
    float sampleTime = 0;   // where in the clip the pose is
    bool finished = false;  // a Once clip reached its end (or its start, playing backwards)
    std::vector<const AnimationEvent*> events;  // in the order they were passed
};

// `includeStart`: the first step after starting also fires events exactly at the start time.
PlayStep AdvancePlayhead(const AnimationClip& clip, float time, float delta, bool includeStart);

// The pose time for `time` under the clip's wrap mode.
float WrapTime(const AnimationClip& clip, float time);

}  // namespace eng
