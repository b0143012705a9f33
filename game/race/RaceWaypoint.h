#pragma once
// A waypoint of a race route: the computer drivers steer along it (it is the vehicle package's
// waypoint, with the speed they aim for), and every racing car that drives through its trigger
// volume reports the waypoint's number to the ranking.
#include "engine/scene/Component.h"
#include "vehiclekit/Waypoint.h"

namespace game {

class RaceWaypoint : public vk::Waypoint {
public:
    int currentWaypointIndex = 0;

    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<RaceWaypoint>& c);
};

}  // namespace game
