#pragma once
// A route for computer drivers: the Waypoint children of this object, in sibling order. A closed
// route leads from the last waypoint back to the first.
#include <vector>

#include "engine/base/Math.h"
#include "vehiclekit/Waypoint.h"

namespace vk {

class WaypointContainer : public eng::Component {
public:
    bool closed = true;

    void OnCreate() override { Refresh(); }
    // Re-reads the Waypoint children (after a builder has added some).
    void Refresh();
    int Count() const { return int(points_.size()); }
    Waypoint* At(int index) const;
    eng::Vec3 PositionOf(int index) const;
    float TargetSpeedOf(int index) const;
    // The index after `index`: wraps on a closed route, stays at the end on an open one.
    int Next(int index) const;
    int Previous(int index) const;
    // Adds a waypoint child at a world position; for scene builders.
    Waypoint* AddWaypoint(const eng::Vec3& position, float targetSpeed);
    // The waypoint nearest to a position.
    int Nearest(const eng::Vec3& position) const;
    // Turn angle (degrees, 0 straight .. 180 hairpin) taken at waypoint `index`.
    float TurnAngleAt(int index) const;

    static void Describe(eng::ClassInfo<WaypointContainer>& c);

private:
    std::vector<eng::Ref<Waypoint>> points_;
};

}  // namespace vk
