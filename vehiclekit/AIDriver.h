#pragma once
// The computer driver: follows a waypoint container, aiming a little ahead along the route,
// holds each waypoint's target speed and brakes early for the turns ahead (the speed a corner
// allows follows from its radius), steers around obstacles its rays see while `useRays` is on,
// and backs out when it is stuck. It drives only while `canDrive` is set and its car's engine runs;
// otherwise it holds the car on the brakes.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "vehiclekit/DriveInputs.h"

namespace vk {

class CarController;
class WaypointContainer;

class AIDriver : public eng::Component {
public:
    eng::Ref<WaypointContainer> waypointContainer;
    bool canDrive = false;      // the switch that lets it drive
    bool useRays = true;        // obstacle rays
    float lookAhead = 7;        // metres ahead along the route at a standstill
    float lookAheadPerSpeed = 0.45f;  // extra metres per m/s of speed
    float reachRadius = 6;      // a waypoint this close counts as passed
    float grip = 0.8f;          // the side grip the driver expects (times g) when sizing corners
    float brakingDecel = 6;     // m/s² the driver plans its braking with
    float speedFactor = 1;      // scales every target speed (driver skill)
    float rayLength = 16;
    float frontOffset = 2.3f;   // metres from the car's origin to its front bumper
    int currentWaypoint = -1;   // the waypoint being approached; -1 until the route is picked up
    int laps = 0;               // times waypoint 0 has been passed after setting off

    // Whether a feeler touched an obstacle in the last frame.
    bool ObstacleAhead() const { return obstacleAhead_; }

    // Points the driver at the route from where the car stands.
    void ResetRoute();
    void SetRoute(WaypointContainer* route);
    CarController* Car() const;

    // The inputs for a car at `position` facing `forward` at `speedKmh`, aiming at `aimPoint` with
    // `targetSpeedKmh` to hold. Plain steering and pedal logic. `steerLock` is the wheel angle
    // (degrees) that full steering gives the car now, its `SteerLock()`: the driver turns the
    // wheels a little past the aim's bearing, as far as that lock allows, so it steers with the
    // same lock as a player at every speed.
    static DriveInputs Steer(const eng::Vec3& position, const eng::Vec3& forward, float speedKmh,
                             const eng::Vec3& aimPoint, float targetSpeedKmh, float steerLock);
    // The fastest speed (km/h) for a turn of `turnDeg` between legs of the given lengths (m).
    static float CornerSpeed(float turnDeg, float legIn, float legOut, float grip);

    void OnCreate() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<AIDriver>& c);

private:
    void Advance(const eng::Vec3& position);
    eng::Vec3 AimPoint(const eng::Vec3& position, float distanceAhead) const;
    float TargetSpeed(const eng::Vec3& position, float speedKmh) const;
    void AvoidObstacles(CarController& car, DriveInputs& in);

    bool obstacleAhead_ = false;
    float stuckTimer_ = 0;
    float reverseTimer_ = 0;
};

}  // namespace vk
