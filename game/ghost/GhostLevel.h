#pragma once
// A level's run against its best: records the run being driven on the level clock (physics
// steps while the level is played), drives the kept run's see-through car beside it, shows the
// split to the kept run at each checkpoint and the difference at the finish, and keeps the run
// when it beat the kept one. Lives on the level controller's object; the checkpoints and the
// finish lines tell it when the player's car passes them.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/ghost/GhostCar.h"
#include "game/ghost/GhostFile.h"
#include "game/stunt/RunWatcher.h"

namespace eng {
class Text;
}

namespace game {

class GhostRecorder;

class GhostLevel : public RunWatcher {
public:
    static inline eng::Ref<GhostLevel> Instance;
    // The level's start takes the run to race against from CurrentRun().ghosts.raceAgainst.

    static constexpr double kSplitSeconds = 2.0;

    eng::Ref<eng::Text> SplitText;  // the HUD's split at a checkpoint
    eng::Ref<eng::Text> BestText;   // the completion panel's difference and "NEW BEST"

    GhostLevel();
    ~GhostLevel() override;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The player's car passed a checkpoint / the finish line.
    void OnCheckpoint() override;
    void OnFinish() override;
    // Restarts the level against the run just finished.
    void OnBtn_Ghost();

    // "-0.42" when ahead, "+1.10" when behind (seconds, two decimals; a tie is "0.00").
    static std::string SplitLabel(double difference);

    // Where this run's level keeps its best run: the shipped level's file, or the player's
    // course's own when one is played.
    static std::string KeptRunPath();

    // The level clock in seconds (physics steps of play so far).
    double ClockSeconds() const;
    const GhostRun* Against() const { return against_ ? &*against_ : nullptr; }
    const GhostRun* Recorded() const;
    GhostCar* Ghost() const { return ghost_.Get(); }
    bool Kept() const { return kept_; }

    static void Describe(eng::ClassInfo<GhostLevel>& c);

private:
    std::unique_ptr<GhostRecorder> recorder_;
    std::optional<GhostRun> against_;
    eng::Ref<GhostCar> ghost_;
    std::optional<GhostRun> lastRun_;
    double splitUntil_ = -1;  // scaled time the split hides at
    bool kept_ = false;
    bool Running() const;
    GhostSample PlayerPose() const;
    void ShowSplit(double difference);
};

}  // namespace game
