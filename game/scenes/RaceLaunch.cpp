// Starting straight in a race, as the menu would after a race button and the garage.
#include "engine/systems/storage/Prefs.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RaceFile.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/LevelFile.h"

namespace game {

bool PrepareRace(int level, int car, bool autopilot, std::string& error) {
    const int first = MultiplayerModeController::kFirstRaceLevel;
    // The upper bound is inclusive: ten races starting at 40 give 49.
    const int last = first + MultiplayerModeController::kRaceCount - 1;
    if (level < first || level > last) {
        error = "--level " + std::to_string(level) + ": expected a race level index from " + std::to_string(first) +
                " to " + std::to_string(last);
        return false;
    }
    // Both checks come before the first write to the run's state below, so a refused launch
    // returns with that state not yet set up for the race.
    if (!CheckLaunch(level, car, true, error)) return false;
    SetMenuStateFor(level, 2, first, last, CurrentRun().menu.currentLevelMode3, car);
    // Each mode has its own autopilot flag; this one is cleared so that a value set by an earlier
    // launch does not stay on beside the race's.
    CurrentRun().launch.gamePlay.autopilot = false;
    CurrentRun().launch.race.autopilot = autopilot;
    return true;
}

}  // namespace game
