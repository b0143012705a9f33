/*
 * Turns the level to play into one SceneLevel and sends the player back to the menu when that
 * fails. Both readers report a failure through `error` instead of a return code, and
 * LeaveBrokenLevel tests it before the scene is built.
 */
#include "game/scenes/SceneLevel.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/platform/Translator.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/Careers.h"
#include "game/state/DataReader.h"
#include "game/state/RunState.h"

namespace game {

SceneLevel SceneLevel::Read(int index, bool withRace) {
    SceneLevel sl;
    sl.index = index;
    sl.found = LevelFile::Exists(index);
    // A missing file is no error: `error` stays empty, so LeaveBrokenLevel returns false and
    // callers see it only by Level() being null.
    if (!sl.found) return sl;
    const std::string path = LevelFile::PathFor(index);
    std::string text;
    if (!DataReader::ReadFile(path, LevelFile::kMaxFileBytes, text, sl.error) ||
        !LevelFile::ParseFile(text, path, sl.level, sl.error) || !ValidateLevel(sl.level, sl.error))
        return sl;
    if (withRace) {
        // The race block lies in the same file: parsed from the text already read.
        RaceFile rf;
        // A bad race block sets `error` and so makes the whole level fail Ok(), even though the
        // level itself parsed.
        if (RaceFile::Parse(text, path, index, rf, sl.error)) sl.race = std::move(rf);
    }
    return sl;
}

SceneLevel SceneLevel::ReadCourse(const std::string& path, int index) {
    SceneLevel sl;
    sl.index = index;
    sl.found = true;
    // Read, parsed and checked.
    if (!CourseStore::ReadLevel(path, sl.level, sl.error) && sl.error.empty()) sl.error = path + ": cannot be read";
    return sl;
}

SceneLevel SceneLevelToPlay(bool withRace) {
    const int index = LevelToPlay();
    const std::string& course = CurrentRun().launch.gamePlay.courseFile;
    return course.empty() ? SceneLevel::Read(index, withRace) : SceneLevel::ReadCourse(course, index);
}

bool LeaveBrokenLevel(const SceneLevel& sl) {
    if (sl.error.empty()) return false;
    eng::Log::Error(sl.error);
    eng::Platform::ShowToast(careers::IsRaceLevel(sl.index) ? eng::TrMark("This race could not be loaded")
                                                            : eng::TrMark("This level could not be loaded"));
    CurrentRun().level.isMovingBack = true;
    eng::SceneManager::LoadScene("MainMenu");
    return true;
}

}  // namespace game
