#pragma once
// The platform services the options configure: the data folder and the store in it, device
// memory, reachability and the platform. Started before the first scene, stopped at exit.
#include <string>

#include "app/Options.h"

namespace app {

// false with one message in `error` when an option's value cannot be used (a --data-dir that
// cannot be made a folder).
bool StartServices(const Options& options, std::string& error);
// Closes the store (its journal folded into the file).
void StopServices();

}  // namespace app
