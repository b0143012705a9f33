/*
 * Reads route numbers out of object names, for direct children only. NumberFromName writes its
 * output only on success, so a name it rejects leaves that waypoint as it was.
 */
#include "game/race/AssignWayPointindex.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/race/RaceWaypoint.h"

namespace game {

bool AssignWayPointindex::NumberFromName(const std::string& objectName, int& number) {
    std::string rest = objectName;
    const std::string word = "Waypoint ";
    // Searches again after each removal, so "Waypoint Waypoint 7" also leaves "7".
    for (size_t p; (p = rest.find(word)) != std::string::npos;) rest.erase(p, word.size());
    int value = 0;
    const char* end = rest.data() + rest.size();
    auto [ptr, ec] = std::from_chars(rest.data(), end, value);
    // The whole remainder must be a number that fits an int: "Waypoint 12" gives 12, while
    // "Waypoint 12b" and "Waypoint 12 (1)" are rejected.
    if (rest.empty() || ec != std::errc() || ptr != end) return false;
    number = value;
    return true;
}

void AssignWayPointindex::AsssignWaypoints() {
    for (eng::Transform* child : transform().Children()) {
        auto* wp = child->gameObject().GetComponent<RaceWaypoint>();
        if (!wp) continue;
        int n = 0;
        if (NumberFromName(child->gameObject().Name(), n)) wp->currentWaypointIndex = n;
        else
            eng::Log::Warning("AssignWayPointindex: \"", child->gameObject().Name(), "\" under ", gameObject().Name(),
                              ": expected \"Waypoint \" and a number; its number stays ", wp->currentWaypointIndex);
    }
}

}  // namespace game
