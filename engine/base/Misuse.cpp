/*
 * Sets the caller's flag before logging, so later calls with it return silently.
 */
#include "engine/base/Misuse.h"

namespace eng {

void Misuse::Once(bool& said, const char* file, int line, const std::string& what) {
    if (said) return;
    said = true;
    Log::Warning("misuse: ", what, " (", file, ":", line, "; said once for this place)");
}

}  // namespace eng
