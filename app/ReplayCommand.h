#pragma once
// --replay FILE without a window: reads the kept run and prints its level and finish time.
#include <string>

namespace app {

// 0 after printing "Level : N, finish SS.SS s (K checkpoints)"; 2 with one message on stderr
// when the file is not a kept run.
int PrintReplay(const std::string& path);

}  // namespace app
