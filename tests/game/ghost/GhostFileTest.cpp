// Kept runs on disk: what is written reads back, only a better finish replaces the kept run, and
// a file that is not a whole run of this game (cut off, foreign, doctored, older) is ignored with
// one log line.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/systems/storage/BinaryFormat.h"
#include "engine/systems/storage/DataPaths.h"
#include "game/ghost/GhostFile.h"
#include "game/ghost/GhostPlayback.h"
#include "game/ghost/GhostRecorder.h"
#include "game/ghost/GhostStore.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// A run of `steps` physics steps along +x at 1 m per step, with checkpoints at the given steps.
GhostRun Straight(int level, uint32_t steps, std::vector<uint32_t> checkpoints = {}) {
    // The run is made through the recorder rather than filled in by hand, so it has the sample
    // spacing of a real one. The car is always 3.
    GhostRecorder rec(level, 3);
    size_t next = 0;
    // A checkpoint is marked just before the step it belongs to. The list must be in ascending
    // order and below the number of steps, or the entries from the first misplaced one onwards are
    // never marked.
    for (uint32_t s = 0; s < steps; ++s) {
        while (next < checkpoints.size() && checkpoints[next] == s) rec.Checkpoint(), ++next;
        GhostSample p;
        p.position = {float(s), 2, -1};
        p.rotation = glm::angleAxis(0.01f * float(s), eng::Vec3(0, 1, 0));
        p.steer = 0.5f;
        p.speedKmh = 180;
        p.nitro = s % 10 == 0;
        rec.Step(p);
    }
    // The finish pose lies one step past the last recorded one, at x equal to the number of steps,
    // so the distance keeps matching the time up to the end.
    GhostSample end;
    end.position = {float(steps), 2, -1};
    end.rotation = glm::angleAxis(0.01f * float(steps), eng::Vec3(0, 1, 0));
    rec.Finish(end);
    return rec.Run();
}

// Points the data root at a temporary folder for as long as it lives. The destructor body resets
// the root before the folder member is destroyed, so the root never names a deleted folder.
struct DataFolder {
    testutil::TempDir dir;
    DataFolder() { eng::DataPaths::SetRoot(dir.Path()); }
    ~DataFolder() { eng::DataPaths::SetRoot(""); }
};

// Writes a fresh checksum over everything but the last four bytes into those four, lowest byte
// first. Altered bytes then pass the checksum and reach the check meant for them. The data must
// hold at least four bytes, or the size wraps round.
void Reseal(std::vector<uint8_t>& b) {
    const uint32_t crc = eng::binary::Crc32(b.data(), b.size() - 4);
    for (int i = 0; i < 4; ++i) b[b.size() - 4 + i] = uint8_t(crc >> (8 * i));
}

}  // namespace

TEST(GhostFile, RoundTripKeepsTimesAndPoses) {
    // At 0.02 s a step, 301 steps give the 6.02 s expected below.
    const GhostRun run = Straight(7, 301, {50, 120, 250});
    GhostRun back;
    std::string error;
    ASSERT_TRUE(GhostFile::Decode(GhostFile::Encode(run), back, error)) << error;
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.car, 3);
    EXPECT_EQ(back.finishSteps, 301u);
    EXPECT_DOUBLE_EQ(back.FinishSeconds(), 6.02);
    EXPECT_EQ(back.checkpointSteps, (std::vector<uint32_t>{50, 120, 250}));
    // The loop indexes both lists by the same number, so a difference in length has to end the
    // test here.
    ASSERT_EQ(back.samples.size(), run.samples.size());
    for (size_t i = 0; i < run.samples.size(); ++i) {
        EXPECT_EQ(back.samples[i].position, run.samples[i].position);
        // A dot product near 1 means nearly the same rotation. Rotation, steer and speed may lose
        // a little precision in the file, while positions must come back exactly.
        EXPECT_NEAR(glm::dot(back.samples[i].rotation, run.samples[i].rotation), 1.0f, 1e-4f);
        EXPECT_NEAR(back.samples[i].steer, run.samples[i].steer, 0.01f);
        EXPECT_NEAR(back.samples[i].speedKmh, run.samples[i].speedKmh, 2.0f);
        EXPECT_EQ(back.samples[i].nitro, run.samples[i].nitro);
    }
}

