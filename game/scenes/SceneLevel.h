#pragma once
// The level a gameplay scene is built from: read, parsed and checked once as the scene starts
// (or as a launch option names it), then handed to every builder of the scene. It is the level
// file of the index played, or the editor's course file on a test drive, with the race block
// of a race level.
#include <optional>
#include <string>

#include "game/race/RaceFile.h"
#include "game/stunt/LevelFile.h"

namespace game {

struct SceneLevel {
    int index = -1;       // the level index played
    bool found = false;   // there is a file for it
    std::string error;    // a broken file: one message naming the file, the field and what was expected
    LevelFile level;      // the parsed and checked level, when Ok()
    std::optional<RaceFile> race;  // the race block, when asked for and Ok()

    bool Ok() const { return found && error.empty(); }
    const LevelFile* Level() const { return Ok() ? &level : nullptr; }

    // The shipped file of level `index`, checked against the course templates; with `withRace`
    // its race block too. One read of the file.
    static SceneLevel Read(int index, bool withRace);
    // An editor course file played as level `index`.
    static SceneLevel ReadCourse(const std::string& path, int index);
};

// The level the next gameplay scene plays (the test drive's course when there is one); a race
// level's race block with `withRace`.
SceneLevel SceneLevelToPlay(bool withRace);

// A broken level file: one message, a toast, and back to the mode's level list (as Home goes)
// rather than a level without a course. True when it did so.
bool LeaveBrokenLevel(const SceneLevel& sl);

}  // namespace game
