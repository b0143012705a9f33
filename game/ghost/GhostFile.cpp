/*
 * Turns a GhostRun into a compact byte block and back. Encode writes a header, the checkpoint
 * steps, the samples and a closing CRC through Out; Decode reads the same order through In, so a
 * change to one side needs the same change in the other and a new kVersion. Encode clamps values
 * to fit their fields, while Decode refuses data that breaks its limits. Samples are stored with
 * reduced precision, so a decoded run is close to the original but not identical.
 */
#include "game/ghost/GhostFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/systems/storage/BinaryFormat.h"

namespace game {

namespace {

// Writes the low byte first whatever the machine's own order: U16 of 0x1234 gives 34 12. Floats go
// out as their raw 32 bits.
class Out {
public:
    std::vector<uint8_t> b;
    void U8(uint8_t v) { b.push_back(v); }
    void U16(uint16_t v) { U8(uint8_t(v)), U8(uint8_t(v >> 8)); }
    void U32(uint32_t v) { U16(uint16_t(v)), U16(uint16_t(v >> 16)); }
    void F32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
};

// The read methods do not check bounds, so the caller must first prove with Need or Left that the
// bytes are there. The bytes are borrowed and must outlive the reader.
class In {
public:
    In(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool Need(size_t k) const { return n_ - at_ >= k; }
    size_t Left() const { return n_ - at_; }
    uint8_t U8() { return p_[at_++]; }
    uint16_t U16() {
        // The low byte is read in a statement of its own because C++ does not fix the order of two
        // reads inside one `|` expression.
        uint16_t lo = U8();
        return uint16_t(lo | (uint16_t(U8()) << 8));
    }
    uint32_t U32() {
        uint32_t lo = U16();
        return lo | (uint32_t(U16()) << 16);
    }
    float F32() {
        uint32_t v = U32();
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }

private:
    const uint8_t* p_;
    size_t n_, at_ = 0;
};

// Maps -1..1 to -32767..32767, so 0.5 becomes 16384 and reads back as about 0.50002. The clamp
// keeps the result inside int16_t.
int16_t Unit16(float v) { return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

std::vector<uint8_t> GhostFile::Encode(const GhostRun& run) {
    Out o;
    // The 32 covers the fixed parts: a 20-byte header, the 4-byte sample count and the 4-byte CRC.
    o.b.reserve(32 + run.checkpointSteps.size() * 4 + run.samples.size() * kSampleBytes);
    for (char c : kMagic) o.U8(uint8_t(c));
    o.U16(kVersion);
    o.U16(uint16_t(std::clamp(run.level, 0, 0xffff)));
    o.U16(uint16_t(std::clamp(run.car, 0, 0xffff)));
    o.U16(GhostRun::kStepMs);
    o.U16(GhostRun::kStepsPerSample);
    o.U32(run.finishSteps);
    // Capped at the limit Decode accepts, and the stored count is the capped one, so it matches
    // the entries that follow.
    const size_t checkpoints = std::min<size_t>(run.checkpointSteps.size(), kMaxCheckpoints);
    o.U16(uint16_t(checkpoints));
    for (size_t i = 0; i < checkpoints; ++i) o.U32(run.checkpointSteps[i]);
    const size_t samples = std::min<size_t>(run.samples.size(), kMaxSamples);
    o.U32(uint32_t(samples));
    for (size_t i = 0; i < samples; ++i) {
        const GhostSample& s = run.samples[i];
        o.F32(s.position.x), o.F32(s.position.y), o.F32(s.position.z);
        const eng::Quat q = glm::normalize(s.rotation);
        o.U16(uint16_t(Unit16(q.x))), o.U16(uint16_t(Unit16(q.y))), o.U16(uint16_t(Unit16(q.z))),
            o.U16(uint16_t(Unit16(q.w)));
        // Steer takes one signed byte: -1 becomes -127, stored as 0x81.
        o.U8(uint8_t(int8_t(std::lround(std::clamp(s.steer, -1.0f, 1.0f) * 127.0f))));
        // Speed is kept in steps of 2 km/h so that 510 fits in a byte as 255; 101 is stored as 51
        // and reads back as 102.
        o.U8(uint8_t(std::lround(std::clamp(s.speedKmh, 0.0f, 510.0f) / 2.0f)));
        o.U8(s.nitro ? 1 : 0);
    }
    // The CRC covers everything before it, magic included, so it has to be written last.
    o.U32(eng::binary::Crc32(o.b.data(), o.b.size()));
    return std::move(o.b);
}

// `out` is assigned only on success; a failure sets `error` and leaves `out` as it was.
bool GhostFile::Decode(const std::vector<uint8_t>& bytes, GhostRun& out, std::string& error) {
    const size_t kHeader = 4 + 2 * 5 + 4 + 2;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) != 0)
        return error = "not a kept run (wrong magic)", false;
    if (bytes.size() < kHeader + 4 + 4) return error = "too short to be a kept run", false;
    const size_t body = bytes.size() - 4;
    // Starts after the magic and stops before the CRC, so Left() counts payload only.
    In in(bytes.data() + 4, body - 4);
    // Checked before the checksum, so a file of another version is reported as that and not as
    // damaged.
    const uint16_t version = in.U16();
    if (version != kVersion)
        return error = "format version " + std::to_string(version) + ", this game reads " + std::to_string(kVersion),
               false;
    In crc(bytes.data() + body, 4);
    if (crc.U32() != eng::binary::Crc32(bytes.data(), body)) return error = "checksum does not match", false;
    GhostRun run;
    run.level = in.U16();
    run.car = in.U16();
    if (in.U16() != GhostRun::kStepMs || in.U16() != GhostRun::kStepsPerSample)
        return error = "recorded at another rate", false;
    run.finishSteps = in.U32();
    const uint16_t checkpoints = in.U16();
    // The extra 4 bytes are the sample count read right after the loop.
    if (checkpoints > kMaxCheckpoints || !in.Need(size_t(checkpoints) * 4 + 4))
        return error = "checkpoint count out of range", false;
    uint32_t last = 0;
    for (uint16_t i = 0; i < checkpoints; ++i) {
        const uint32_t at = in.U32();
        // Equal steps are allowed. `last` ends as the latest checkpoint, which the finish must not
        // precede.
        if (at < last) return error = "checkpoint times go backwards", false;
        run.checkpointSteps.push_back(last = at);
    }
    const uint32_t samples = in.U32();
    if (samples > kMaxSamples) return error = "too many samples", false;
    // An exact match here lets the sample loop read without further bounds checks.
    if (in.Left() != size_t(samples) * kSampleBytes) return error = "sample data cut off or followed by extra bytes", false;
    if (samples == 0 || run.finishSteps == 0 || run.finishSteps < last) return error = "not a finished run", false;
    // The last sample may lie at most one sample interval past the finish. The 64-bit arithmetic
    // keeps the product and sum from wrapping.
    if (uint64_t(samples - 1) * GhostRun::kStepsPerSample > uint64_t(run.finishSteps) + GhostRun::kStepsPerSample)
        return error = "samples run past the finish", false;
    run.samples.resize(samples);
    for (GhostSample& s : run.samples) {
        s.position.x = in.F32(), s.position.y = in.F32(), s.position.z = in.F32();
        if (!std::isfinite(s.position.x) || !std::isfinite(s.position.y) || !std::isfinite(s.position.z) ||
            std::fabs(s.position.x) > 1e6f || std::fabs(s.position.y) > 1e6f || std::fabs(s.position.z) > 1e6f)
            return error = "a position out of range", false;
        float q[4];
        for (float& c : q) c = float(int16_t(in.U16())) / 32767.0f;
        eng::Quat r(q[3], q[0], q[1], q[2]);
        const float len = glm::length(r);
        // Rounding leaves the length slightly off 1, so it is normalized again; a near-zero
        // rotation becomes the identity instead of being divided by almost nothing.
        s.rotation = len > 0.5f ? r / len : eng::Quat(1, 0, 0, 0);
        s.steer = float(int8_t(in.U8())) / 127.0f;
        s.speedKmh = float(in.U8()) * 2.0f;
        s.nitro = (in.U8() & 1) != 0;
    }
    out = std::move(run);
    return true;
}

}  // namespace game