TEST(GhostPlayback, FollowsTheRunBetweenSamplesAndEndsOnTheFinish) {
    // Two lengths one step apart can't both be a multiple of a sample spacing longer than one
    // step, so at least one run then finishes between regular samples.
    for (uint32_t steps : {300u, 301u}) {
        const GhostRun run = Straight(0, steps);
        GhostPlayback play(run);
        // The car moved 1 m per step: at any time it is steps-from-start metres along.
        for (double t : {0.0, 0.01, 0.02, 0.05, 1.0, 3.33, run.FinishSeconds() - 0.01, run.FinishSeconds()})
            EXPECT_NEAR(play.At(t).position.x, t / GhostRun::kStepSeconds, 1e-3) << "t " << t << ", " << steps;
        // Times outside the run are held at its ends: past the finish the car stays on the last
        // pose, and before the start on the first.
        EXPECT_NEAR(play.At(run.FinishSeconds() + 5).position.x, float(steps), 1e-3) << "stays at the finish";
        EXPECT_NEAR(play.At(-1).position.x, 0, 1e-6);
    }
}

TEST(GhostStore, OnlyABetterFinishReplacesTheKeptRun) {
    // One folder serves all the rows, so each row meets the run left by those before it and their
    // order matters.
    DataFolder data;
    struct Step { uint32_t finish; bool kept; uint32_t onFile; } steps[] = {
        {500, true, 500},   // the first finish is kept
        {600, false, 500},  // slower: the kept run stays
        {500, false, 500},  // a tie keeps the older one
        {420, true, 420},   // faster replaces it
        {0, false, 420},    // a run that never finished is never kept
    };
    for (const Step& s : steps) {
        GhostRun run = Straight(4, s.finish == 0 ? 100 : s.finish);
        // The run has real samples but no finish. A plain comparison would take its 0 steps as
        // faster than 420, so the missing finish has to be checked separately.
        if (s.finish == 0) run.finishSteps = 0;
        EXPECT_EQ(GhostStore::KeepIfBetter(run), s.kept) << s.finish;
        std::optional<GhostRun> kept = GhostStore::Load(4);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->finishSteps, s.onFile) << s.finish;
    }
    EXPECT_FALSE(GhostStore::Load(5)) << "another level has none";
    EXPECT_TRUE(std::filesystem::exists(data.dir / "ghosts/level_4.ghost"));
}

