// Scenario tests of racing a level's best run: an autopilot run is kept and its ghost replays it
// to the same finish, the split at each checkpoint is the difference of the two runs' times
// there, and the see-through car never touches a trigger.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/storage/DataPaths.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "engine/systems/ui/Text.h"
#include "game/ghost/GhostLevel.h"
#include "game/ghost/GhostPlayback.h"
#include "game/ghost/GhostStore.h"
#include "game/ghost/ReplayViewer.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/CheckPoint.h"
#include "game/stunt/Finish.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// Points the game's data folder at a temporary one for the length of a test. Declare it before any
// level: locals are destroyed in reverse order, so the levels go first, then the root is reset,
// and only then is the temporary folder destroyed.
struct DataFolder {
    testutil::TempDir dir;
    DataFolder() { eng::DataPaths::SetRoot(dir.Path()); }
    ~DataFolder() { eng::DataPaths::SetRoot(""); }
};

// Level 0 driven by the autopilot, as --autopilot starts it.
struct AutopilotLevel : StuntLevel {
    AutopilotLevel() : StuntLevel(0, nullptr, [] {}, false, true) {}
};

// Dereferences the instance without a check, so call it only while a level that records is loaded.
// In a replay level the instance is null.
GhostLevel& Ghosts() { return *GhostLevel::Instance.Get(); }

// Runs until the player's car crosses the finish; the split texts shown on the way, in order.
std::vector<std::pair<std::string, eng::Color>> DriveToFinish(StuntLevel& lv) {
    std::vector<std::pair<std::string, eng::Color>> splits;
    size_t seen = 0;
    // Steps one frame at a time so that each split is read in the frame its checkpoint is
    // recorded. The limit of 150 s of game time keeps a drive that never finishes from hanging the
    // test.
    for (double t = 0; t < 150 && !lv.gm->nearToComplete; t += 1 / 60.0) {
        lv.engine.Frame(1 / 60.f);
        const GhostRun* rec = Ghosts().Recorded();
        if (rec && rec->checkpointSteps.size() > seen) {
            // Jumping to the current size yields one entry per frame with new checkpoints. A split
            // text that is not active adds no entry, so the list can be shorter than the list of
            // checkpoints.
            seen = rec->checkpointSteps.size();
            eng::Text* s = Ghosts().SplitText.Get();
            if (s && s->gameObject().ActiveSelf()) splits.emplace_back(s->GetText(), s->color);
        }
    }
    // An ASSERT cannot be used in a function that returns a value, so a failed drive is reported
    // here and the caller carries on with the splits it got.
    EXPECT_TRUE(lv.gm->nearToComplete) << "the autopilot finishes level 0";
    return splits;
}

}  // namespace

