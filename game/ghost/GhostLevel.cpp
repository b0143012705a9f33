/*
 * Ties one drive of a level to a kept run. OnStart creates the recorder, picks the run to race and
 * builds the ghost car; OnPhysicsStep then feeds the recorder and poses the ghost from the
 * recorder's own step count, so both runs share one clock. OnCheckpoint and OnFinish turn recorded
 * steps into the differences shown on screen. Without a GameManager OnStart creates no recorder,
 * and the later callbacks treat that null pointer as nothing to do.
 */
#include "game/ghost/GhostLevel.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/Published.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Text.h"
#include "game/ghost/GhostCar.h"
#include "game/ghost/GhostPlayback.h"
#include "game/ghost/GhostRecorder.h"
#include "game/ghost/GhostStore.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"

namespace game {

namespace {
const eng::Color kAhead{0.3f, 0.9f, 0.4f, 1};
const eng::Color kBehind{0.95f, 0.3f, 0.3f, 1};
}  // namespace

// Defined here, where GhostRecorder is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
GhostLevel::GhostLevel() = default;
GhostLevel::~GhostLevel() = default;

void GhostLevel::OnCreate() {
    Instance = this;
    Publish();
}

void GhostLevel::OnDestroy() {
    eng::Unpublish(Instance, this);
    Unpublish();
}

void GhostLevel::OnStart() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    const int level = CurrentRun().level.Current_Level;
    recorder_ = std::make_unique<GhostRecorder>(level, PlayerCar::Index());
    // A run picked with the race-your-ghost button shows even with ghosts switched off: the
    // player just asked for it.
    std::shared_ptr<GhostRun>& raceAgainst = CurrentRun().ghosts.raceAgainst;
    // A request made for another level is not raced, yet it is still cleared below, so it cannot
    // surface at a later start.
    const bool asked = raceAgainst && raceAgainst->level == level;
    if (asked) against_ = std::move(*raceAgainst);
    raceAgainst.reset();
    // A test drive's course is not the shipped level of its index: no ghost of that level. A
    // player's saved course races its own kept run.
    const bool ghostsOn = eng::Prefs::GetInt(SaveKeys::Ghost, 1) != 0 && !CurrentRun().launch.gamePlay.testDrive;
    if (!against_ && ghostsOn) against_ = GhostStore::LoadAt(KeptRunPath(), level);
    if (eng::GameObject* player = PlayerCar::Object(); against_ && player && (asked || ghostsOn)) {
        ghost_ = GhostCar::Build(*gameObject().GetScene(), *player);
        // Poses the ghost at the start of its run right away, since OnPhysicsStep does not move it
        // until play is running.
        ghost_->Show(GhostPlayback(*against_).At(0));
    }
    if (SplitText) SplitText->gameObject().SetActive(false);
    if (BestText) BestText->SetText("");
}

// Gates the level clock: while this is false no step is counted, so time spent outside play adds
// nothing to the run and the ghost waits too.
bool GhostLevel::Running() const {
    GameManager* gm = GameManager::Instance.Get();
    return recorder_ && !recorder_->Finished() && gm && PlayerCar::Object() &&
           gm->_GameStatus == CurrentGameStatus::GamePlay && gm->GamePlay_Panel &&
           gm->GamePlay_Panel->ActiveInHierarchy() && !gm->nearToComplete;
}

GhostSample GhostLevel::PlayerPose() const {
    GhostSample s;
    eng::GameObject* player = PlayerCar::Object();
    if (!player) return s;
    s.position = player->transform().Position();
    s.rotation = player->transform().Rotation();
    if (vk::CarController* car = PlayerCar::Vehicle()) {
        s.steer = car->EasedSteer();
        s.speedKmh = car->Speed();
        s.nitro = car->EffectiveBoost() > 1.0f;
    }
    return s;
}

void GhostLevel::OnPhysicsStep() {
    if (!Running()) return;
    // Step advances the clock before the ghost is posed, so after the first step the ghost is
    // shown at 0.02 s.
    recorder_->Step(PlayerPose());
    if (ghost_ && against_) ghost_->Show(GhostPlayback(*against_).At(ClockSeconds()), eng::Time::FixedDeltaTime());
}

