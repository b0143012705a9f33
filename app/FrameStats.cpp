/*
 * Collects the work time of frames and reduces it on request to a mean, percentiles and a frame
 * rate, which Write saves as JSON. The figures come from a sorted copy, so the record keeps its
 * order and can go on growing.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace app {

void FrameStats::AddFrame(double workSeconds, double wallSecondsSoFar) {
    frameMs_.push_back(workSeconds * 1000.0);
    // The caller passes a running total, so it replaces the old value instead of adding to it.
    wallSeconds_ = wallSecondsSoFar;
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary s;
    s.frames = int(frameMs_.size());
    s.seconds = wallSeconds_;
    // Stops an empty record from reaching sorted.back() and the divisions by its size.
    if (frameMs_.empty()) return s;
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : sorted) sum += v;
    // Nearest-rank percentiles: the smallest value with at least p of the frames at or below it.
    auto rank = [&](double p) {
        // With 10 frames, p = 0.95 gives ceil(9.5) = 10, so index 9; the clamp keeps the rank
        // within 1 and the frame count.
        size_t i = size_t(std::ceil(p * double(sorted.size())));
        return sorted[std::clamp<size_t>(i, 1, sorted.size()) - 1];
    };
    s.meanMs = sum / double(sorted.size());
    s.medianMs = rank(0.5);
    s.p95Ms = rank(0.95);
    s.p99Ms = rank(0.99);
    s.worstMs = sorted.back();
    s.fps = wallSeconds_ > 0 ? double(s.frames) / wallSeconds_ : 0;
    return s;
}

std::string FrameStats::Json() const {
    Summary s = Summarize();
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "{\n  \"frames\": %d,\n  \"seconds\": %.3f,\n  \"fps\": %.2f,\n  \"frame_ms\": {\"mean\": %.3f, "
                  "\"median\": %.3f, \"p95\": %.3f, \"p99\": %.3f, \"worst\": %.3f}\n}\n",
                  s.frames, s.seconds, s.fps, s.meanMs, s.medianMs, s.p95Ms, s.p99Ms, s.worstMs);
    return buf;
}

bool FrameStats::Write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::trunc);
    if (out) out << Json();
    if (!out) {
        error = "--frame-stats: cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace app
