// The chase camera's spring arm: with course geometry between the car and the pose the rig wants,
// the camera stands in front of it, on the car's side, and never under a road that rises behind the
// car. Each case also runs with the arm switched off, to show the same pose would be hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

using eng::Vec3;
using vk::ChaseCamera;

namespace {

// A car standing at the origin heading north, with a body collider of its own (which the arm must
// not mistake for course geometry), and a rig 6 behind and 3 above it looking at 1 above it.
struct ArmScene {
    eng::Engine engine;
    eng::Scene* scene = engine.Scenes().Active();
    vk::CarController* car = nullptr;
    ChaseCamera* rig = nullptr;
    const Vec3 look{0, 1, 0};

    explicit ArmScene(bool springArm) {
        eng::GameObject* carObj = scene->CreateObject("Car");
        carObj->SetTag("Player");
        car = carObj->AddComponent<vk::CarController>();
        auto* shell = carObj->AddComponent<eng::BoxCollider>();
        shell->center = {0, 0.7f, 0};
        shell->size = {1.8f, 1.4f, 4.2f};
        rig = scene->CreateObject("ChaseCamera")->AddComponent<ChaseCamera>();
        rig->springArm = springArm;
        rig->SetTarget(car);
    }
    void Box(const char* name, const Vec3& at, const Vec3& size, const Vec3& euler = Vec3(0)) {
        eng::GameObject* o = scene->CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles(euler);
        o->AddComponent<eng::BoxCollider>()->size = size;
    }
    Vec3 Camera() const { return rig->transform().Position(); }
    // True when something other than the car stands between the look point and the camera, or
    // the camera is inside it.
    bool Hidden() const {
        const Vec3 to = Camera() - look;
        for (const eng::Collider* c : eng::Physics::OverlapSphere(Camera(), 0.05f))
            if (&c->RootObject() != &car->gameObject()) return true;
        eng::RaycastHit hit;
        Vec3 from = look;
        float left = glm::length(to);
        while (left > 1e-3f && eng::Physics::Raycast(from, glm::normalize(to), hit, left)) {
            if (&hit.collider->RootObject() != &car->gameObject()) return true;
            from = hit.point + glm::normalize(to) * 0.05f;
            left -= hit.distance + 0.05f;
        }
        return false;
    }
};

}  // namespace

// What a rig sees after a second behind the car with one course piece placed: where the camera
// stands, and whether the piece hides the car from it. (One engine at a time: physics queries go
// to the active scene's world.)
struct ArmView {
    Vec3 camera;
    bool hidden;
};
ArmView ViewPast(bool springArm, const Vec3& at, const Vec3& size) {
    ArmScene s(springArm);
    s.Box("Piece", at, size);
    s.engine.RunFor(1.0);
    return {s.Camera(), s.Hidden()};
}

TEST(ChaseCameraSpringArm, CourseGeometryBetweenTheCarAndTheWantedPosePullsTheCameraInFrontOfIt) {
    struct Case {
        const char* what;
        Vec3 at, size;
        float nearestFaceZ;  // the face of the piece toward the car
    };
    const Case cases[] = {
        {"a gate post straight behind", {0, 2, -4}, {1.2f, 10, 0.8f}, -3.6f},
        {"a wall the wanted pose stands inside", {0, 3, -6}, {12, 8, 2}, -5.0f},
        {"a beam overhead behind the car", {0, 2.6f, -3.5f}, {10, 0.4f, 3}, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArmView without = ViewPast(false, c.at, c.size);
        EXPECT_TRUE(without.hidden) << "without the arm the camera stands behind or inside the piece";
        const ArmView with = ViewPast(true, c.at, c.size);
        EXPECT_FALSE(with.hidden) << "with the arm nothing comes between the camera and the car";
        const Vec3 cam = with.camera;
        const bool nearer = cam.z > c.nearestFaceZ || cam.y < c.at.y - c.size.y / 2;
        EXPECT_TRUE(nearer) << "on the car's side of the piece: " << cam.x << " " << cam.y << " " << cam.z;
        EXPECT_GT(glm::length(cam - Vec3(0, 1, 0)), 1.0f) << "still a chase view, not inside the car";
    }
}

TEST(ChaseCameraSpringArm, TheCameraNeverGoesUnderARoadThatRisesBehindTheCar) {
    // The car at the foot of a 35-degree slope that climbs behind it (a landing ramp, a dip): the
    // wanted pose 6 behind and 3 above lies under the slope's surface.
    const float tilt = 35;
    const Vec3 normal{0, std::cos(glm::radians(tilt)), std::sin(glm::radians(tilt))};
    const Vec3 along{0, -std::sin(glm::radians(tilt)), std::cos(glm::radians(tilt))};
    auto aboveRoad = [&](const Vec3& p) { return glm::dot(p, normal); };  // the surface passes the origin
    const Vec3 rampAt = -0.5f * normal - 15.0f * along;
    for (bool springArm : {false, true}) {
        SCOPED_TRACE(springArm ? "with the arm" : "without the arm");
        ArmScene s(springArm);
        s.Box("Ramp", rampAt, {10, 1, 30}, {tilt, 0, 0});
        // Frame by frame as the rig settles, and while the car rolls forward off the slope's foot.
        float lowest = 1e9f;
        for (int frame = 0; frame < 120; ++frame) {
            s.car->transform().SetPosition({0, 0, frame * 0.05f});
            s.engine.Frame(1 / 60.0f);
            lowest = std::min(lowest, aboveRoad(s.Camera()));
        }
        if (springArm) EXPECT_GT(lowest, 0.9f * s.rig->clearance) << "the lens keeps its clearance over the road";
        else EXPECT_LT(lowest, 0) << "without the arm the camera goes under the road";
    }
}