TEST(GhostRace, AnAutopilotRunIsKeptAndItsGhostReplaysItToTheSameFinish) {
    DataFolder data;
    uint32_t first = 0;
    std::vector<uint32_t> firstCheckpoints;
    {
        // The first level lives in its own block, so it is gone before the second one is built.
        // What the second one knows about the first drive can come only from the stored run.
        AutopilotLevel lv;
        EXPECT_EQ(Ghosts().Against(), nullptr);
        EXPECT_EQ(Ghosts().Ghost(), nullptr) << "no kept run, no ghost";
        DriveToFinish(lv);
        ASSERT_TRUE(Ghosts().Recorded()->finishSteps > 0);
        // Recorded() hands out a pointer, so the numbers needed after the level has gone are
        // copied.
        first = Ghosts().Recorded()->finishSteps;
        firstCheckpoints = Ghosts().Recorded()->checkpointSteps;
        EXPECT_TRUE(Ghosts().Kept());
        EXPECT_EQ(Ghosts().BestText->GetText(), "NEW BEST");
    }
    std::optional<GhostRun> kept = GhostStore::Load(0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->finishSteps, first);
    EXPECT_FALSE(firstCheckpoints.empty());

    AutopilotLevel lv;
    ASSERT_NE(Ghosts().Ghost(), nullptr);
    EXPECT_EQ(Ghosts().Ghost()->gameObject().Name(), "GhostCar");
    // Beside the player all the way: the same drive, so the ghost stays on the car.
    float worst = 0;
    for (double t = 0; t < 150 && !lv.gm->nearToComplete; t += 1 / 60.0) {
        lv.engine.Frame(1 / 60.f);
        // The frame in which the finish is crossed is not measured; only the gap while both cars
        // are still driving counts.
        if (lv.gm->nearToComplete) break;
        worst = std::max(worst, glm::distance(Ghosts().Ghost()->transform().Position(), lv.CarPosition()));
    }
    ASSERT_TRUE(lv.gm->nearToComplete);
    const uint32_t second = Ghosts().Recorded()->finishSteps;
    // Step counts are unsigned, so 1000 - 1001 would wrap round to about 4.29 billion. Widening to
    // signed 64 bits first gives the real difference of -1.
    EXPECT_LE(std::abs(int64_t(second) - int64_t(first)), 1) << "within one physics step";
    EXPECT_LT(worst, 1.5f) << "the ghost drove where the car drives";
    EXPECT_EQ(Ghosts().Recorded()->checkpointSteps.size(), firstCheckpoints.size());
    // If the second drive is one step faster it replaces the kept run, otherwise the first one
    // stays. The smaller of the two is right in both cases.
    EXPECT_EQ(GhostStore::Load(0)->finishSteps, std::min(first, second)) << "a tie or worse leaves the kept run";
}

TEST(GhostRace, TheSplitIsTheDifferenceOfTheTwoRunsAtEachCheckpoint) {
    DataFolder data;
    GhostRun best;
    {
        AutopilotLevel lv;
        DriveToFinish(lv);
        best = *Ghosts().Recorded();
    }
    // The checks further down read splits 0 and 1 by index, so the level must have at least two
    // checkpoints.
    ASSERT_GE(best.checkpointSteps.size(), 2u);
    // A doctored best: ahead of this drive at the first checkpoint, behind it at the others and
    // at the finish (the drive is the same every time, so its times are the ones just made).
    GhostRun doctored = best;
    // Shifts are in steps. At -21 the doctored run reaches the first checkpoint 21 steps earlier,
    // so this drive is behind and the split starts with a plus. At 37 it arrives later, so this
    // drive is ahead and gets a minus.
    const std::vector<int> shift = {-21, 37, 55, 80};
    // From the fourth checkpoint on the last shift is reused: for i = 5, min(5, 3) = 3 gives 80.
    // The finish moves by 100, more than any checkpoint, so the doctored times stay in order.
    for (size_t i = 0; i < doctored.checkpointSteps.size(); ++i)
        doctored.checkpointSteps[i] = uint32_t(int(doctored.checkpointSteps[i]) + shift[std::min(i, shift.size() - 1)]);
    doctored.finishSteps += 100;
    // This replaces the run that the first drive kept, although the doctored one is slower. The
    // second level must race this run, or its splits would be close to zero.
    ASSERT_TRUE(GhostStore::Write(doctored));

    AutopilotLevel lv;
    const auto splits = DriveToFinish(lv);
    const GhostRun& run = *Ghosts().Recorded();
    ASSERT_EQ(splits.size(), run.checkpointSteps.size());
    for (size_t i = 0; i < splits.size(); ++i) {
        // The difference is this run minus the kept one, so a negative number means ahead and goes
        // with green. A difference of exactly 0 counts as not ahead.
        const double difference = run.CheckpointSeconds(i) - doctored.CheckpointSeconds(i);
        EXPECT_EQ(splits[i].first, GhostLevel::SplitLabel(difference)) << "checkpoint " << i;
        EXPECT_EQ(splits[i].second.g > splits[i].second.r, difference < 0) << "green ahead, red behind";
    }
    EXPECT_EQ(splits[0].first[0], '+') << "behind the doctored first split";
    EXPECT_EQ(splits[1].first[0], '-');
    // The split shows for 2 s of game time, then goes.
    lv.Run(GhostLevel::kSplitSeconds + 0.1);
    EXPECT_FALSE(Ghosts().SplitText->gameObject().ActiveSelf());
    EXPECT_EQ(Ghosts().BestText->GetText(), GhostLevel::SplitLabel(run.FinishSeconds() - doctored.FinishSeconds()) + "  NEW BEST");
    EXPECT_EQ(GhostStore::Load(0)->finishSteps, run.finishSteps) << "the better run replaced the kept one";
}

