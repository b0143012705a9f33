#pragma once
// Starting the "GamePlay" scene on a player's own course file instead of a shipped level.
#include <string>

namespace game {

// Reads and checks the course at `path` (as the level scene will), then sets the run up as a
// level launch does: the course's level index, car `car` (-1: the stored one), the autopilot when
// asked. false with one message when the file or the car is wrong.
bool PrepareCourse(const std::string& path, int car, bool autopilot, std::string& error);
// Plays the player's saved course `name` in "GamePlay" with the stored car, its results kept
// for the course (CurrentRun().launch.gamePlay.courseName). false with one message when it cannot be read.
bool PlaySavedCourse(const std::string& name, std::string& error);

}  // namespace game
