// The arcade car controller: steering geometry, brakes, drag, rev limiter, traction, idle scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/base/DebugGui.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/vehicle/controller.h"

using namespace eng;
using namespace game;

namespace {

// Builds a car with the child objects the controller looks up by name, then sets its inputs
// directly and reads wheel, body and engine values after some frames. Most tests need no ground:
// HoldSpeed imposes an exact speed, so the formulas can be checked without tyre contact. The tests
// with ground let the physics act and check looser limits, or compare two whole runs with each
// other. MakeCar comes before everything else, because HoldSpeed uses the rigidbody that the
// controller has found.
struct ControllerTest : ::testing::Test {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Scene& scene() { return *engine->Scenes().Active(); }
    // Destroys the old engine before creating the next, so the two never exist together.
    // Controllers from earlier MakeCar calls are gone after this.
    void Fresh() {
        engine.reset();
        engine = std::make_unique<Engine>();
    }

    // A car with the children the controller looks for; no ground unless asked.
    controller* MakeCar(bool ground, const std::string& tag = "Untagged",
                        driveType drive = driveType::frontWheelDrive) {
        // Everything is created between BeginBuild and EndBuild, and the drive type is set before
        // the build closes. The number of wheels must match that type: six for sixWheelDrive,
        // otherwise four.
        Scene& s = scene();
        s.BeginBuild();
        if (ground) {
            GameObject* g = s.CreateObject("ground");
            g->transform().SetPosition({0, -0.5f, 0});
            g->AddComponent<BoxCollider>()->size = {400, 1, 400};
        }
        GameObject* car = s.CreateObject("car");
        car->SetTag(tag);
        car->transform().SetPosition({0, 0.1f, 0});
        auto* rb = car->AddComponent<Rigidbody>();
        rb->SetMass(1200);
        // The three low bits of i choose the sides of the box. For i = 5 (binary 101) the corner
        // is x = 0.9, y = 0.3, z = 2.1.
        std::vector<Vec3> hull;
        for (int i = 0; i < 8; ++i)
            hull.push_back({(i & 1) ? 0.9f : -0.9f, (i & 2) ? 1.1f : 0.3f, (i & 4) ? 2.1f : -2.1f});
        car->AddComponent<MeshCollider>()->SetPoints(hull);
        GameObject* mass = s.CreateObject("mass", &car->transform());
        mass->transform().SetLocalPosition({0, 0.35f, 0.1f});
        GameObject* colliders = s.CreateObject("wheelColliders", &car->transform());
        GameObject* meshes = s.CreateObject("wheelMeshes", &car->transform());
        int count = drive == driveType::sixWheelDrive ? 6 : 4;
        for (int i = 0; i < count; ++i) {
            // Wheels 0 and 1 are in front, 2 and 3 at the back, and the extra pair 4 and 5 in
            // between at -0.4. Even numbers are on the left, odd ones on the right; the steering
            // and torque tests rely on this order.
            float z = i < 2 ? 1.3f : (i < 4 ? -1.3f : -0.4f);
            GameObject* w = s.CreateObject(std::to_string(i), &colliders->transform());
            w->transform().SetLocalPosition({(i % 2) ? 0.8f : -0.8f, 0.5f, z});
            w->AddComponent<WheelCollider>();
            // Each mesh has the same name as its wheel and differs only by parent, which is what
            // the lookup test checks.
            s.CreateObject(std::to_string(i), &meshes->transform());
        }
        auto* c = car->AddComponent<controller>();
        c->drive = drive;
        s.EndBuild();
        return c;
    }
    // Holds the car at a speed along its forward axis (no ground needed).
    void HoldSpeed(controller* c, float kph, float seconds) {
        // Gravity stays off afterwards too, so a car used here floats from then on.
        c->rigidbody->SetUseGravity(false);
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            // Written again before each frame, because motor force and drag would otherwise change
            // the speed between frames. 100 km/h becomes 27.8 m/s.
            c->rigidbody->SetVelocity({0, 0, kph / 3.6f});
            engine->Frame(1 / 60.f);
        }
    }
};

float Deg(double rad) { return float(rad * 57.29578); }

}  // namespace

