#pragma once
// sound: the interface-sound player that lives for the whole run — button clicks, the garage's
// car switch, the checkpoint chime. Every sound plays on the one source, only while the store's
// "Sound" is 1. The first copy becomes the published instance and survives scene loads; a later
// copy destroys its own object. Game code calls it through the static helpers below, which do
// nothing when no player exists (a bare test scene).
#include <string>

#include "engine/systems/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class sound : public eng::Component {
public:
    // Source volumes per sound (0..1): clicks at half, the garage's car switch quiet, the
    // checkpoint chime a little under the clicks, the customizing garage's switch at full.
    static constexpr float kClickVolume = 0.5f;
    static constexpr float kSwitchVolume = 1.0f;
    static constexpr float kCheckPointVolume = 0.4f;
    static constexpr float kCarSwitchVolume = 0.2f;

    static inline eng::Ref<sound> Instance;

    const eng::AudioClip* Next = nullptr;
    const eng::AudioClip* Back = nullptr;
    const eng::AudioClip* Switch = nullptr;
    const eng::AudioClip* CheckPoint = nullptr;
    const eng::AudioClip* carSwitchingInGarrage = nullptr;
    eng::Ref<eng::AudioSource> Audio;

    void NextBtn_Sound();
    void BackBtn_Sound();
    // The argument names the button's side; it does not change the sound.
    void Switch_Sound(const std::string& steroPan);
    void CheckPoint_Sound();
    void PlayCarSwitching_Sound();

    // Through the live instance, if any.
    static void PlayNext();
    static void PlayBack();
    static void PlayCheckPoint();
    static void PlayCarSwitching();
    static void PlaySwitch(const std::string& steroPan);

    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(eng::ClassInfo<sound>& c);

private:
    // Plays `clip` once at `volume`; pans to the centre first when `centre`.
    void Play(const eng::AudioClip* clip, float volume, bool centre);
};

}  // namespace game
