// Fuzzes the audio cache's check of a clip file, and plays what it lets through: the mixer runs
// on the audio thread, where a bad rate or sample count would read outside its buffer. Half the
// inputs get the current magic and build stamp, so the fuzzer reaches the rate, the count and
// the samples.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/systems/audio/AudioCache.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioMixer.h"

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) && bytes.size() >= 16) {
        const uint64_t stamp = AudioCache::BuildStamp();
        std::memcpy(bytes.data(), "QHAC", 4);
        std::memcpy(bytes.data() + 8, &stamp, 8);
    }
    AudioClip clip;
    if (!AudioCache::Check(bytes, clip)) return 0;
    if (clip.samples.empty() || clip.sampleRate <= 0) __builtin_trap();
    for (float s : clip.samples)
        if (!std::isfinite(s) || std::fabs(s) > 1) __builtin_trap();
    clip.name = "fuzz";
    AudioMixer& mixer = AudioMixer::Instance();
    VoiceParams params;
    params.loop = (data[0] & 2) != 0;
    params.pitch = float(data[0] >> 4) / 4.0f;
    const int voice = mixer.Start(&clip, params);
    std::vector<float> out(2 * 512);
    for (int i = 0; i < 4; ++i) {
        mixer.Mix(out.data(), 512, 44100);
        mixer.Advance(0.01);
    }
    mixer.Stop(voice);
    return 0;
}