void GhostLevel::OnUpdate() {
    // A negative splitUntil_ means no split is waiting to be hidden. The small tolerance accepts a
    // time that rounding left just short of the mark.
    if (splitUntil_ >= 0 && eng::Time::Now() >= splitUntil_ - 1e-6) {
        splitUntil_ = -1;
        if (SplitText) SplitText->gameObject().SetActive(false);
    }
}

std::string GhostLevel::KeptRunPath() {
    return CurrentRun().launch.gamePlay.courseName.empty() ? GhostStore::PathFor(CurrentRun().level.Current_Level)
                                               : GhostStore::PathForCourse(CurrentRun().launch.gamePlay.courseName);
}

double GhostLevel::ClockSeconds() const { return recorder_ ? recorder_->Steps() * GhostRun::kStepSeconds : 0; }

const GhostRun* GhostLevel::Recorded() const { return recorder_ ? &recorder_->Run() : nullptr; }

std::string GhostLevel::SplitLabel(double difference) {
    // Rounding comes before the sign is chosen, so -0.004 gives "0.00" and not "-0.00"; -0.42
    // becomes -42 and prints as "-0.42".
    const long hundredths = std::lround(difference * 100.0);
    if (hundredths == 0) return "0.00";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%ld.%02ld", hundredths < 0 ? '-' : '+', std::labs(hundredths) / 100,
                  std::labs(hundredths) % 100);
    return buf;
}

void GhostLevel::ShowSplit(double difference) {
    if (!SplitText) return;
    SplitText->SetText(SplitLabel(difference));
    // Equal step counts convert to the same double, so a tie is exactly zero and shows white.
    SplitText->color = difference < 0 ? kAhead : difference > 0 ? kBehind : eng::Color::White();
    SplitText->gameObject().SetActive(true);
    splitUntil_ = eng::Time::Now() + kSplitSeconds;
}

void GhostLevel::OnCheckpoint() {
    if (!recorder_ || recorder_->Finished()) return;
    recorder_->Checkpoint();
    const size_t i = recorder_->Run().checkpointSteps.size() - 1;
    // Checkpoints are paired by the order they were passed in, and one beyond the kept run's list
    // shows no split. Step 512 against 533 is 10.24 - 10.66, shown as "-0.42".
    if (against_ && i < against_->checkpointSteps.size() && i < recorder_->Run().checkpointSteps.size())
        ShowSplit(recorder_->Run().CheckpointSeconds(i) - against_->CheckpointSeconds(i));
}

void GhostLevel::OnFinish() {
    if (!recorder_ || recorder_->Finished()) return;
    recorder_->Finish(PlayerPose());
    const GhostRun& run = recorder_->Run();
    lastRun_ = run;
    // The comparison here is with the file, which may hold a different run from against_.
    // Overwriting it leaves against_ untouched, so the difference below still refers to the run
    // that was raced.
    kept_ = !CurrentRun().launch.gamePlay.testDrive && GhostStore::KeepIfBetterAt(KeptRunPath(), run);
    // The kept run to compare with is the one on file before this run, or the one raced.
    std::string line;
    if (against_) line = SplitLabel(run.FinishSeconds() - against_->FinishSeconds());
    // Being written is not enough when a ghost was raced: the run must beat that one too. With no
    // ghost the label stands alone.
    if (kept_ && (!against_ || run.finishSteps < against_->finishSteps))
        line += (line.empty() ? "" : "  ") + eng::Tr("NEW BEST");
    if (BestText) BestText->SetText(line);
}

void GhostLevel::OnBtn_Ghost() {
    if (!lastRun_) return;
    // Stored before the restart because the next OnStart collects it from there; a copy leaves
    // lastRun_ intact.
    CurrentRun().ghosts.raceAgainst = std::make_shared<GhostRun>(*lastRun_);
    if (GameManager* gm = GameManager::Instance.Get()) gm->OnBtn_Restart();
}

void GhostLevel::Describe(eng::ClassInfo<GhostLevel>& c) {
    c.Field("SplitText", &GhostLevel::SplitText);
    c.Field("BestText", &GhostLevel::BestText);
    c.Method("OnBtn_Ghost", &GhostLevel::OnBtn_Ghost);
}

}  // namespace game
