/*
 * Keeps the sounding voices in a map by id and moves each one's position through its clip, either
 * by Mix, which also produces sound, or by Advance, which only lets time pass. The voices, levels
 * and counts are shared under one mutex that is not recursive, so a method that holds it must not
 * call another that locks. Voices hold plain clip pointers: a clip must outlive its voices and
 * keep its samples unchanged.
 */
#include "engine/systems/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioMixer& AudioMixer::Instance() {
    static AudioMixer m;
    return m;
}

int AudioMixer::Start(const AudioClip* clip, const VoiceParams& params) {
    if (!clip) return 0;
    std::lock_guard lock(mutex_);
    // Counted before the playability test, so an empty clip adds to the counts although it gets no
    // voice.
    ++counts_[clip->name];
    ++total_;
    // Nothing to play, or a rate no mixing step could use (clips come checked; this guards the
    // audio thread against any that are not).
    if (clip->samples.empty() || clip->sampleRate <= 0) return 0;
    int id = next_++;
    voices_[id] = Voice{clip, params, 0};
    return id;
}

void AudioMixer::Stop(int voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void AudioMixer::Set(int voice, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    // A voice that has finished is simply not found, so a late update neither fails nor revives
    // it.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

bool AudioMixer::IsPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    return voices_.count(voice) > 0;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

int AudioMixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    return int(voices_.size());
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        double len = double(v.clip->samples.size());
        // Half a second of a 22050 Hz clip at pitch 2 moves 22050 samples; a negative pitch counts
        // as 0 and holds the voice still.
        v.position += seconds * v.clip->sampleRate * std::max(0.0f, v.params.pitch);
        if (v.position >= len) {
            if (v.params.loop)
                v.position = std::fmod(v.position, len);
            else {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void AudioMixer::Mix(float* out, int frames, int deviceRate) {
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const auto& s = v.clip->samples;
        // A 22050 Hz clip on a 44100 Hz device at pitch 1 steps 0.5, so each clip sample spans two
        // frames.
        double step = double(v.clip->sampleRate) / deviceRate * std::max(0.0f, v.params.pitch);
        const int bus = v.params.bus >= 0 && v.params.bus < kBusCount ? v.params.bus : kEffectsBus;
        float gain = v.params.mute ? 0.0f : v.params.volume * listenerVolume_ * busVolume_[bus];
        float pan = std::clamp(v.params.pan, -1.0f, 1.0f);
        // Centre plays both sides at full gain and panning only lowers the far side: pan 0.5 gives
        // left 0.5, right 1.
        float gl = gain * std::min(1.0f, 1.0f - pan), gr = gain * std::min(1.0f, 1.0f + pan);
        bool done = false;
        for (int f = 0; f < frames; ++f) {
            size_t i = size_t(v.position);
            if (i >= s.size()) {
                if (!v.params.loop) {
                    done = true;
                    break;
                }
                v.position = std::fmod(v.position, double(s.size()));
                i = size_t(v.position);
            }
            float frac = float(v.position - double(i));
            // Past the last sample a loop blends towards its first one, while a single play holds
            // the last, so the read stays in range.
            float a = s[i], b = s[(i + 1 < s.size()) ? i + 1 : (v.params.loop ? 0 : i)];
            float x = a + (b - a) * frac;
            out[2 * f] += x * gl;
            out[2 * f + 1] += x * gr;
            v.position += step;
        }
        if (done)
            it = voices_.erase(it);
        else
            ++it;
    }
    // Clamped after all voices are summed, because together they can exceed the range that each
    // keeps alone.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::SetListenerVolume(float v) {
    std::lock_guard lock(mutex_);
    listenerVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioMixer::SetBusVolume(int bus, float v) {
    std::lock_guard lock(mutex_);
    if (bus >= 0 && bus < kBusCount) busVolume_[bus] = std::clamp(v, 0.0f, 1.0f);
}

float AudioMixer::BusVolume(int bus) const {
    std::lock_guard lock(mutex_);
    return bus >= 0 && bus < kBusCount ? busVolume_[bus] : 0.0f;
}

float AudioMixer::ListenerVolume() const {
    std::lock_guard lock(mutex_);
    return listenerVolume_;
}

int AudioMixer::PlayCount(const std::string& clip) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

int AudioMixer::TotalPlays() const {
    std::lock_guard lock(mutex_);
    return total_;
}

void AudioMixer::ResetCounts() {
    std::lock_guard lock(mutex_);
    counts_.clear();
    total_ = 0;
}

}  // namespace eng
