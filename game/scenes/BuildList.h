#pragma once
// The game's scenes in build order, and the extra scenes reachable by name (--scene NAME).
#include "engine/scene/SceneManager.h"

namespace game {

// 0 splash, 1 loading, then "MainMenu", "GamePlay", "GamePlay_Multiplayer",
// "GamePlay_FreeDrive", "garage", and the tool scenes "Demo" and "TestTrack".
void InstallBuildList(eng::SceneLoader& loader);

}  // namespace game
