#pragma once
// What a launch from the command line chose for this run only. `--level`, `--car` and `--scene`
// start a level or a car straight away, without the menus; nothing of that is saved, so one
// launch never opens a level for good or makes a car the player never bought their own.
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"

namespace game {

struct LaunchChoice {
    // The car `--car` named, or -1: the player's own choice, "CurrentVehicle" in the store.
    static inline int car = -1;
};

// The car the play scenes spawn.
inline int DrivenCar() {
    return LaunchChoice::car >= 0 ? LaunchChoice::car : eng::Prefs::GetInt(SaveKeys::CurrentVehicle);
}

}  // namespace game
