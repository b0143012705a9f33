#pragma once
// Plays a kept run back: the car's pose at any time of the level clock, between two samples
// eased linearly (position) and along the shorter arc (rotation). Past the finish the car stays
// where the run ended.
#include "game/ghost/GhostFile.h"

namespace game {

class GhostPlayback {
public:
    explicit GhostPlayback(const GhostRun& run) : run_(&run) {}
    // The pose `seconds` into the run (clamped to 0..the finish).
    GhostSample At(double seconds) const;
    double Duration() const { return run_->FinishSeconds(); }

private:
    const GhostRun* run_;
};

}  // namespace game