TEST(GhostStore, HostileFilesAreIgnoredWithOneLogLine) {
    // The sound file each case starts from: level 2, a finish at 200 steps and one checkpoint at
    // 80.
    const std::vector<uint8_t> good = GhostFile::Encode(Straight(2, 200, {80}));
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
    // Changes one bit and leaves the old checksum, so the checksum has to catch it.
    auto flip = [&](size_t at) { auto b = good; b[at] ^= 0x40; return b; };
    auto resealed = [&](size_t at, uint8_t v) { auto b = good; b[at] = v; Reseal(b); return b; };
    // Byte offsets of the finish, the checkpoint count and the sample count. The last holds only
    // for a run with one checkpoint: the count at 18 takes two bytes and the single checkpoint
    // four, which leads to 24.
    const size_t kFinish = 14, kCheckpoints = 18, kSamples = 24;
    // Each row names a part of the log line, so a file refused for a different reason fails the
    // test. Resealed rows get past the checksum: a finish of 10 falls before the checkpoint at 80,
    // a checkpoint of 0x01ff is 511 and so after the finish at 200, and the bytes c0 7f at the top
    // of the first position make it a NaN.
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* reason; } cases[] = {
        {"empty", {}, "too short"},
        {"cut in the header", cut(12), "too short"},
        {"cut in the samples", cut(good.size() - 30), "checksum"},
        {"one byte short", cut(good.size() - 1), "checksum"},
        {"a flipped sample bit", flip(good.size() - 40), "checksum"},
        {"another program's file", std::vector<uint8_t>{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "magic"},
        {"an older format", resealed(4, 0), "format version 0"},
        {"a newer format", resealed(4, 2), "format version 2"},
        {"another step rate", resealed(10, 10), "another rate"},
        {"no finish", [&] { auto b = good; for (int i = 0; i < 4; ++i) b[kFinish + i] = 0; Reseal(b); return b; }(), "not a finished run"},
        {"a finish before its checkpoint", [&] { auto b = good; b[kFinish] = 10, b[kFinish + 1] = 0; Reseal(b); return b; }(), "not a finished run"},
        {"a huge checkpoint count", [&] { auto b = good; b[kCheckpoints] = b[kCheckpoints + 1] = 0xff; Reseal(b); return b; }(), "checkpoint count"},
        {"a checkpoint after the finish", [&] { auto b = good; b[kCheckpoints + 2] = 0xff, b[kCheckpoints + 3] = 0x01; Reseal(b); return b; }(), "not a finished run"},
        {"a sample count past the data", resealed(kSamples + 3, 0x7f), "too many"},
        {"a sample count short of the data", [&] { auto b = good; b[kSamples] -= 1; Reseal(b); return b; }(), "cut off or followed"},
        {"a position that is not a number", [&] { auto b = good; size_t at = kSamples + 4; b[at + 2] = 0xc0, b[at + 3] = 0x7f; Reseal(b); return b; }(), "out of range"},
        {"the run of another level", resealed(6, 9), "level 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, so that the run kept at the end of one row isn't found by the
        // next.
        DataFolder data;
        std::filesystem::create_directories(data.dir / "ghosts");
        testutil::WriteBytes(data.dir / "ghosts/level_2.ghost", std::vector<char>(c.bytes.begin(), c.bytes.end()));
        eng::LogCapture log;
        EXPECT_FALSE(GhostStore::Load(2));
        // Exactly one line is wanted, and the check is fatal because the next one reads the last
        // line of the log.
        ASSERT_EQ(log.Count("ghost: ignoring"), 1);
        EXPECT_TRUE(log.Contains(c.reason)) << log.Lines().back();
        // A finished run still replaces what was there.
        EXPECT_TRUE(GhostStore::KeepIfBetter(Straight(2, 900)));
        // The new run takes 900 steps, slower than the 200 in the file most rows are made from.
        // That it is kept shows that an ignored file doesn't count as a best to beat.
        EXPECT_TRUE(GhostStore::Load(2));
    }
}

TEST(GhostStore, NoFileAndLinksInThePlaceOfAFile) {
    DataFolder data;
    // The capture spans the whole test, so the count of one further down covers both loads.
    eng::LogCapture log;
    EXPECT_FALSE(GhostStore::Load(1));
    EXPECT_EQ(log.Lines().size(), 0u) << "no kept run yet says nothing";
    // A link planted where the kept run goes is not read, and writing replaces the link, never
    // its target.
    const std::string outside = data.dir / "outside.bin";
    // The target holds a single known byte, so a write that went through the link would show.
    testutil::WriteBytes(outside, {'x'});
    std::filesystem::create_directories(data.dir / "ghosts");
    std::filesystem::create_symlink(outside, data.dir / "ghosts/level_1.ghost");
    EXPECT_FALSE(GhostStore::Load(1));
    EXPECT_EQ(log.Count("ghost: ignoring"), 1);
    EXPECT_TRUE(GhostStore::KeepIfBetter(Straight(1, 300)));
    // The target is unchanged and the link has become an ordinary file, which can now be loaded.
    EXPECT_EQ(testutil::ReadBytes(outside), std::vector<char>{'x'});
    EXPECT_FALSE(std::filesystem::is_symlink(data.dir / "ghosts/level_1.ghost"));
    EXPECT_TRUE(GhostStore::Load(1));
}
