#pragma once
// The status of the level being played.

namespace game {

enum class CurrentGameStatus { GamePlay = 0, Pause = 1, Fail = 2, Complete = 3, Revive = 4, Halt = 5 };

}  // namespace game
