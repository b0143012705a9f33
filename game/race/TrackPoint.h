#pragma once
// On every racing car: the number of the last waypoint the car drove through, reported to the
// ranking each time it changes.
#include "engine/scene/Component.h"

namespace game {

class TrackPoint : public eng::Component {
public:
    int activeWaypointIndex = 0;

    // A waypoint was passed: it becomes the car's number, even one lower than before (driving
    // back), and the ranking hears of it.
    void IsHitWithWaypoint(int currentWayPointIndex);

    static void Describe(eng::ClassInfo<TrackPoint>& c);
};

}  // namespace game
