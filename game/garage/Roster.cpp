/*
 * Picks the car a garage opens on from the saved preferences, after the sound and first-run
 * settings are dealt with.
 */
#include "game/garage/Roster.h"

#include "engine/systems/audio/AudioSource.h"

namespace game {

namespace roster {

int StartingVehicle(int count) {
    if (eng::Prefs::GetInt(SaveKeys::Sound) == 1) eng::AudioListener::SetVolume(1);
    if (!eng::Prefs::HasKey(SaveKeys::CurrentVehicle)) eng::Prefs::SetInt(SaveKeys::CurrentVehicle, 0);
    const int stored = eng::Prefs::GetInt(SaveKeys::CurrentVehicle);
    // With 5 cars a stored 7 gives 0, and the store keeps its 7.
    return stored < 0 || stored >= count ? 0 : stored;
}

}  // namespace roster

}  // namespace game
