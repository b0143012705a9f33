#include "vehiclekit/AIDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/SpeedUnits.h"
#include "vehiclekit/WaypointContainer.h"

namespace vk {

using eng::Vec3;
namespace math = eng::math;

namespace {
// Full steering for an aim this far off the nose, as a multiple of the car's lock: the wheels turn
// to four fifths of the aim's bearing, which closes on the line without weaving and without
// spinning a car that lands braking hard.
constexpr float kBearingPerLock = 1.25f;
// ...but never full steering for less than this bearing (degrees), so a car at speed, whose lock
// is only a few degrees, does not flick its wheels from lock to lock on a small error.
constexpr float kMinFullSteerBearing = 5.0f;

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}
// Nearest point on segment a-b to p, as a fraction along it.
float SegmentFraction(const Vec3& a, const Vec3& b, const Vec3& p) {
    Vec3 ab = Flat(b - a);
    float len2 = glm::dot(ab, ab);
    if (len2 < 1e-6f) return 1;
    return glm::dot(Flat(p - a), ab) / len2;
}
}  // namespace

CarController* AIDriver::Car() const { return GetComponent<CarController>(); }

void AIDriver::OnCreate() {
    if (auto* car = Car()) car->externalController = true;
}

void AIDriver::SetRoute(WaypointContainer* route) {
    waypointContainer = route;
    ResetRoute();
}

void AIDriver::ResetRoute() {
    auto* route = waypointContainer.Get();
    if (!route || route->Count() == 0) {
        currentWaypoint = -1;
        return;
    }
    const Vec3 p = transform().Position();
    int n = route->Nearest(p);
    // Aim at the nearest waypoint unless the car is already past it along the route.
    int prev = route->Previous(n);
    if (prev != n && SegmentFraction(route->PositionOf(prev), route->PositionOf(n), p) > 0.8f)
        n = route->Next(n);
    else if (glm::length(Flat(route->PositionOf(n) - p)) < reachRadius)
        n = route->Next(n);
    currentWaypoint = n;
}

DriveInputs AIDriver::Steer(const Vec3& position, const Vec3& forward, float speedKmh,
                            const Vec3& aimPoint, float targetSpeedKmh, float steerLock) {
    DriveInputs in;
    Vec3 to = Flat(aimPoint - position);
    Vec3 fwd = Flat(forward);
    if (glm::length(to) > 1e-3f && glm::length(fwd) > 1e-3f) {
        float angle = math::SignedAngle(fwd, to, math::kUp);
        in.steer = math::Clamp(angle / std::max(kMinFullSteerBearing, steerLock * kBearingPerLock), -1.0f, 1.0f);
    }
    float err = targetSpeedKmh - speedKmh;
    if (err > 0) {
        in.gas = math::Clamp(err / 8.0f, 0.25f, 1.0f);
    } else if (err < -4) {
        in.brake = math::Clamp(-err / 20.0f, 0.2f, 1.0f);
    }
    return in;
}

float AIDriver::CornerSpeed(float turnDeg, float legIn, float legOut, float grip) {
    if (turnDeg < 4) return 1e6f;
    // The arc through the corner spans about half of each leg.
    const float chord = std::max(1.0f, std::min(legIn, legOut));
    const float radius = chord / (2 * std::sin(std::min(turnDeg, 170.0f) * math::kDeg2Rad / 2));
    return ToKmh(std::sqrt(grip * 9.81f * radius));
}

void AIDriver::Advance(const Vec3& position) {
    auto* route = waypointContainer.Get();
    for (int guard = 0; guard < route->Count(); ++guard) {
        const int cur = currentWaypoint;
        const int prev = route->Previous(cur);
        const Vec3 target = route->PositionOf(cur);
        bool passed = glm::length(Flat(target - position)) < reachRadius;
        if (!passed && prev != cur)
            passed = SegmentFraction(route->PositionOf(prev), target, position) >= 1;
        if (!passed) return;
        if (cur == 0) ++laps;
        const int next = route->Next(cur);
        if (next == cur) return;  // end of an open route
        currentWaypoint = next;
    }
}

Vec3 AIDriver::AimPoint(const Vec3& position, float ahead) const {
    auto* route = waypointContainer.Get();
    int cur = currentWaypoint;
    int prev = route->Previous(cur);
    Vec3 a = route->PositionOf(prev), b = route->PositionOf(cur);
    // Start from the car's place on the current leg.
    float t = math::Clamp01(SegmentFraction(a, b, position));
    Vec3 from = a + (b - a) * t;
    for (int guard = 0; guard < route->Count() + 1; ++guard) {
        float leg = glm::length(Flat(b - from));
        if (ahead <= leg || route->Next(cur) == cur) {
            if (leg < 1e-4f) return b;
            return from + (b - from) * std::min(1.0f, ahead / leg);
        }
        ahead -= leg;
        from = b;
        cur = route->Next(cur);
        b = route->PositionOf(cur);
    }
    return b;
}

