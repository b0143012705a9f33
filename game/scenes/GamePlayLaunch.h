#pragma once
// Sets the cross-scene values for playing one stunt level as the menu would (mode, level, the
// career frontier, whether the next level was already open, the chosen car), and whether the
// autopilot drives. false with one message for an index without a good level file.
#include <string>

namespace game {

bool PrepareGamePlay(int level, int car, bool autopilot, std::string& error);

// What every level launcher shares. The level file exists, loads and names only known pieces
// (with `withRace`, its race block holds the race too), and `car` (-1 for the stored car) is a
// roster index; false with one message otherwise.
bool CheckLaunch(int level, int car, bool withRace, std::string& error);
// The cross-scene values the menu leaves for playing `level` in `mode`: the group's frontier
// (`frontier`, over the group's levels first..last) is the highest one unlocked by progress, at
// least this one; the level is unlocked and the car (when given) stored.
void SetMenuStateFor(int level, int mode, int first, int last, int& frontier, int car);

}  // namespace game