TEST(GhostRace, TheGhostNeverTouchesATrigger) {
    DataFolder data;
    // A kept run that sits on the first checkpoint, then on the finish line, then on every coin.
    std::vector<eng::Vec3> spots;
    {
        // The probe level is built only to read where the triggers stand. Checkpoints are
        // collected before the finish, so spots[0] is a checkpoint.
        StuntLevel probe(0);
        for (auto* c : probe.gm->currentLevelObject->GetComponentsInChildren<CheckPoint>(true))
            spots.push_back(c->transform().Position());
        for (auto* f : probe.gm->currentLevelObject->GetComponentsInChildren<Finish>(true))
            spots.push_back(f->transform().Position() + eng::Vec3(0, 1, 0));
    }
    ASSERT_GE(spots.size(), 2u);
    GhostRun run;
    run.level = 0;
    // The ghost stays on each spot for 25 samples, long enough for a frame to find it there and
    // for a trigger to fire if one could.
    for (const eng::Vec3& p : spots)
        for (int k = 0; k < 25; ++k) run.samples.push_back({p, eng::Quat(1, 0, 0, 0), 0, 100, true});
    // Samples mark the ends of intervals, so n samples span n - 1 of them: two spots give 50
    // samples and 49 * kStepsPerSample steps.
    run.finishSteps = uint32_t(run.samples.size() - 1) * GhostRun::kStepsPerSample;
    ASSERT_TRUE(GhostStore::Write(run));

    StuntLevel lv(0);
    GhostCar* ghost = Ghosts().Ghost();
    ASSERT_NE(ghost, nullptr);
    // Having no collider and no body is what keeps the ghost from setting off triggers. The mesh
    // check below makes sure the car was not simply left empty.
    EXPECT_TRUE(ghost->gameObject().GetComponentsInChildren<eng::Collider>(true).empty());
    EXPECT_TRUE(ghost->gameObject().GetComponentsInChildren<eng::Rigidbody>(true).empty());
    EXPECT_TRUE(ghost->gameObject().GetComponentsInChildren<eng::AudioSource>(true).empty());
    EXPECT_FALSE(ghost->gameObject().GetComponentsInChildren<eng::MeshRenderer>(true).empty()) << "it is drawn";
    bool visited = false;
    // Plays one second past the end, so the ghost has been on every spot before the counters are
    // checked at the bottom.
    for (double t = 0; t < run.FinishSeconds() + 1; t += 1 / 60.0) {
        lv.engine.Frame(1 / 60.f);
        if (glm::distance(ghost->transform().Position(), spots[0]) < 0.1f) visited = true;
    }
    EXPECT_TRUE(visited) << "the ghost drove through the checkpoint";
    // Its wheels steer with the run and roll with its speed.
    ASSERT_EQ(ghost->wheels.size(), 4u);
    for (auto& w : ghost->wheels) ASSERT_TRUE(w);
    // The sample holds a steering value of 1.0, which must turn a front wheel by the full
    // kSteerLockDeg, and has nitro off.
    GhostSample turning{spots[0], eng::Quat(1, 0, 0, 0), 1.0f, 36, false};
    ghost->Show(turning, 0);
    EXPECT_NEAR(ghost->wheels[0]->transform().LocalEulerAngles().y, GhostCar::kSteerLockDeg, 0.5f);
    EXPECT_NEAR(ghost->wheels[2]->transform().LocalEulerAngles().y, 0, 0.5f) << "the rear wheels do not steer";
    const eng::Quat before = ghost->wheels[3]->transform().LocalRotation();
    // The same sample is shown again with 0.02 in place of 0, so a change in the rear wheel's
    // rotation comes from that second argument and not from a new pose.
    ghost->Show(turning, 0.02f);
    // For unit quaternions a dot product of 1 or -1 means the same rotation, hence the absolute
    // value. Below 0.9999 the wheel has turned by more than about 1.6 degrees.
    EXPECT_LT(std::abs(glm::dot(before, ghost->wheels[3]->transform().LocalRotation())), 0.9999f) << "rolling";
    // The exhaust glows while the run used nitro.
    ASSERT_TRUE(ghost->nitro);
    // Every sample of the stored run has nitro on, so finding the glow off here shows that Show
    // switches it off as well as on.
    EXPECT_FALSE(ghost->nitro->ActiveSelf());
    turning.nitro = true;
    ghost->Show(turning, 0.02f);
    EXPECT_TRUE(ghost->nitro->ActiveSelf());
    // The ghost has by now passed through checkpoint and finish, and the player's counters and
    // game status are still those of a fresh start.
    EXPECT_EQ(lv.gm->ChkPoint_Count, 0);
    EXPECT_EQ(CurrentRun().level.CheckPoints, 0);
    EXPECT_FALSE(lv.gm->nearToComplete);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
}

