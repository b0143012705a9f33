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

// The road under a spot of the line: a level, solid surface that is neither a mountain side
// nor part of the car.
bool RoadUnder(const Vec3& p, const eng::GameObject* ignore, Vec3& ground) {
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
    // From there back along the line until a spot has road under it.
    float back = 0;
    float along = legAt * glm::length(pts[leg + 1] - pts[leg]);  // metres from the leg's start
    for (;;) {
        const Vec3 a = pts[leg], b = pts[leg + 1];
        const float len = glm::length(b - a);
        if (len > 1e-3f) {
            Vec3 dir = b - a;
            dir.y = 0;
            const Vec3 p = a + (b - a) * (along / len);
            Vec3 ground;
            if (glm::length(dir) > 1e-3f && RoadUnder(p, ignore, ground)) {
                spot = ground;
                heading = glm::normalize(dir);
                return true;
            }
        }
        back += kStep;
        if (back > searchBack) return false;
        along -= kStep;
        while (along < 0) {
            if (leg == 0) return false;
            --leg;
            along += glm::length(pts[leg + 1] - pts[leg]);
        }
    }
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
