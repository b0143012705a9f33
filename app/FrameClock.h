#pragma once
// FrameClock: the game time each frame of a window run advances. A player's window follows the
// wall clock: a frame counts the real time since the one before. A run nobody plays (an input
// script, a --screenshot, a hidden window) steps a fixed 1/fps of a second a frame however long
// the frame took, as a headless run does: a loaded machine draws the same frames at the same
// moments of the drive, only later, and two runs give the same pictures.
// The automatic render scale takes its frame times from here too, so under the fixed clock it
// judges game time and its choices repeat as well.
#include "app/Options.h"

namespace app {

class FrameClock {
public:
    static FrameClock Real() { return FrameClock(0); }
    static FrameClock Fixed(double frameSeconds) { return FrameClock(frameSeconds); }
    // The fixed clock at --fps for scripts, screenshots and hidden windows; the real one for play.
    static FrameClock For(const Options& o) {
        const bool unattended = o.headless || !o.script.empty() || !o.screenshot.empty();
        return unattended ? Fixed(1.0 / o.fps) : Real();
    }

    bool IsFixed() const { return step_ > 0; }
    // The fixed step in seconds (0 on the real clock).
    double Step() const { return step_; }
    // The seconds a frame counts for, given the wall time it took: the fixed step, or that time.
    double Count(double realSeconds) const { return IsFixed() ? step_ : realSeconds; }

private:
    explicit FrameClock(double step) : step_(step) {}
    double step_;
};

}  // namespace app
