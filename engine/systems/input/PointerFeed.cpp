/*
 * Holds the one shared pointer to the current feed, without ownership.
 */
#include "engine/systems/input/PointerFeed.h"

namespace eng {

namespace {
PointerFeed* g_feed = nullptr;
}

void PointerFeed::SetCurrent(PointerFeed* feed) { g_feed = feed; }
PointerFeed* PointerFeed::Current() { return g_feed; }

}  // namespace eng
