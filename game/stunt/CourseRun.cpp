/*
 * Reads the run's launch data to tell where a level was started from. The test drive is checked
 * first, so it wins over a course name.
 */
#include "game/stunt/CourseRun.h"

#include "engine/scene/SceneManager.h"
#include "game/state/RunState.h"

namespace game {

bool LeaveCourseRun() {
    if (CurrentRun().launch.gamePlay.testDrive) {
        eng::SceneManager::LoadSceneAsync("Editor");
        return true;
    }
    if (CurrentRun().launch.gamePlay.courseName.empty()) return false;
    eng::SceneManager::LoadSceneAsync("MainMenu");
    return true;
}

bool CareerRun() { return !CurrentRun().launch.gamePlay.testDrive && CurrentRun().launch.gamePlay.courseName.empty(); }

}  // namespace game