TEST_F(ControllerTest, FindsWheelsMeshesAndCentreOfMassByName) {
    controller* c = MakeCar(false);
    ASSERT_EQ(c->wheels.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(c->wheels[i]);
        EXPECT_EQ(c->wheels[i]->gameObject().Name(), std::to_string(i));
        EXPECT_EQ(c->wheelMesh[i]->transform().Parent()->gameObject().Name(), "wheelMeshes");
    }
    EXPECT_EQ(c->rigidbody->CenterOfMass(), Vec3(0, 0.35f, 0.1f));
    // This second car is in the same scene as the first, with children of the same names. Finding
    // six wheels shows that the lookup stays within its own car.
    EXPECT_EQ(MakeCar(false, "x", driveType::sixWheelDrive)->wheels.size(), 6u);
}

TEST_F(ControllerTest, AckermannSteeringStandingAndAtRadiusEleven) {
    controller* c = MakeCar(false);
    struct Case { float input; float kph; float left, right; };
    // The angle is atan(2.55 / (radius ± 0.75)), with plus for the outer wheel and minus for the
    // inner one. At rest the radius is 6, giving 6.75 and 5.25; at 100 km/h it is 100 / 20 + 6 =
    // 11, giving 11.75 and 10.25.
    const float r6o = Deg(std::atan(2.55 / 6.75)), r6i = Deg(std::atan(2.55 / 5.25));
    const float r11o = Deg(std::atan(2.55 / 11.75)), r11i = Deg(std::atan(2.55 / 10.25));
    EXPECT_NEAR(r6o, 20.7f, 0.05f);
    EXPECT_NEAR(r6i, 25.9f, 0.05f);
    EXPECT_NEAR(r11o, 12.2f, 0.05f);
    EXPECT_NEAR(r11i, 14.0f, 0.05f);
    // Steering right makes the left wheel the outer one, with the smaller angle. Steering left
    // swaps the two values and turns them negative, and half the input gives half the angle.
    for (Case k : {Case{1, 0, r6o, r6i}, Case{-1, 0, -r6i, -r6o}, Case{0.5f, 0, r6o / 2, r6i / 2},
                   Case{0, 0, 0, 0}, Case{1, 100, r11o, r11i}, Case{-1, 100, -r11i, -r11o}}) {
        c->horizontal = k.input;
        HoldSpeed(c, k.kph, 0.75f);  // one radius refresh at 0.7 s
        SCOPED_TRACE(testing::Message() << "input " << k.input << " at " << k.kph << " km/h");
        EXPECT_NEAR(c->radius, k.kph / 20 + 6, 0.05f);
        EXPECT_NEAR(c->wheels[0]->steerAngle, k.left, 0.1f);
        EXPECT_NEAR(c->wheels[1]->steerAngle, k.right, 0.1f);
    }
}

TEST_F(ControllerTest, BrakeTorqueByInputAndSpeed) {
    controller* c = MakeCar(false);
    struct Case { float vertical; float kph; float brake; int motorSign; };
    // Negative input brakes with 500 at 12 km/h but not at 8, where it only drives backwards.
    // Without input the brakes hold at 150 at any tested speed, and forward input releases them.
    for (Case k : {Case{-1, 12, 500, -1}, Case{-1, 8, 0, -1}, Case{0, 0, 150, 0}, Case{0, 30, 150, 0},
                   Case{1, 30, 0, 1}}) {
        c->vertical = k.vertical;
        HoldSpeed(c, k.kph, 0.1f);
        SCOPED_TRACE(testing::Message() << "vertical " << k.vertical << " at " << k.kph << " km/h");
        EXPECT_FLOAT_EQ(c->brakPower, k.brake);
        for (auto& w : c->wheels) EXPECT_FLOAT_EQ(w->brakeTorque, k.brake);
        float motor = c->wheels[0]->motorTorque;
        // Only the sign is compared, as the amount depends on the engine. It is negative even in
        // the row where the car is still braking.
        EXPECT_EQ(motor > 0 ? 1 : (motor < 0 ? -1 : 0), k.motorSign);
        EXPECT_EQ(c->wheels[1]->motorTorque, motor);
        EXPECT_EQ(c->wheels[2]->motorTorque, 0);
    }
}

