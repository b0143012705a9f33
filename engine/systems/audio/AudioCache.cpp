/*
 * Stores clips as one binary file per name, a header followed by raw float samples, and reads them
 * back if the header matches this build. Nothing works until SetFolder has given a folder. Both
 * directions report failure by returning false, leaving the caller to synthesise or carry on
 * without a file.
 */
#include "engine/systems/audio/AudioCache.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSynth.h"

namespace eng {

namespace {

constexpr char kMagic[4] = {'Q', 'H', 'A', 'C'};
constexpr uint32_t kMaxSamples = 44100u * 60u * 10u;  // ten minutes: more is a damaged file

// Written and read as raw memory, so the order, types and padding of these fields are the file
// format.
struct Header {
    char magic[4];
    uint64_t stamp;  // the synthesiser's build
    uint32_t sampleRate;
    uint32_t samples;
};

std::string& FolderRef() {
    static std::string folder;
    return folder;
}

// Folds the build text into one fixed-size number, one character at a time, so the header needs no
// string.
uint64_t Stamp() {
    uint64_t h = 1469598103934665603ull;
    for (const char* p = audiosynth::BuildStamp(); *p; ++p) h = (h ^ uint8_t(*p)) * 1099511628211ull;
    return h;
}

std::string PathOf(const std::string& name) { return FolderRef() + "/" + name + ".clip"; }

}  // namespace

void AudioCache::SetFolder(const std::string& folder) { FolderRef() = folder; }
const std::string& AudioCache::Folder() { return FolderRef(); }

bool AudioCache::Load(const std::string& name, AudioClip& out) {
    if (FolderRef().empty()) return false;
    std::ifstream in(PathOf(name), std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // The count is checked before the buffer is allocated, so a damaged header can't ask for more
    // than 26,460,000 samples.
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.stamp != Stamp() || h.sampleRate == 0 || h.samples > kMaxSamples)
        return false;
    std::vector<float> samples(h.samples);
    if (!in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float))))
        return false;
    // `out` is touched only after the whole read has succeeded; a failed Load leaves it as it was.
    out.name = name;
    out.sampleRate = int(h.sampleRate);
    out.samples = std::move(samples);
    return true;
}

bool AudioCache::Store(const AudioClip& clip) {
    if (FolderRef().empty() || clip.samples.size() > kMaxSamples) return false;
    std::error_code ec;
    std::filesystem::create_directories(FolderRef(), ec);
    std::string path = PathOf(clip.name), temp = path + ".tmp";
    {
        // Writing under a temporary name leaves an existing cached file alone if a write fails
        // here. The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        Header h{};
        std::memcpy(h.magic, kMagic, 4);
        h.stamp = Stamp();
        h.sampleRate = uint32_t(clip.sampleRate);
        h.samples = uint32_t(clip.samples.size());
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  std::streamsize(clip.samples.size() * sizeof(float)));
        if (!out) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace eng
