#pragma once
// The player's own courses: one file each, NAME.json in the data folder's levels/ folder, in the
// format of the shipped levels. Every file is checked by the same reader as the shipped levels,
// both before it is written and when it is read back. A save replaces the file atomically (a
// temporary file made exclusively, then renamed; links are replaced, never followed). A file that
// is there but does not read is damaged: it is reported and kept, never overwritten unless the
// player says so.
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

    // Writes the course under `name`. false with one message: a bad name, a course the level
    // reader would refuse, a damaged file in the way (kept unless `replaceDamaged`), or the write
    // failing (the old file is then untouched).
    // `damaged` (when given) is set when it was a damaged file that stopped the save.
    static bool Save(const std::string& name, const EditorCourse& course, std::string& error, bool replaceDamaged = false,
                     bool* damaged = nullptr);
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
