// Starting straight in a race, as the menu would after a race button and the garage.
#include "engine/storage/Prefs.h"
#include "game/menu/menu_manager.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RaceFile.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/LevelFile.h"

namespace game {

bool PrepareRace(int level, int car, bool autopilot, std::string& error) {
    const int first = MultiplayerModeController::kFirstRaceLevel;
    const int last = first + MultiplayerModeController::kRaceCount - 1;
    if (level < first || level > last) {
        error = "--level " + std::to_string(level) + ": expected a race level index from " + std::to_string(first) +
                " to " + std::to_string(last);
        return false;
    }
    if (!LevelFile::Exists(level)) {
        error = "--level " + std::to_string(level) + ": no level file " + LevelFile::PathFor(level);
        return false;
    }
    if (car >= CarCount()) {
        error = "--car " + std::to_string(car) + ": expected a car index from 0 to " + std::to_string(CarCount() - 1);
        return false;
    }
    LevelFile lf;
    RaceFile rf;
    if (!LevelFile::Load(LevelFile::PathFor(level), lf, error) || !ValidateLevel(lf, error) ||
        !RaceFile::Load(LevelFile::PathFor(level), level, rf, error))
        return false;

    menu_manager::CurrentMode = 2;
    menu_manager::CurrentLevel = level;
    menu_manager::TryFree = false;
    int frontier = level;
    for (int i = first; i <= last; ++i)
        if (eng::Prefs::GetInt(SaveKeys::Level(i)) == 1 && !eng::Prefs::HasKey(SaveKeys::TryForFreeUnlockedLevel(i)))
            frontier = std::max(frontier, i);
    menu_manager::currentLevelMode3 = frontier;
    menu_manager::isAlreadyUnlocked = eng::Prefs::GetInt(SaveKeys::Level(level + 1)) == 1;
    eng::Prefs::SetInt(SaveKeys::Level(level), 1);
    if (car >= 0) eng::Prefs::SetInt(SaveKeys::CurrentVehicle, car);
    GamePlayOptions::autopilot = false;
    RaceOptions::autopilot = autopilot;
    return true;
}

}  // namespace game
