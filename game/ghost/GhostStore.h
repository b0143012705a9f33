#pragma once
// Where kept runs live: one file per level under the data folder's ghosts/ folder. Reading a
// damaged, foreign or older file logs one line and answers "no kept run"; writing is atomic (a
// temporary file beside the target, created exclusively, flushed, renamed over it), so a crash
// leaves the old run or the new one, never half of either.
#include <optional>
#include <string>

#include "game/ghost/GhostFile.h"

namespace game {

class GhostStore {
public:
    // "ghosts/level_<N>.ghost" under the data folder.
    static std::string PathFor(int level);
    // A player's course: "ghosts/course_<id>.ghost", the id built from the name alone
    // (SaveKeys::CourseId), so no name leads anywhere else.
    static std::string PathForCourse(const std::string& name);
    // The kept run of a level, or nothing (no file, or a file that is not a whole run: logged).
    static std::optional<GhostRun> Load(int level);
    // The kept run at `path` (one of the two above) of a run on level index `level`.
    static std::optional<GhostRun> LoadAt(const std::string& path, int level);
    // Reads any file (for the replay viewer); nothing with a reason in `error`.
    static std::optional<GhostRun> LoadFile(const std::string& path, std::string& error);
    // Keeps `run` when it is finished and beats the kept one (or there is none); true when it
    // was written. A run that ties the kept one leaves it.
    static bool KeepIfBetter(const GhostRun& run);
    static bool KeepIfBetterAt(const std::string& path, const GhostRun& run);
    // Writes `run` as the level's kept run, whatever is there; false (logged) when it cannot.
    static bool Write(const GhostRun& run);
    static bool WriteAt(const std::string& path, const GhostRun& run);
    // Removes a course's kept run (the file itself, never what a link there points to); true
    // when none is left.
    static bool ForgetCourse(const std::string& name);
};

}  // namespace game
