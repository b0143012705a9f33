#pragma once
// AudioSource: plays clips from an object — its own clip (Play, looping if `loop`), and one-shots
// on top (PlayOneShot). Volume, stereo pan, pitch and mute apply while playing. A disabled source
// or a hidden object plays nothing and stops what it was playing; with `playOnAwake` the clip
// starts whenever the source becomes active (first when its object is created).
#include <vector>

#include "engine/systems/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"

namespace eng {

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pan = 0;  // -1 left .. 1 right
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    int bus = 0;  // the mixer bus whose level scales it (AudioBus: effects 0, music 1)

    void Play();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    void Stop();
    // Any of its sounds still playing.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    static void Describe(ClassInfo<AudioSource>& c);

private:
    void Push();
    // The mixer voices this source plays now: a copy plays nothing until it is told to.
    RuntimeState<int> mainVoice_;
    struct OneShot {
        int voice;
        float scale;
    };
    RuntimeState<std::vector<OneShot>> oneShots_;
};

// The listener: the one global volume every sound is scaled by.
class AudioListener : public Component {
public:
    static void SetVolume(float v);  // 0..1
    static float Volume();
};

}  // namespace eng
