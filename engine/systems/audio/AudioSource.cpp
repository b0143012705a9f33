/*
 * Maps a component's fields onto mixer voices: one main voice for its clip and a list of
 * one-shots. It keeps only voice ids, so a sound that ends is noticed by asking the mixer. Each
 * late update forgets ended voices and pushes the current fields to the rest; disabling or
 * destroying the source stops them all.
 */
#include "engine/systems/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/audio/AudioClipCodec.h"
#include "engine/systems/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

void AudioSource::Describe(ClassInfo<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pan", &AudioSource::pan)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property("isPlaying", [](const AudioSource& s) { return s.IsPlaying(); })
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Debug("Audio: ", gameObject().Name(), " is disabled and cannot play");
        return;
    }
    auto& m = AudioMixer::Instance();
    // A second Play restarts the sound rather than layering it. With no clip, Start returns 0 and
    // the source is left silent.
    if (mainVoice_) m.Stop(mainVoice_);
    VoiceParams p{volume, pan, pitch, loop, mute, bus};
    mainVoice_ = m.Start(clip, p);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float scale) {
    if (!IsActiveAndEnabled() || !oneShot) return;
    // One-shots ignore `loop`, so they end by themselves. The scale is stored because Push
    // recomputes the volume later: volume 0.5 with scale 0.4 sounds at 0.2.
    VoiceParams p{volume * scale, pan, pitch, false, mute, bus};
    int v = AudioMixer::Instance().Start(oneShot, p);
    if (v) oneShots_.push_back({v, scale});
}

void AudioSource::Stop() {
    auto& m = AudioMixer::Instance();
    if (mainVoice_) m.Stop(mainVoice_);
    // Clearing the ids makes a repeated Stop harmless, as when OnDestroy follows OnDisable.
    mainVoice_ = 0;
    for (auto& o : oneShots_) m.Stop(o.voice);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    auto& m = AudioMixer::Instance();
    // The mixer is asked because a voice can end between two late updates while its id is still
    // held here.
    if (mainVoice_ && m.IsPlaying(mainVoice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& o) { return m.IsPlaying(o.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

// Volume, pan, pitch and mute set by game code take effect on the sounds already playing.
void AudioSource::OnLateUpdate() { Push(); }

// A changed `clip` is not passed on here; it is heard from the next Play.
void AudioSource::Push() {
    auto& m = AudioMixer::Instance();
    if (mainVoice_) {
        if (!m.IsPlaying(mainVoice_))
            mainVoice_ = 0;
        else
            m.Set(mainVoice_, VoiceParams{volume, pan, pitch, loop, mute, bus});
    }
    std::erase_if(oneShots_, [&](const OneShot& o) { return !m.IsPlaying(o.voice); });
    for (auto& o : oneShots_)
        m.Set(o.voice, VoiceParams{volume * o.scale, pan, pitch, false, mute, bus});
}

void AudioListener::SetVolume(float v) { AudioMixer::Instance().SetListenerVolume(v); }
float AudioListener::Volume() { return AudioMixer::Instance().ListenerVolume(); }

}  // namespace eng
