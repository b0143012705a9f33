#pragma once
// The bytes of a kept run ("ghost"): the player car's pose at a fixed rate plus the run's times,
// small, versioned and checked. Layout (little-endian), see docs/ghosts.md:
//
//   "QHGH"              magic, 4 bytes
//   u16 version         kVersion
//   u16 level           the level index the run was driven on
//   u16 car             the roster index of the car
//   u16 step ms         physics step of the recording, milliseconds (20)
//   u16 steps/sample    physics steps between two samples (2: 25 samples a second)
//   u32 finish          the finish time, in physics steps from the start of the level clock
//   u16 checkpoints     then one u32 per checkpoint: the step it was passed at
//   u32 samples         then per sample: f32 x, y, z · i16 quaternion x, y, z, w (/32767)
//                       · i8 steer (/127) · u8 speed km/h (/2, so 0..510) · u8 flags (1 = nitro)
//   u32 CRC-32          of every byte before it
//
// A file that breaks any of this (cut off, trailing bytes, another magic or version, a bad sum,
// counts that do not fit, a finish before its last checkpoint) is not a kept run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct GhostSample {
    eng::Vec3 position{0};
    eng::Quat rotation{1, 0, 0, 0};
    float steer = 0;     // -1..1
    float speedKmh = 0;  // 0..510
    bool nitro = false;
};

struct GhostRun {
    int level = 0;
    int car = 0;
    uint32_t finishSteps = 0;               // 0: the run never finished
    std::vector<uint32_t> checkpointSteps;  // the step each checkpoint was passed at, in order
    std::vector<GhostSample> samples;       // one every kStepsPerSample physics steps from step 0

    double FinishSeconds() const { return finishSteps * kStepSeconds; }
    double CheckpointSeconds(size_t i) const { return checkpointSteps.at(i) * kStepSeconds; }

    static constexpr double kStepSeconds = 0.02;
    static constexpr uint16_t kStepMs = 20;
    static constexpr uint16_t kStepsPerSample = 2;
};

class GhostFile {
public:
    static constexpr char kMagic[4] = {'Q', 'H', 'G', 'H'};
    static constexpr uint16_t kVersion = 1;
    static constexpr size_t kSampleBytes = 12 + 8 + 3;
    // No run comes near this: an hour of samples at 25 a second.
    static constexpr uint32_t kMaxSamples = 25u * 3600u;
    static constexpr uint16_t kMaxCheckpoints = 1000;

    static std::vector<uint8_t> Encode(const GhostRun& run);
    // false with a reason in `error` (and `run` left as it was) for anything but a whole run.
    static bool Decode(const std::vector<uint8_t>& bytes, GhostRun& run, std::string& error);
};

}  // namespace game
