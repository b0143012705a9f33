// Starting straight in a stunt level, as the menu would after a level button and the garage.
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/SceneLevel.h"
#include "game/stunt/LevelFile.h"

namespace game {

bool CheckLaunch(int level, int car, bool withRace, std::string& error) {
    if (!LevelFile::Exists(level)) {
        error = "--level " + std::to_string(level) + ": no level file " + LevelFile::PathFor(level);
        return false;
    }
    if (car >= CarCount()) {
        error = "--car " + std::to_string(car) + ": expected a car index from 0 to " + std::to_string(CarCount() - 1);
        return false;
    }
    const SceneLevel sl = SceneLevel::Read(level, withRace);
    error = sl.error;
    return sl.Ok();
}

void SetMenuStateFor(int level, int mode, int first, int last, int& frontier, int car) {
    CurrentRun().menu.CurrentMode = mode;
    CurrentRun().menu.CurrentLevel = level;
    CurrentRun().menu.TryFree = false;
    frontier = level;
    for (int i = first; i <= last; ++i)
        if (eng::Prefs::GetInt(SaveKeys::Level(i)) == 1 && !eng::Prefs::HasKey(SaveKeys::TryForFreeUnlockedLevel(i)))
            frontier = std::max(frontier, i);
    CurrentRun().menu.isAlreadyUnlocked = eng::Prefs::GetInt(SaveKeys::Level(level + 1)) == 1;
    // The level is played without being opened in the store, and the car driven without being
    // chosen there: the launch acts on this run only.
    CurrentRun().launch.car = car;
}

bool PrepareGamePlay(int level, int car, bool autopilot, std::string& error) {
    if (!careers::IsStuntLevel(level)) {
        error = "--level " + std::to_string(level) + ": expected a stunt level index from 0 to " +
                std::to_string(careers::kStuntLevelCount - 1);
        return false;
    }
    if (!CheckLaunch(level, car, false, error)) return false;
    const int mode = careers::ModeOf(level);
    SetMenuStateFor(level, mode, careers::FirstLevelOf(mode), careers::LastLevelOf(mode),
                    mode == 0 ? CurrentRun().menu.currentLevelMode1 : CurrentRun().menu.currentlevelMode2, car);
    CurrentRun().launch.gamePlay.autopilot = autopilot;
    return true;
}

}  // namespace game
