#include "tools/NoisyDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/systems/input/Input.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"

using eng::DriveControl;
using eng::Vec3;
namespace math = eng::math;

namespace {

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

// Where along a-b (0 at a, 1 at b) the point nearest to p lies, on the ground plane.
float Along(const Vec3& a, const Vec3& b, const Vec3& p) {
    const Vec3 ab = Flat(b - a);
    const float len2 = glm::dot(ab, ab);
    return len2 < 1e-6f ? 1.0f : glm::dot(Flat(p - a), ab) / len2;
}

}  // namespace

NoisyDriver::NoisyDriver(unsigned seed) : rng_(seed) {
    tap_.next = Uniform(0.3, 1.5);
    lift_.next = Uniform(2, 8);
    nitro_.next = Uniform(3, 12);
    brake_.next = Uniform(6, 20);
}

void NoisyDriver::SetRoute(const vk::WaypointContainer* route) {
    route_ = route;
    waypoint_ = -1;
}

void NoisyDriver::Follow(const Vec3& p) {
    const int n = route_->Count();
    if (waypoint_ < 0 || waypoint_ >= n) {
        // The nearest waypoint, or the one after it when the car is already past it.
        waypoint_ = route_->Nearest(p);
        const int next = route_->Next(waypoint_);
        if (next != waypoint_ && Along(route_->PositionOf(waypoint_), route_->PositionOf(next), p) > 0) waypoint_ = next;
    }
    for (int guard = 0; guard < n; ++guard) {
        const int prev = route_->Previous(waypoint_);
        const bool reached = glm::length(Flat(route_->PositionOf(waypoint_) - p)) < 5;
        const bool past = prev != waypoint_ && Along(route_->PositionOf(prev), route_->PositionOf(waypoint_), p) > 1;
        const int next = route_->Next(waypoint_);
        if (!(reached || past) || next == waypoint_) break;
        waypoint_ = next;
    }
}

Vec3 NoisyDriver::AimPoint(const Vec3& p, float ahead) const {
    // From the car's place on the leg it drives, `ahead` metres on along the route.
    const int prev = route_->Previous(waypoint_);
    Vec3 from = route_->PositionOf(prev);
    Vec3 to = route_->PositionOf(waypoint_);
    const float f = std::clamp(Along(from, to, p), 0.0f, 1.0f);
    Vec3 at = from + (to - from) * f;
    int i = waypoint_;
    for (int guard = 0; guard < route_->Count(); ++guard) {
        const float leg = glm::length(Flat(route_->PositionOf(i) - at));
        if (leg >= ahead) return at + (route_->PositionOf(i) - at) * (ahead / leg);
        ahead -= leg;
        at = route_->PositionOf(i);
        const int next = route_->Next(i);
        if (next == i) break;
        i = next;
    }
    return at;
}

void NoisyDriver::Drive(double t, const vk::CarController& car) {
    const Vec3 p = car.transform().Position();
    const float speed = car.Speed();  // km/h
    // How far the nose points off the road ahead (degrees, + to the right).
    float off = 0;
    if (route_ && route_->Count() > 1) {
        Follow(p);
        const Vec3 aim = AimPoint(p, 6 + 0.5f * speed / 3.6f);
        const Vec3 to = Flat(aim - p), fwd = Flat(car.transform().Forward());
        if (glm::length(to) > 0.1f && glm::length(fwd) > 0.1f) off = math::SignedAngle(fwd, to, math::kUp);
    }
    const float need = std::clamp(std::fabs(off) / 25.0f, 0.0f, 1.0f);

    // Steering: a tap, then a pause before the next look at the road.
    if (!tap_.On(t) && t >= tap_.next) {
        double length = 0;
        if (std::fabs(off) > 2.5f) {
            const bool slip = Uniform(0, 1) < 0.08;  // now and then the wrong way
            tapKey_ = (off > 0) != slip ? DriveControl::Right : DriveControl::Left;
            length = (0.1 + 0.5 * need) * Uniform(0.75, 1.25);
        } else if (Uniform(0, 1) < 0.15) {
            tapKey_ = Uniform(0, 1) < 0.5 ? DriveControl::Left : DriveControl::Right;  // a restless hand
            length = 0.1;
        }
        length = std::clamp(length, 0.1, 0.6);
        tap_.until = t + length;
        // Further off the road, the next look comes sooner.
        tap_.next = tap_.until + std::max(0.3, Uniform(0.3, 3.0) * (1 - 0.8 * need));
    }
    // The gas held, lifted now and then; nitro in bursts; the brake touched now and then.
    if (!lift_.On(t) && t >= lift_.next) {
        lift_.until = t + Uniform(0.15, 0.6);
        lift_.next = lift_.until + Uniform(2, 8);
    }
    if (!nitro_.On(t) && t >= nitro_.next) {
        nitro_.until = t + Uniform(0.5, 2.0);
        nitro_.next = nitro_.until + Uniform(4, 14);
    }
    if (!brake_.On(t) && t >= brake_.next) {
        brake_.until = t + Uniform(0.2, 0.7);
        brake_.next = brake_.until + Uniform(6, 20);
    }
    const bool braking = brake_.On(t);
    eng::Input::SetDrive(DriveControl::Gas, !lift_.On(t) && !braking);
    eng::Input::SetDrive(DriveControl::Brake, braking);
    eng::Input::SetDrive(DriveControl::Nitro, nitro_.On(t) && !braking);
    eng::Input::SetDrive(DriveControl::Left, tap_.On(t) && tapKey_ == DriveControl::Left);
    eng::Input::SetDrive(DriveControl::Right, tap_.On(t) && tapKey_ == DriveControl::Right);
}

void NoisyDriver::Release() { eng::Input::ReleaseAll(); }
