#pragma once
// What a launch from the command line chose for this run only. `--level`, `--car` and `--scene`
// start a level or a car straight away, without the menus; nothing of that is saved, so one
// launch never opens a level for good or makes a car the player never bought their own. The car
// `--car` named is the run's CurrentRun().launch.car (-1: the player's own choice,
// "CurrentVehicle" in the store).
#include "engine/systems/storage/Prefs.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"

namespace game {

// The car the play scenes spawn.
inline int DrivenCar() {
    return CurrentRun().launch.car >= 0 ? CurrentRun().launch.car : eng::Prefs::GetInt(SaveKeys::CurrentVehicle);
}

}  // namespace game
