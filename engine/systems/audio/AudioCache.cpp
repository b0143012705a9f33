/*
 * Turns a clip into a file image, a header followed by raw floats, and turns it back only once the
 * header and samples pass Check. SetFolder has to come first: until a folder is set, Load and
 * Store return false. Load takes the clip's name from its caller, since the file holds none.
 * Writing and reading share Header and Stamp, so both must change together.
 */
#include "engine/systems/audio/AudioCache.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/base/SafeFile.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSynth.h"

namespace eng {

namespace {

constexpr char kMagic[4] = {'Q', 'H', 'A', 'C'};

// Copied to and from the file as it lies in memory, padding included, so reordering or resizing a
// field changes the format even when the stamp stays the same.
struct Header {
    char magic[4];
    uint64_t stamp;  // the synthesiser's build
    uint32_t sampleRate;
    uint32_t samples;
};

struct Place {
    std::string folder;  // where the clips go
    std::string base;    // the existing folder it is made in
};

Place& PlaceRef() {
    static Place place;
    return place;
}

uint64_t Stamp() {
    uint64_t h = 1469598103934665603ull;
    for (const char* p = audiosynth::BuildStamp(); *p; ++p) h = (h ^ uint8_t(*p)) * 1099511628211ull;
    return h;
}

std::string PathOf(const std::string& name) { return PlaceRef().folder + "/" + name + ".clip"; }

}  // namespace

void AudioCache::SetFolder(const std::string& folder, const std::string& base) {
    PlaceRef().folder = folder;
    // With no base given, "data/clips" gets the base "data"; an empty folder has no parent to
    // take, so its base stays empty.
    PlaceRef().base = !base.empty() || folder.empty() ? base : std::filesystem::path(folder).parent_path().string();
}

const std::string& AudioCache::Folder() { return PlaceRef().folder; }

uint64_t AudioCache::BuildStamp() { return Stamp(); }

bool AudioCache::Check(const std::string& bytes, AudioClip& out) {
    Header h{};
    if (bytes.size() < sizeof h) return false;
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.stamp != Stamp()) return false;
    if (h.sampleRate < kMinSampleRate || h.sampleRate > kMaxSampleRate) return false;
    if (h.samples == 0 || h.samples > kMaxSamples) return false;
    // Exactly the samples the header counts: no more, no fewer.
    if (bytes.size() != sizeof h + size_t(h.samples) * sizeof(float)) return false;
    std::vector<float> samples(h.samples);
    std::memcpy(samples.data(), bytes.data() + sizeof h, samples.size() * sizeof(float));
    // NaN compares false with everything, so the range test alone would let it through.
    for (float s : samples)
        if (!std::isfinite(s) || std::fabs(s) > 1.0f) return false;
    // Reached only when the checks have passed, so refused bytes leave `out` untouched.
    out.sampleRate = int(h.sampleRate);
    out.samples = std::move(samples);
    return true;
}

bool AudioCache::Load(const std::string& name, AudioClip& out) {
    if (PlaceRef().folder.empty()) return false;
    std::string bytes, error;
    // A file of the data folder: never read through a link, nor from a pipe or a device.
    if (!SafeFile::Read(PathOf(name), sizeof(Header) + size_t(kMaxSamples) * sizeof(float), bytes, error,
                        SafeFile::Links::Refuse))
        return false;
    AudioClip clip;
    if (!Check(bytes, clip)) return false;
    clip.name = name;
    out = std::move(clip);
    return true;
}

bool AudioCache::Store(const AudioClip& clip) {
    const Place& place = PlaceRef();
    if (place.folder.empty() || clip.samples.empty() || clip.samples.size() > kMaxSamples) return false;
    std::string error;
    const std::string relative = std::filesystem::path(place.folder).lexically_relative(place.base).string();
    // The folder must lie below the base: an empty relative path means none could be formed, and a
    // leading ".." means it climbs out.
    if (relative.empty() || relative.rfind("..", 0) == 0 || !SafeFile::MakeFolders(place.base, relative, error))
        return false;
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.stamp = Stamp();
    h.sampleRate = uint32_t(clip.sampleRate);
    h.samples = uint32_t(clip.samples.size());
    std::string bytes(sizeof h + clip.samples.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), &h, sizeof h);
    std::memcpy(bytes.data() + sizeof h, clip.samples.data(), clip.samples.size() * sizeof(float));
    return SafeFile::Replace(PathOf(clip.name), bytes.data(), bytes.size(), error);
}

}  // namespace eng
