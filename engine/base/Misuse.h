#pragma once
// Misuse: a caller's mistake that the engine can survive (asking for scenes, sequences or time
// with no engine running, ...) says so instead of returning silently. ENG_MISUSE(cond, parts...)
// is true when `cond` holds; the first time at each place it does, it logs one warning naming
// the place and what was asked, so a log full of frames shows it once and a test can read it.
//
//   if (ENG_MISUSE(!SceneContext::HasCurrent(), "GameObject::Find(\"", path, "\") with no engine"))
//       return nullptr;
#include <string>

#include "engine/base/Log.h"

namespace eng {

class Misuse {
public:
    // Logs `what` at `file`:`line` unless `said` is already set; sets it.
    static void Once(bool& said, const char* file, int line, const std::string& what);
};

}  // namespace eng

#define ENG_MISUSE(cond, ...)                                                                     \
    ((cond) ? (::eng::Misuse::Once([]() -> bool& { static bool said = false; return said; }(),   \
                                   __FILE__, __LINE__, ::eng::Log::Str(__VA_ARGS__)),             \
               true)                                                                              \
            : false)
