/*
 * Turns a course file into launch settings in CurrentRun(), which outlive the call. Checks come
 * first and settings are written only once they pass, so a refused course leaves the previous
 * launch settings in place. The saved-course path adds its name, then requests the scene load
 * last.
 */
#include "game/scenes/CourseLaunch.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"

namespace game {

bool PrepareCourse(const std::string& path, int car, bool autopilot, std::string& error) {
    LevelFile lf;
    if (!CourseStore::ReadLevel(path, lf, error)) return false;
    if (!careers::IsStuntLevel(lf.index)) {
        error = path + ": index: expected a stunt level index from 0 to " + std::to_string(careers::kStuntLevelCount - 1);
        return false;
    }
    // Only the upper bound is tested, so -1 passes through to SetMenuStateFor; with seven cars, 6
    // is accepted and 7 refused.
    if (car >= CarCount()) {
        error = "--car " + std::to_string(car) + ": expected a car index from 0 to " + std::to_string(CarCount() - 1);
        return false;
    }
    const int mode = careers::ModeOf(lf.index);
    // Each mode keeps its own current level, hence the choice by mode.
    SetMenuStateFor(lf.index, mode, careers::FirstLevelOf(mode), careers::LastLevelOf(mode),
                    mode == 0 ? CurrentRun().menu.currentLevelMode1 : CurrentRun().menu.currentlevelMode2, car);
    CurrentRun().launch.gamePlay.autopilot = autopilot;
    CurrentRun().launch.gamePlay.courseFile = path;
    return true;
}

bool PlaySavedCourse(const std::string& name, std::string& error) {
    if (!CourseStore::ValidName(name, error)) return false;
    // Handing back the current autopilot value leaves that setting unchanged.
    if (!PrepareCourse(CourseStore::PathFor(name), -1, CurrentRun().launch.gamePlay.autopilot, error)) return false;
    CurrentRun().launch.gamePlay.testDrive = false;
    CurrentRun().launch.gamePlay.courseName = name;
    eng::SceneManager::LoadSceneAsync("GamePlay");
    return true;
}

}  // namespace game
