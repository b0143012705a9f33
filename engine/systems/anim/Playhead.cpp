/*
 * Turns a time step into a new playhead time, a pose time and an ordered list of crossed events.
 * Repeating clips keep an unbounded time, which shows how many periods a step spans, and wrap it
 * just for the pose. Other clips are clamped to their length.
 */
#include "engine/systems/anim/Playhead.h"

#include <algorithm>
#include <cmath>

namespace eng {

float WrapTime(const AnimationClip& clip, float time) {
    float len = clip.Length();
    if (len <= 0) return 0;
    switch (clip.wrapMode) {
        case WrapMode::Loop:
            return math::Repeat(time, len);
        case WrapMode::PingPong:
            return math::PingPong(time, len);
        default:
            return std::clamp(time, 0.0f, len);
    }
}

namespace {
// The start is excluded and the end included, so adjoining steps don't share an event: with steps
// 0 to 0.5 and 0.5 to 1, one at 0.5 fires in the first alone.
bool InRange(float u, float from, float to, bool forward, bool includeStart) {
    if (forward) return (u > from || (includeStart && u == from)) && u <= to;
    return (u < from || (includeStart && u == from)) && u >= to;
}
}  // namespace

PlayStep AdvancePlayhead(const AnimationClip& clip, float time, float delta, bool includeStart) {
    PlayStep s;
    float len = clip.Length();
    bool forward = delta >= 0;
    float from = time, to = time + delta;
    bool repeating = clip.wrapMode == WrapMode::Loop || clip.wrapMode == WrapMode::PingPong;
    if (!repeating || len <= 0) {
        to = std::clamp(to, 0.0f, std::max(len, 0.0f));
        from = std::clamp(from, 0.0f, std::max(len, 0.0f));
        for (auto& e : clip.Events())
            if (InRange(e.time, from, to, forward, includeStart)) s.events.push_back(&e);
        if (!forward) std::reverse(s.events.begin(), s.events.end());
        // Just Once reports an end; other clamped modes hold the end pose and keep playing.
        if (clip.wrapMode == WrapMode::Once) s.finished = forward ? to >= len : to <= 0;
        s.time = to;
        s.sampleTime = to;
        return s;
    }

    // Event instants within one period of the repetition.
    float period = clip.wrapMode == WrapMode::Loop ? len : 2 * len;
    std::vector<std::pair<float, const AnimationEvent*>> instants;
    for (auto& e : clip.Events()) {
        instants.emplace_back(e.time, &e);
        if (clip.wrapMode == WrapMode::PingPong && e.time < len)
            instants.emplace_back(2 * len - e.time, &e);
    }
    std::sort(instants.begin(), instants.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (!instants.empty()) {
        constexpr int kMaxCycles = 1000;  // a tiny clip under a huge step fires a bounded number
        // Floor also numbers periods below zero correctly. A looping 1 s clip going from 0.9 to
        // 1.2 scans periods 0 and 1, and an event at 0.1 is hit at 1.1.
        int k0 = int(std::floor(std::min(from, to) / period)),
            k1 = int(std::floor(std::max(from, to) / period));
        k0 = std::max(k0, k1 - kMaxCycles);
        std::vector<std::pair<float, const AnimationEvent*>> hits;
        for (int k = k0; k <= k1; ++k)
            for (auto& [u, e] : instants) {
                float at = float(k) * period + u;
                if (InRange(at, from, to, forward, includeStart)) hits.emplace_back(at, e);
            }
        std::stable_sort(hits.begin(), hits.end(), [forward](auto& a, auto& b) {
            return forward ? a.first < b.first : a.first > b.first;
        });
        for (auto& h : hits) s.events.push_back(h.second);
    }
    s.time = to;
    s.sampleTime = WrapTime(clip, to);
    return s;
}

}  // namespace eng
