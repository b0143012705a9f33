#pragma once
// Installs the game's build list and loads the first scene: --scene NAME, else the splash.
#include "app/Options.h"

namespace eng {
class Engine;
}

namespace app {

// false (with one message on stderr naming the scene and the known ones) for an unknown name.
bool StartScene(eng::Engine& engine, const Options& options);

}  // namespace app
