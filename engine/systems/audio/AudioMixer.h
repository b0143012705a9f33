#pragma once
// AudioMixer: the voices that are sounding, shared by the game thread (start, stop, volume) and
// the audio device's thread (mixing). Every start is counted per clip name, whatever the backend,
// so tests and scripts can ask what played.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/systems/audio/AudioClip.h"

namespace eng {

struct VoiceParams {
    float volume = 1;
    float pan = 0;    // -1 left .. 1 right
    float pitch = 1;  // playback rate
    bool loop = false;
    bool mute = false;
    int bus = 0;      // AudioBus: which level scales it
};

// The mix's buses: each voice sounds at its own volume x the listener's x its bus's level.
enum AudioBus { kEffectsBus = 0, kMusicBus = 1, kBusCount = 2 };

class AudioMixer {
public:
    static AudioMixer& Instance();

    // A voice id (> 0), or 0 when there is no clip.
    int Start(const AudioClip* clip, const VoiceParams& params);
    void Stop(int voice);
    void Set(int voice, const VoiceParams& params);
    bool IsPlaying(int voice) const;
    void StopAll();
    int ActiveVoices() const;

    // Without a device time still passes: voices advance and finish (the null backend).
    void Advance(double seconds);
    // Adds every voice into interleaved stereo `out` (zeroed first) at `deviceRate` samples/s.
    void Mix(float* out, int frames, int deviceRate);

    void SetListenerVolume(float v);
    float ListenerVolume() const;
    // 0..1 per bus (1 at start); an unknown bus is ignored.
    void SetBusVolume(int bus, float v);
    float BusVolume(int bus) const;

    int PlayCount(const std::string& clip) const;
    int TotalPlays() const;
    void ResetCounts();

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        VoiceParams params;
        double position = 0;  // in clip samples
    };
    mutable std::mutex mutex_;
    std::map<int, Voice> voices_;
    int next_ = 1;
    float listenerVolume_ = 1;
    float busVolume_[kBusCount] = {1, 1};
    std::map<std::string, int> counts_;
    int total_ = 0;
};

}  // namespace eng