TEST_F(ControllerTest, NoInputMeansNoTorqueHeldBrakesDragAndStraightWheels) {
    controller* c = MakeCar(true);
    // The car starts 0.1 above its resting pose setup, so it gets time to settle before the values
    // are read.
    engine->RunFor(2.0);
    for (auto& w : c->wheels) {
        EXPECT_EQ(w->motorTorque, 0);
        EXPECT_EQ(w->brakeTorque, 150);
        EXPECT_EQ(w->steerAngle, 0);
    }
    EXPECT_FLOAT_EQ(c->rigidbody->Drag(), 0.1f);
    EXPECT_LT(c->KPH, 0.5f);
    // The engine idles toward 1000 + |wheel rpm| * 3.6 * ratio of gear 1.
    EXPECT_NEAR(c->engineRPM, 1000 + std::fabs(c->wheelsRPM) * 3.6f * c->gears[1], 5);
    c->vertical = 1;
    engine->Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(c->rigidbody->Drag(), 0.005f);
}

TEST_F(ControllerTest, MotorTorqueGoesToTheDrivenWheels) {
    struct Case { driveType drive; std::vector<float> share; };
    // The shares add up to 1 for each drive type, so the total power is split and not multiplied.
    // The length of the list is also the number of wheels checked.
    for (Case k : {Case{driveType::frontWheelDrive, {0.5f, 0.5f, 0, 0}},
                   Case{driveType::rearWheelDrive, {0, 0, 0.5f, 0.5f}},
                   Case{driveType::allWheelDrive, {0.25f, 0.25f, 0.25f, 0.25f}},
                   Case{driveType::sixWheelDrive, {1 / 6.f, 1 / 6.f, 1 / 6.f, 1 / 6.f, 1 / 6.f, 1 / 6.f}}}) {
        Fresh();
        controller* c = MakeCar(false, "x", k.drive);
        c->vertical = 1;
        HoldSpeed(c, 20, 0.05f);
        // With zero power each comparison below would hold without proving anything.
        ASSERT_NE(c->totalPower, 0);
        for (size_t i = 0; i < k.share.size(); ++i)
            EXPECT_NEAR(c->wheels[i]->motorTorque, c->totalPower * k.share[i], 1e-3f) << int(k.drive) << " wheel " << i;
    }
}

TEST_F(ControllerTest, RevLimiterPullsTheEngineTowardMaxMinus800) {
    controller* c = MakeCar(false);
    c->vertical = 1;
    HoldSpeed(c, 0, 0.05f);
    // Put straight at the limit instead of waiting for the engine to climb there; the single frame
    // that follows has to trip the limiter.
    c->engineRPM = c->maxRPM;
    HoldSpeed(c, 0, 1 / 60.f);
    EXPECT_TRUE(c->engineLerp);
    EXPECT_FLOAT_EQ(c->engineLerpValue, c->maxRPM - 800);
    // Each frame the engine falls by the fraction dt * 8 of the gap, until it is within 100.
    float target = c->maxRPM - 800;
    // A gap of 800 shrinks by the factor 1 - 8 / 60 = 0.867 per frame and reaches 100 after about
    // 15 frames, so more than 10 are expected. The cap of 200 keeps the loop finite if the limiter
    // is never released.
    int frames = 0;
    while (c->engineLerp && frames < 200) {
        float before = c->engineRPM;
        HoldSpeed(c, 0, 1 / 60.f);
        ++frames;
        float expected = before + (target - before) * (8 / 60.f);
        if (c->engineLerp) {
            EXPECT_NEAR(c->engineRPM, expected, 0.5f);
            EXPECT_GT(c->engineRPM, target + 100);
        } else {
            EXPECT_LE(expected, target + 100);  // released by the lerp step of this frame
        }
    }
    EXPECT_FALSE(c->engineLerp);
    EXPECT_GT(frames, 10);
}

TEST_F(ControllerTest, GripRisesWithSpeedExceptForComputerCars) {
    struct Case { const char* tag; float kph; float expected; };
    // At 100 km/h the grip is 1 + 100 * 2 / 300 = 1.67 for the player, while the car tagged AI
    // stays at 1 at the same speed.
    for (Case k : {Case{"Player", 0, 1}, Case{"Player", 100, 1 + 100 * 2 / 300.f}, Case{"AI", 100, 1}}) {
        Fresh();
        controller* c = MakeCar(false, k.tag);
        HoldSpeed(c, k.kph, 0.1f);
        for (auto& w : c->wheels) {
            SCOPED_TRACE(k.tag);
            EXPECT_NEAR(w->sidewaysFriction.extremumValue, k.expected, 0.01f);
            // A computer car keeps its authored curve (forward asymptote 0.5).
            float fwd = std::string(k.tag) == "AI" ? 0.5f : k.expected;
            EXPECT_NEAR(w->forwardFriction.asymptoteValue, fwd, 0.01f);
        }
        // Grip changes the height of the curve and leaves the slip at its peak where it was.
        EXPECT_NEAR(c->wheels[0]->sidewaysFriction.extremumSlip, 0.2f, 1e-6f);
    }
}

