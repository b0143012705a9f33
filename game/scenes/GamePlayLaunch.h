#pragma once
// Sets the cross-scene values for playing one stunt level as the menu would (mode, level, the
// career frontier, whether the next level was already open, the chosen car), and whether the
// autopilot drives. false with one message for an index without a good level file.
#include <string>

namespace game {

bool PrepareGamePlay(int level, int car, bool autopilot, std::string& error);

}  // namespace game
