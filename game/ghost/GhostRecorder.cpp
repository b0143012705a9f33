#include "game/ghost/GhostRecorder.h"

namespace game {

GhostRecorder::GhostRecorder(int level, int car) {
    run_.level = level;
    run_.car = car;
    run_.samples.reserve(25 * 120);
}

void GhostRecorder::Step(const GhostSample& pose) {
    if (Finished()) return;
    if (steps_ % GhostRun::kStepsPerSample == 0 && run_.samples.size() < GhostFile::kMaxSamples)
        run_.samples.push_back(pose);
    ++steps_;
}

void GhostRecorder::Checkpoint() {
    if (!Finished() && run_.checkpointSteps.size() < GhostFile::kMaxCheckpoints) run_.checkpointSteps.push_back(steps_);
}

void GhostRecorder::Finish(const GhostSample& pose) {
    if (Finished()) return;
    // A finish on the very first step still counts as a run of one step.
    run_.finishSteps = steps_ == 0 ? 1 : steps_;
    // The last sample lands on the finish so playback ends where the run did.
    if (run_.samples.size() < GhostFile::kMaxSamples) run_.samples.push_back(pose);
}

}  // namespace game