TEST_F(ControllerTest, AwakeSceneAppliesNothingButStillDrawsTheLabel) {
    // The scene itself is empty; its name is what matters to the controller. It has to be active
    // before the car is built.
    engine->Scenes().SetBuildList({{"awakeScene", [](Scene&) {}}});
    engine->Scenes().LoadNow("awakeScene");
    controller* c = MakeCar(true);
    c->vertical = 1;
    c->horizontal = 1;
    engine->RunFor(0.5);
    EXPECT_TRUE(c->wheels.empty());  // the wheels were never looked up
    // Found by path, because the controller's own list is empty in this scene. Both inputs are at
    // full, so any torque or steering it applied would show here.
    auto* wheel = c->transform().Find("wheelColliders/0")->gameObject().GetComponent<WheelCollider>();
    EXPECT_EQ(wheel->steerAngle, 0);
    EXPECT_EQ(wheel->motorTorque, 0);
    EXPECT_EQ(wheel->brakeTorque, 0);
    EXPECT_FLOAT_EQ(c->rigidbody ? c->rigidbody->Drag() : 0.0f, 0.0f);
    engine->RunDebugGui();
    ASSERT_EQ(DebugGui::Lines().size(), 1u);
    EXPECT_EQ(DebugGui::Lines()[0], "engineLerp: False");
}

TEST_F(ControllerTest, ThrottleDrivesForwardReverseBacksUpAndMeshesFollowTheWheels) {
    controller* c = MakeCar(true);
    engine->RunFor(1.0);
    c->vertical = 1;
    engine->RunFor(4.0);
    EXPECT_GT(c->KPH, 15);  // about 700 N m over 0.35 m wheels on 1200 kg
    EXPECT_GT(c->transform().Position().z, 8);
    EXPECT_GT(c->engineRPM, 1000);
    Vec3 p;
    Quat q;
    c->wheels[2]->GetWorldPose(p, q);
    EXPECT_LT(glm::length(c->wheelMesh[2]->transform().Position() - p), 0.3f);  // one frame behind
    // Full reverse is given while the car still rolls forward, so it has to pass through the
    // braking range before it can back up.
    c->vertical = -1;
    engine->RunFor(6.0);
    EXPECT_LT(c->rigidbody->Velocity().z, -0.5f);  // braked to a stop, then reversing
}

TEST_F(ControllerTest, SameSixtySecondScriptedDriveTwiceGivesBitIdenticalPoses) {
    auto drive = [this] {
        Fresh();
        controller* c = MakeCar(true);
        std::vector<float> trace;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            float t = frame / 60.0f;
            // A 15 second cycle: 10 s forward, 3 s reverse, 2 s without input. At t = 27 the
            // remainder is 12, so the input is -1.
            c->vertical = std::fmod(t, 15) < 10 ? 1.0f : (std::fmod(t, 15) < 13 ? -1.0f : 0.0f);
            c->horizontal = std::sin(t * 0.5f);
            engine->Frame(1 / 60.f);
            // One sample every 10 s, six in all, each with eight floats: position, rotation and
            // engine speed.
            if (frame % 600 == 599) {
                Vec3 p = c->transform().Position();
                Quat q = c->transform().Rotation();
                trace.insert(trace.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z, c->engineRPM});
            }
        }
        return trace;
    };
    std::vector<float> first = drive();
    std::vector<float> second = drive();
    ASSERT_EQ(first.size(), second.size());
    // Compares the bytes, so even a difference in the last bit of one float fails.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // These are x and z of the last sample. The car must have ended well away from the start, or
    // two motionless runs would pass as identical.
    EXPECT_GT(std::fabs(first[first.size() - 8]) + std::fabs(first[first.size() - 6]), 10.0f);
}
