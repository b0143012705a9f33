#pragma once
// The recipes of the game's synthesised clips (no recorded assets ship with the game).
#include <string>
#include <vector>

#include "engine/systems/audio/AudioClip.h"

namespace eng::audiosynth {

std::vector<std::string> ClipNames();
// false for a name that has no recipe.
bool Make(const std::string& name, AudioClip& out);
// Changes whenever the synthesiser is built anew: what cached clips are checked against.
const char* BuildStamp();

}  // namespace eng::audiosynth
