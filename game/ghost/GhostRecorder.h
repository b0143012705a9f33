#pragma once
// Records a run as it is driven: called once per physics step of the level clock, it keeps the
// car's pose every GhostRun::kStepsPerSample steps, and the steps at which checkpoints and the
// finish were passed. Steps, not seconds: the run is the same at any frame rate.
#include "game/ghost/GhostFile.h"

namespace game {

class GhostRecorder {
public:
    GhostRecorder(int level, int car);

    // One physics step of the level clock with the car at `pose`.
    void Step(const GhostSample& pose);
    void Checkpoint();
    // Ends the run at the present step with the car at `pose`; later calls change nothing.
    void Finish(const GhostSample& pose);

    uint32_t Steps() const { return steps_; }
    bool Finished() const { return run_.finishSteps != 0; }
    const GhostRun& Run() const { return run_; }

private:
    GhostRun run_;
    uint32_t steps_ = 0;
};

}  // namespace game
