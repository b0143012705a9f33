// Starting straight in a stunt level, as the menu would after a level button and the garage.
#include "engine/storage/Prefs.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/state/SaveKeys.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/LevelFile.h"

namespace game {

bool PrepareGamePlay(int level, int car, bool autopilot, std::string& error) {
    if (level < 0 || level > 39) {
        error = "--level " + std::to_string(level) + ": expected a stunt level index from 0 to 39";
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
    if (!LevelFile::Load(LevelFile::PathFor(level), lf, error) || !ValidateLevel(lf, error)) return false;

    menu_manager::CurrentMode = level < 20 ? 0 : 1;
    menu_manager::CurrentLevel = level;
    menu_manager::TryFree = false;
    // The career frontier is the highest level of the career unlocked so far (at least this one).
    const int first = level < 20 ? 0 : 20;
    int frontier = level;
    for (int i = first; i < first + 20; ++i)
        if (eng::Prefs::GetInt(SaveKeys::Level(i)) == 1 && !eng::Prefs::HasKey(SaveKeys::TryForFreeUnlockedLevel(i)))
            frontier = std::max(frontier, i);
    (level < 20 ? menu_manager::currentLevelMode1 : menu_manager::currentlevelMode2) = frontier;
    menu_manager::isAlreadyUnlocked = eng::Prefs::GetInt(SaveKeys::Level(level + 1)) == 1;
    eng::Prefs::SetInt(SaveKeys::Level(level), 1);
    if (car >= 0) eng::Prefs::SetInt(SaveKeys::CurrentVehicle, car);
    GamePlayOptions::autopilot = autopilot;
    return true;
}

}  // namespace game
