#pragma once
// Runs of a level that are not the careers': a test drive of the course on the editor's desk, and
// a run of one of the player's saved courses. They keep nothing for the careers, and leaving the
// level goes back where they came from instead of to the next level.

namespace game {

// A test drive goes back to the editor, a run of a saved course back to the "My levels" page:
// true when it was one of those (the scene load is under way), false for a career level.
bool LeaveCourseRun();
// Whether this run counts for the careers (neither a test drive nor a player's course).
bool CareerRun();

}  // namespace game
