#pragma once
// One racer's report to the ranking: its key (the car's object name), the number of the last
// waypoint it passed, and its root object.
#include <string>

#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

struct MultiplayerEntity {
    std::string name;
    int activeWaypointIndex = 0;
    eng::Ref<eng::GameObject> playerObject;

    // For logging: "12__AICar0".
    std::string ToString() const { return std::to_string(activeWaypointIndex) + "__" + name; }
};

}  // namespace game