TEST(GhostRace, TheGhostSettingHidesIt) {
    DataFolder data;
    GhostRun run;
    run.level = 0;
    run.samples.assign(3, GhostSample{});
    run.finishSteps = 4;
    ASSERT_TRUE(GhostStore::Write(run));
    {
        StuntLevel lv(0);
        EXPECT_NE(Ghosts().Ghost(), nullptr) << "on by default";
    }
    // The kept run is still in the data folder from the first level, so the setting is the only
    // thing that differs between the two.
    StuntLevel lv(0, nullptr, [] { eng::Prefs::SetInt(SaveKeys::Ghost, 0); });
    EXPECT_EQ(Ghosts().Ghost(), nullptr);
    EXPECT_EQ(eng::GameObject::Find("GhostCar"), nullptr);
}

TEST(GhostReplay, TheViewerDrivesTheRunWithPauseSpeedAndSeek) {
    DataFolder data;
    GhostRun run;
    {
        AutopilotLevel lv;
        DriveToFinish(lv);
        run = *Ghosts().Recorded();
    }
    // The run is handed over through the run state. The level clears the pointer when it takes it,
    // so the level after this one is played and not watched.
    StuntLevel lv(0, nullptr, [&] { CurrentRun().ghosts.watch = std::make_shared<GhostRun>(run); });
    auto* viewer = lv.gm->gameObject().GetComponent<ReplayViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(CurrentRun().ghosts.watch) << "taken by the level";
    EXPECT_EQ(GhostLevel::Instance.Get(), nullptr) << "a replay records nothing";
    EXPECT_FALSE(lv.Shown(lv.gm->GamePlay_Panel));
    // The player's car is reused for the replay with its colliders switched off, which is why it
    // can drive through checkpoints and the finish without counting them.
    for (auto* c : lv.Car().GetComponentsInChildren<eng::Collider>(true)) EXPECT_FALSE(c->enabled());
    EXPECT_EQ(viewer->HintText->GetText(), ReplayViewer::kHints);

    // A second playback of the same run serves as the reference: the car must be where this one
    // puts it at the viewer's own clock time.
    GhostPlayback play(run);
    lv.Run(1.0);
    EXPECT_NEAR(viewer->Clock(), 1.0, 0.02);
    EXPECT_LT(glm::distance(lv.CarPosition(), play.At(viewer->Clock()).position), 0.01f);
    viewer->TogglePause();
    const double held = viewer->Clock();
    lv.Run(0.5);
    EXPECT_EQ(viewer->Clock(), held);
    EXPECT_NE(viewer->ClockLine().find("PAUSED"), std::string::npos);
    viewer->TogglePause();
    // The speeds form the ladder 0.25, 0.5, 1, 2, 4. The repeated 4 and the repeated 0.25 check
    // that pressing on at either end changes nothing. The viewer is left at 0.25 for the next
    // check.
    struct Step { void (ReplayViewer::*act)(); float speed; } steps[] = {
        {&ReplayViewer::Faster, 2}, {&ReplayViewer::Faster, 4}, {&ReplayViewer::Faster, 4},
        {&ReplayViewer::Slower, 2}, {&ReplayViewer::Slower, 1}, {&ReplayViewer::Slower, 0.5f},
        {&ReplayViewer::Slower, 0.25f}, {&ReplayViewer::Slower, 0.25f}};
    for (const Step& s : steps) {
        (viewer->*s.act)();
        EXPECT_EQ(viewer->Speed(), s.speed);
    }
    const double before = viewer->Clock();
    lv.Run(1.0);
    EXPECT_NEAR(viewer->Clock() - before, 0.25, 0.02) << "a quarter speed plays a quarter second a second";
    // The clock stands near 1.0 + 0.25 = 1.25 s, so seeking back by 5 s would give a negative time
    // and must stop at 0.
    viewer->Seek(-ReplayViewer::kSeekSeconds);
    EXPECT_EQ(viewer->Clock(), 0) << "no seeking before the start";
    // Four presses climb from 0.25 through 0.5, 1 and 2 to 4.
    viewer->Faster(), viewer->Faster(), viewer->Faster(), viewer->Faster();
    viewer->Seek(ReplayViewer::kSeekSeconds);
    EXPECT_NEAR(viewer->Clock(), 5.0, 1e-9);
    // At speed 4 the whole run takes a quarter of its length, and the clock is already at 5 s, so
    // this surely passes the end. The clock must stop exactly on the finish time.
    lv.Run(run.FinishSeconds() / 4 + 1);
    EXPECT_EQ(viewer->Clock(), run.FinishSeconds());
    EXPECT_TRUE(viewer->Paused()) << "the picture holds at the finish";
    EXPECT_LT(glm::distance(lv.CarPosition(), run.samples.back().position), 0.01f);
    EXPECT_EQ(lv.gm->ChkPoint_Count, 0) << "the watched car sets nothing off";
    EXPECT_FALSE(lv.gm->nearToComplete);
}

