#pragma once
// The main menu's current panel, the one its back button refers to.

namespace game {

enum class CurrentStatus { Quit = 0, MainMenu = 1, ModeSelection = 2, LevelSelection = 3, Settings = 4, RateuS = 5,
                           Loading = 6, More = 7 };

}  // namespace game
