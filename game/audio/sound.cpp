/*
 * Turns each interface event into a one-shot on a single shared source. A static helper finds
 * Instance, the member it calls picks the clip and volume, and Play applies the sound setting
 * before touching the source.
 */
#include "game/audio/sound.h"

#include "engine/scene/Published.h"
#include "engine/systems/audio/AudioClipCodec.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"

namespace game {

void sound::OnCreate() {
    if (!eng::KeepFirstCopy(Instance, this)) return;
}

void sound::OnDestroy() {
    eng::Unpublish(Instance, this);
}

void sound::Play(const eng::AudioClip* clip, float volume, bool centre) {
    // The setting is read on every call, so a change applies from the next sound on.
    if (eng::Prefs::GetInt(SaveKeys::Sound) != 1 || !Audio) return;
    // Pan stays on the source between sounds; calls with centre false play at whatever pan it has
    // then.
    if (centre) Audio->pan = 0;
    // Set for every sound because the source keeps the last value: without this, a car switch
    // after a click would play at 0.5 instead of 0.2.
    Audio->volume = volume;
    Audio->PlayOneShot(clip);
}

void sound::NextBtn_Sound() { Play(Next, kClickVolume, true); }
void sound::BackBtn_Sound() { Play(Back, kClickVolume, true); }
void sound::Switch_Sound(const std::string&) { Play(Switch, kSwitchVolume, false); }
void sound::CheckPoint_Sound() { Play(CheckPoint, kCheckPointVolume, false); }
void sound::PlayCarSwitching_Sound() { Play(carSwitchingInGarrage, kCarSwitchVolume, true); }

void sound::PlayNext() {
    if (Instance) Instance->NextBtn_Sound();
}
void sound::PlayBack() {
    if (Instance) Instance->BackBtn_Sound();
}
void sound::PlayCheckPoint() {
    if (Instance) Instance->CheckPoint_Sound();
}
void sound::PlayCarSwitching() {
    if (Instance) Instance->PlayCarSwitching_Sound();
}
void sound::PlaySwitch(const std::string& steroPan) {
    if (Instance) Instance->Switch_Sound(steroPan);
}

// Only the instance methods are registered by name; the static helpers are for C++ callers.
void sound::Describe(eng::ClassInfo<sound>& c) {
    c.Field("Next", &sound::Next)
        .Field("Back", &sound::Back)
        .Field("Switch", &sound::Switch)
        .Field("CheckPoint", &sound::CheckPoint)
        .Field("carSwitchingInGarrage", &sound::carSwitchingInGarrage)
        .Field("Audio", &sound::Audio)
        .Method("NextBtn_Sound", &sound::NextBtn_Sound)
        .Method("BackBtn_Sound", &sound::BackBtn_Sound)
        .Method("Switch_Sound", &sound::Switch_Sound)
        .Method("CheckPoint_Sound", &sound::CheckPoint_Sound)
        .Method("PlayCarSwitching_Sound", &sound::PlayCarSwitching_Sound);
}

}  // namespace game
