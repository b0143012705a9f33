#pragma once
// The player's own courses: one file each, NAME.json in the data folder's levels/ folder, in the
// format of the shipped levels. Every file is checked by the same reader as the shipped levels,
// both before it is written and when it is read back. A save replaces the file atomically (a
// temporary file made exclusively, then renamed; links are replaced, never followed). A file that
// is there but does not read is damaged: it is reported and kept, never overwritten unless the
// player says so.
//
// A save that changes the course on disk also removes the results kept for it (best time, stars
// and ghost), so My levels never shows, or races, a run set on another layout.
#include <string>
#include <vector>

#include "game/scenes/editor/EditorCourse.h"

namespace game {

class CourseStore {
public:
    static constexpr size_t kMaxNameLength = 40;

    // The folder of the player's courses (DATA/levels).
    static std::string Folder();
    // A course name: 1-40 letters, digits, spaces, '-' or '_', not starting with a space. false
    // with a message naming what is wrong.
    static bool ValidName(const std::string& name, std::string& error);
    static std::string PathFor(const std::string& name);

    // What a save did besides writing (or not writing) the file.
    struct SaveReport {
        bool damaged = false;         // a damaged file stopped the save
        bool resultsCleared = false;  // the layout changed, so the course's results were removed
        bool resultsStuck = false;    // ... but not all of them could be (the file is saved)
    };

    // Writes the course under `name`. false with one message: a bad name, a course the level
    // reader would refuse, a damaged file in the way (kept unless `replaceDamaged`), or the write
    // failing (the old file and the course's results are then untouched). When the written
    // layout differs from the one on disk (SameLayout), or replaces a damaged file, the best
    // time and stars go in one store transaction and then the ghost file, both only after the
    // new file is in place. A name with no file keeps whatever results it has.
    static bool Save(const std::string& name, const EditorCourse& course, std::string& error, bool replaceDamaged = false,
                     SaveReport* report = nullptr);
    // Whether two levels drive the same: the same objects (pieces and props, with their poses
    // and fields), route, start and water. The title, look, difficulty and signature name are
    // left out: renaming or restyling a course keeps its results.
    static bool SameLayout(const LevelFile& a, const LevelFile& b);
    // Reads a course file anywhere (the level checker takes any path) as a level; false with one
    // message. Links are refused inside the data folder.
    static bool ReadLevel(const std::string& path, LevelFile& out, std::string& error);
    // Reads a course file anywhere (the level checker) into an editor course; false with one
    // message. Links are refused inside the data folder.
    static bool LoadFile(const std::string& path, EditorCourse& course, std::string& error);
    // Reads the player's course `name` into the editor; false with one message.
    static bool Load(const std::string& name, EditorCourse& course, std::string& error);
    // Removes the course file `name` (the file itself: a link there is removed, never followed);
    // false with one message when there is none or it cannot be removed.
    static bool Remove(const std::string& name, std::string& error);
    // The names of the courses in the folder, sorted.
    static std::vector<std::string> List();
};

}  // namespace game