float AIDriver::TargetSpeed(const Vec3& position, float speedKmh) const {
    auto* route = waypointContainer.Get();
    float target = route->TargetSpeedOf(currentWaypoint) * speedFactor;
    // Look along the route for turns close enough to need braking now.
    float dist = glm::length(Flat(route->PositionOf(currentWaypoint) - position));
    const float v = ToMetresPerSecond(speedKmh);
    const float horizon = v * v / (2 * brakingDecel) + 30;
    int i = currentWaypoint;
    for (int n = 0; n < route->Count() && dist < horizon; ++n) {
        const int prev = route->Previous(i), next = route->Next(i);
        const float legIn = glm::length(Flat(route->PositionOf(i) - route->PositionOf(prev)));
        const float legOut = glm::length(Flat(route->PositionOf(next) - route->PositionOf(i)));
        const float corner =
            ToMetresPerSecond(CornerSpeed(route->TurnAngleAt(i), legIn, legOut, grip));
        // Speed now from which the driver can still slow to `corner` by the turn.
        const float allowed = ToKmh(std::sqrt(corner * corner + 2 * brakingDecel * dist));
        target = std::min(target, allowed);
        target = std::min(target, route->TargetSpeedOf(i) * speedFactor + dist * 1.5f);
        if (next == i) break;
        dist += legOut;
        i = next;
    }
    return target;
}

void AIDriver::OnUpdate() {
    auto* car = Car();
    if (!car) return;
    car->externalController = true;
    DriveInputs in;
    auto* route = waypointContainer.Get();
    const bool drives = canDrive && car->engineRunning && car->canControl && route && route->Count() > 0;
    if (!drives) {
        // Held on the handbrake: the brake pedal at a standstill would back the car up.
        in.handbrake = 1;
        car->inputs = in;
        return;
    }
    if (currentWaypoint < 0 || currentWaypoint >= route->Count()) ResetRoute();
    const Vec3 pos = transform().Position();
    Advance(pos);
    const float speed = car->Speed();
    const float ahead = lookAhead + ToMetresPerSecond(lookAheadPerSpeed * speed);
    const Vec3 aim = AimPoint(pos, ahead);
    in = Steer(pos, transform().Forward(), speed, aim, TargetSpeed(pos, speed), car->SteerLock());
    obstacleAhead_ = false;
    if (useRays) AvoidObstacles(*car, in);

    // Stuck against something: back out for a moment with the wheel turned the other way.
    const float dt = eng::Time::DeltaTime();
    if (reverseTimer_ > 0) {
        reverseTimer_ -= dt;
        in.gas = 0;
        in.brake = 1;
        in.steer = -in.steer;
    } else if (in.gas > 0.2f && speed < 3) {
        stuckTimer_ += dt;
        if (stuckTimer_ > 2.5f) {
            stuckTimer_ = 0;
            reverseTimer_ = 1.5f;
        }
    } else {
        stuckTimer_ = 0;
    }
    car->inputs = in;
}

void AIDriver::AvoidObstacles(CarController& car, DriveInputs& in) {
    // Three feelers from just ahead of the bumper, at bumper height: ahead and 25° to each side.
    // Slopes (a ramp, a hill) are road, not obstacles.
    const Vec3 fwd = math::Normalized(Flat(transform().Forward()));
    if (glm::length(fwd) < 0.5f) return;
    const Vec3 origin = transform().Position() + Vec3(0, 0.6f, 0) + fwd * (frontOffset + 0.3f);
    const float reach = rayLength * (0.7f + 0.6f * math::Clamp01(car.Speed() / 100));
    auto feel = [&](float yaw) {
        const Vec3 dir = math::AngleAxis(yaw, math::kUp) * fwd;
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(origin, dir, hit, reach)) return 1.0f;
        if (hit.normal.y > 0.5f) return 1.0f;
        if (hit.collider && &hit.collider->RootObject() == &car.gameObject()) return 1.0f;
        return hit.distance / reach;
    };
    const float ahead = feel(0), left = feel(-25), right = feel(25), nearLeft = feel(-10), nearRight = feel(10);
    const float centre = std::min({ahead, nearLeft, nearRight});
    const bool seen = centre < 1 || left < 1 || right < 1;
    if (!seen) return;
    // Away from the nearer side; something dead ahead turns the car firmly toward the freer side.
    float avoid = (1 - left) * 0.8f - (1 - right) * 0.8f;
    if (centre < 1) {
        const float side = (right + nearRight >= left + nearLeft) ? 1.0f : -1.0f;
        avoid += side * (0.6f + 0.4f * (1 - centre));
    }
    // The route still pulls a little, so the car comes back to its line once past.
    in.steer = math::Clamp(avoid + in.steer * 0.25f, -1.0f, 1.0f);
    if (centre < 0.35f && car.Speed() > 25) {
        in.gas = 0;
        in.brake = std::max(in.brake, 1 - centre);
    }
    obstacleAhead_ = true;
}

void AIDriver::Describe(eng::ClassInfo<AIDriver>& c) {
    c.Field("canDrive", &AIDriver::canDrive);
    c.Field("useRays", &AIDriver::useRays);
    c.Field("speedFactor", &AIDriver::speedFactor);
    c.Field("currentWaypoint", &AIDriver::currentWaypoint);
    c.Field("laps", &AIDriver::laps);
    c.Field("waypointContainer", &AIDriver::waypointContainer);
}

}  // namespace vk
