/*
 * Starts every clip in one pass on the object's own audio source, after setting that source's
 * volume; with no source, nothing plays.
 */
#include "game/props/SoundCue.h"

#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"

namespace game {

void SoundCue::OnStart() {
    if (eng::Prefs::GetInt(SaveKeys::Sound) != 1) return;
    auto* src = GetComponent<eng::AudioSource>();
    if (!src) return;
    src->volume = volume;
    for (const eng::AudioClip* c : clips) src->PlayOneShot(c);
}

}  // namespace game