TEST(GhostRace, RaceYourGhostRestartsAgainstTheRunJustMade) {
    DataFolder data;
    // A faster kept run than the autopilot's, so the run just made is not the kept one.
    GhostRun made;
    std::shared_ptr<GhostRun> asked;  // the run state the restart inherits (each fixture starts a fresh run)
    {
        AutopilotLevel lv;
        DriveToFinish(lv);
        made = *Ghosts().Recorded();
        GhostRun faster = made;
        // Fifty steps are taken off so that the kept run and the one just made differ in
        // finishSteps, which is how the checks below tell which of them is being raced.
        faster.finishSteps -= 50;
        ASSERT_TRUE(GhostStore::Write(faster));
        ASSERT_TRUE(lv.RunUntil([&] { return lv.Shown(lv.gm->success); }, 30)) << "the completion card is up";
        Ghosts().OnBtn_Ghost();
        ASSERT_TRUE(CurrentRun().ghosts.raceAgainst);
        EXPECT_EQ(CurrentRun().ghosts.raceAgainst->finishSteps, made.finishSteps);
        EXPECT_TRUE(lv.Shown(lv.gm->Loading_Panel)) << "the level restarts";
        // Sharing the pointer keeps the run alive after this level and its run state have gone.
        asked = CurrentRun().ghosts.raceAgainst;
    }
    // With ghosts switched off the asked-for run still drives; the restart after it races the kept one.
    StuntLevel lv(0, nullptr, [&] {
        // The setting that normally hides the ghost is off here, so a ghost can appear only
        // because the player asked for this run.
        eng::Prefs::SetInt(SaveKeys::Ghost, 0);
        CurrentRun().ghosts.raceAgainst = asked;
    });
    ASSERT_NE(Ghosts().Against(), nullptr);
    EXPECT_EQ(Ghosts().Against()->finishSteps, made.finishSteps);
    EXPECT_NE(Ghosts().Ghost(), nullptr);
    EXPECT_FALSE(CurrentRun().ghosts.raceAgainst) << "taken once";
}
