#pragma once
// Authoring aid on a race route's object: numbers every waypoint child from its name
// ("Waypoint 12" is number 12).
#include <string>

#include "engine/scene/Component.h"

namespace game {

class AssignWayPointindex : public eng::Component {
public:
    // Gives each child's RaceWaypoint the number in its name. A child whose name holds no number
    // keeps its number and is reported in the log; the rest are still numbered.
    void AsssignWaypoints();
    // The number in a waypoint's name once every "Waypoint " is taken out; false without one.
    static bool NumberFromName(const std::string& objectName, int& number);

    static void Describe(eng::ClassInfo<AssignWayPointindex>& c) {
        c.Method("AsssignWaypoints", &AssignWayPointindex::AsssignWaypoints);
    }
};

}  // namespace game
