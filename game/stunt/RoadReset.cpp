#include "game/stunt/RoadReset.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/MountainBoundry.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

using eng::Vec3;

namespace {

constexpr float kStep = 1.5f;        // metres between the spots tried going back along the line
constexpr float kLook = 4.0f;        // the road is looked for from this high over the line...
constexpr float kReach = 9.0f;       // ...this far down
constexpr float kFlat = 0.85f;       // a surface this level (normal's y) can be stood on
constexpr float kAboveRoad = 0.6f;   // the car is let down onto its wheels from this high
constexpr float kLevel = 0.97f;      // the spot itself is level road (not a ramp's slope)
constexpr float kRunUp = 45.0f;      // metres of road ahead of the spot, for the speed a jump needs

// The road under a spot of the line: a level, solid surface that is neither a mountain side
// nor part of the car.
bool RoadUnder(const Vec3& p, const eng::GameObject* ignore, Vec3& ground, Vec3* normal = nullptr) {
    eng::RaycastHit hit;
    Vec3 from = p + Vec3(0, kLook, 0);
    float reach = kReach;
    for (;;) {
        if (!eng::Physics::Raycast(from, {0, -1, 0}, hit, reach) || !hit.collider) return false;
        // The car itself may lie over the spot: look on below it.
        if (!ignore || &hit.collider->RootObject() != ignore) break;
        reach -= hit.distance + 0.05f;
        from = hit.point - Vec3(0, 0.05f, 0);
        if (reach <= 0) return false;
    }
    if (hit.normal.y < kFlat) return false;
    const eng::GameObject& obj = hit.collider->gameObject();
    if (obj.GetComponentInParent<MountainBoundry>() || obj.GetComponentInParent<Boundary>()) return false;
    ground = hit.point;
    if (normal) *normal = hit.normal;
    return true;
}

// A place on the line: a leg and the metres along it.
struct LinePos {
    const std::vector<Vec3>& pts;
    size_t leg;
    float along;

    Vec3 Point() const {
        const float len = glm::length(pts[leg + 1] - pts[leg]);
        return len < 1e-3f ? pts[leg] : pts[leg] + (pts[leg + 1] - pts[leg]) * (along / len);
    }
    // The leg's way on the ground plane (the last leg with one, for a leg that only climbs).
    Vec3 Heading() const {
        for (size_t i = leg + 1; i-- > 0;) {
            Vec3 d = pts[i + 1] - pts[i];
            d.y = 0;
            if (glm::length(d) > 1e-3f) return glm::normalize(d);
        }
        return {0, 0, 1};
    }
    // Moves by `d` metres along the line (back when negative); false past either end.
    bool Move(float d) {
        along += d;
        while (along < 0) {
            if (leg == 0) return false;
            --leg;
            along += glm::length(pts[leg + 1] - pts[leg]);
        }
        while (along > glm::length(pts[leg + 1] - pts[leg])) {
            if (leg + 2 >= pts.size()) return false;
            along -= glm::length(pts[leg + 1] - pts[leg]);
            ++leg;
        }
        return true;
    }
};

// Road on all the way `kRunUp` ahead (or to the line's end): no gap the car would meet at a crawl.
bool ClearAhead(LinePos at, const eng::GameObject* ignore) {
    for (float d = 0; d < kRunUp; d += kStep) {
        if (!at.Move(kStep)) return true;
        Vec3 ground;
        if (!RoadUnder(at.Point(), ignore, ground)) return false;
    }
    return true;
}

}  // namespace

bool RoadReset::FindSpot(const Vec3& position, Vec3& spot, Vec3& heading, const eng::GameObject* ignore) const {
    const std::vector<Vec3> pts = line ? line() : std::vector<Vec3>{};
    if (pts.size() < 2) return false;
    // The leg of the line nearest the car, and the point on it level with the car.
    size_t leg = 0;
    float legAt = 0, best = 1e30f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec3 ab = pts[i + 1] - pts[i];
        const float len2 = glm::dot(ab, ab);
        const float f = len2 < 1e-6f ? 0.0f : std::fmax(0.0f, std::fmin(1.0f, glm::dot(position - pts[i], ab) / len2));
        const float d = glm::length(pts[i] + ab * f - position);
        if (d < best) best = d, leg = i, legAt = f;
    }
    // Far off the line (free drive's open ground): upright where it is, facing the road.
    if (best > farFromLine) {
        Vec3 ground, to = pts[leg] + (pts[leg + 1] - pts[leg]) * legAt - position;
        to.y = 0;
        if (glm::length(to) > 1e-3f && RoadUnder(position, ignore, ground)) {
            spot = ground;
            heading = glm::normalize(to);
            return true;
        }
    }
    // From there back along the line to the first spot that stands level on road and has road
    // on ahead for a run-up: a car put down at rest on a kicker's lip, or just before a gap,
    // could not drive on.
    LinePos at{pts, leg, legAt * glm::length(pts[leg + 1] - pts[leg])};
    for (float back = 0; back <= searchBack; back += kStep) {
        Vec3 ground, normal;
        if (RoadUnder(at.Point(), ignore, ground, &normal) && normal.y >= kLevel && ClearAhead(at, ignore)) {
            spot = ground;
            heading = at.Heading();
            return true;
        }
        if (!at.Move(-kStep)) return false;
    }
    return false;
}

bool RoadReset::Place(eng::GameObject& car) const {
    Vec3 spot, heading;
    if (!FindSpot(car.transform().Position(), spot, heading, &car)) return false;
    const float yaw = std::atan2(heading.x, heading.z) * eng::math::kRad2Deg;
    car.transform().SetPosition(spot + Vec3(0, kAboveRoad, 0));
    car.transform().SetEulerAngles({0, yaw, 0});
    if (auto* body = car.GetComponent<eng::Rigidbody>()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) cam->Snap();
    return true;
}

}  // namespace game
