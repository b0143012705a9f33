// Raycast wheels: resting, landing from height, riding moving platforms, ignoring triggers.
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsScene.h"
#include "engine/runtime/Time.h"
#include "engine/systems/physics/Physics.h"

using namespace eng;
using namespace qhtest;

namespace {
struct WheelTest : ::testing::Test {
    Engine engine;
    Scene& scene() { return *engine.Scenes().Active(); }
};

// One wheel in the air fails the whole car. A car without wheels would count as grounded.
bool AllGrounded(const Car& car) {
    for (auto* w : car.wheels)
        if (!w->IsGrounded()) return false;
    return true;
}

// Moves a kinematic platform along an eased path, each physics step or each frame.
class PlatformMover : public Component {
public:
    // World positions and seconds on the engine's clock. The test sets them after AddComponent and
    // before the first frame, so the defaults are placeholders that keep the platform at the
    // origin.
    Vec3 from{0}, offset{0};
    float start = 0, duration = 1;
    bool perFrame = false;
    void OnPhysicsStep() override {
        if (!perFrame) Move();
    }
    void OnUpdate() override {
        if (perFrame) Move();
    }
    // Eases with 3t² - 2t³, whose slope is zero at both ends, so the platform starts and stops
    // without a jolt. With start 2 and duration 4, at 3 s t is 0.25 and e is 0.15625, which is
    // 0.94 m of a 6 m offset; at 4 s both are 0.5. The clamp holds the platform at from before the
    // start and at from + offset after the end.
    void Move() {
        float t = math::Clamp01((float(Time::Now()) - start) / duration);
        float e = t * t * (3 - 2 * t);
        transform().SetPosition(from + offset * e);
    }
};
}  // namespace

TEST_F(WheelTest, CarSettlesOnItsSuspensionWithAllWheelsGrounded) {
    MakeBox(scene(), "ground", {0, -0.5f, 0}, {50, 1, 50});
    Car car = MakeCar(scene(), {0, 0.5f, 0});
    for (auto* w : car.wheels) w->brakeTorque = 500;
    engine.RunFor(3.0);
    EXPECT_TRUE(AllGrounded(car));
    // Each wheel carries 1500 * 9.81 / 4 = 3678.75 N, which compresses its spring by about 0.105
    // m. The root should therefore rest near 0.35 + 0.3 - 0.105 - 0.5 = 0.045.
    float y = car.root->transform().Position().y;
    // Mount 0.5 above the root, 0.35 radius, 0.3 travel compressed by 375 kg on 35000 N/m.
    EXPECT_NEAR(y, 0.35f + 0.3f - 1500 * 9.81f / 4 / 35000 - 0.5f, 0.01f);
    EXPECT_LT(glm::length(car.body->Velocity()), 0.05f);
    WheelHit hit;
    ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
    // The reported force is the same 3678.75 N share of the weight, with a quarter either way for
    // uneven load between the wheels.
    EXPECT_NEAR(hit.force, 1500 * 9.81f / 4, 1500 * 9.81f / 4 * 0.25f);
    EXPECT_EQ(hit.collider->gameObject().Name(), "ground");
}

TEST_F(WheelTest, CarLandingAt45MetresPerSecondStaysOnAThinRoad) {
    // 40 m above the road, falling fast enough to land at 45 m/s; straight down or with speed.
    enum Road { Box, Slab, Sheet };  // a box, a closed mesh slab, a bare two-triangle sheet
    struct Case { const char* name; Road road; float forward; };
    for (Case c : {Case{"box road", Box, 0}, Case{"mesh road", Slab, 0}, Case{"triangle sheet", Sheet, 0},
                   Case{"mesh road, driving", Slab, 20}, Case{"box road, driving", Box, 20},
                   Case{"triangle sheet, driving", Sheet, 20}}) {
        // A fresh engine for each case, so no road or car from the case before is left in the
        // scene.
        Engine local;
        Scene& s = *local.Scenes().Active();
        if (c.road == Slab) MakeMeshSlab(s, {20, 0.25f, 200}, 0);
        else if (c.road == Box) MakeBox(s, "road", {0, -0.25f, 0}, {40, 0.5f, 400});
        else MakeTriangleFloor(s, 200);
        Car car = MakeCar(s, {0, 40, 0});
        // From v² = v0² + 2gh: 2025 - 784.8 = 1240.2, so the car starts at about 35.2 m/s and
        // reaches 45 m/s after 40 m. At that speed it covers 0.75 m in one frame, more than the
        // 0.5 m thickness of the box road.
        float down = std::sqrt(45.0f * 45.0f - 2 * 9.81f * 40);
        car.body->SetVelocity({0, -down, c.forward});
        float lowest = 1e9f;
        // The fall takes about one second of these four; the rest lets the suspension settle. At
        // 20 m/s the car travels about 80 m, well within the 200 m of box road ahead of it.
        for (int i = 0; i < 60 * 4; ++i) {
            local.Frame(1 / 60.f);
            // Sampled each frame, because a car that sinks through the road and is pushed back up
            // would still pass the checks on its final height.
            lowest = std::min(lowest, car.root->transform().Position().y);
        }
        SCOPED_TRACE(c.name);
        EXPECT_GT(lowest, -0.3f);
        EXPECT_GT(car.root->transform().Position().y, 0.0f);
        EXPECT_LT(car.root->transform().Position().y, 0.2f);
        // It lands flat, on its wheels, and keeps most of its forward speed.
        EXPECT_GT(car.root->transform().Up().y, 0.99f);
        EXPECT_TRUE(AllGrounded(car));
        EXPECT_NEAR(car.body->Velocity().z, c.forward, 1.0f);
    }
}

TEST_F(WheelTest, ParkedCarRidesAKinematicPlatform) {
    // The platform moves 6 m along the car's length (held by the brakes) or across it (held by
    // the tyres' sideways grip).
    struct Case { const char* name; Vec3 offset; bool perFrame; };
    for (Case c : {Case{"along", {0, 0, 6}, false}, Case{"across", {6, 0, 0}, false},
                   Case{"along, moved each frame", {0, 0, 6}, true},
                   Case{"across, moved each frame", {6, 0, 0}, true}}) {
        Engine local;
        Scene& s = *local.Scenes().Active();
        GameObject* platform = MakeBox(s, "platform", {0, -0.25f, 0}, {12, 0.5f, 12}, 1);
        platform->GetComponent<Rigidbody>()->SetKinematic(true);
        auto* mover = platform->AddComponent<PlatformMover>();
        mover->from = {0, -0.25f, 0};
        mover->offset = c.offset;
        // The platform moves from 2 s to 6 s. The first reading is at 1.9 s, with the car settled
        // and the platform still, and the second at 6.9 s, which leaves 0.9 s for any sway to die
        // out.
        mover->start = 2;
        mover->duration = 4;
        mover->perFrame = c.perFrame;
        Car car = MakeCar(s, {0, 0.4f, 0});
        for (auto* w : car.wheels) w->brakeTorque = 1500;
        local.RunFor(1.9);
        Vec3 before = car.root->transform().Position();
        local.RunFor(5.0);
        Vec3 moved = car.root->transform().Position() - before;
        SCOPED_TRACE(c.name);
        // One of the two coordinates stays at zero in each case, so the sum is the 6 m travelled
        // whichever way the platform went.
        EXPECT_NEAR(platform->transform().Position().x + platform->transform().Position().z, 6, 1e-4f);
        EXPECT_NEAR(moved.x, c.offset.x, 0.05f);
        EXPECT_NEAR(moved.z, c.offset.z, 0.05f);
        EXPECT_TRUE(AllGrounded(car));
    }
}

TEST_F(WheelTest, TriggerVolumeUnderAWheelLeavesItGroundedOnTheRoad) {
    MakeBox(scene(), "ground", {0, -0.5f, 0}, {50, 1, 50});
    // The volume reaches from y = -1 to y = 2, so the wheels and the road surface under them are
    // inside it from the start.
    GameObject* zone = MakeBox(scene(), "checkpoint", {0, 0.5f, 0}, {10, 3, 10}, 0, true);
    auto* counter = zone->AddComponent<ContactCounter>();
    Car car = MakeCar(scene(), {0, 0.5f, 0});
    for (auto* w : car.wheels) w->brakeTorque = 500;
    engine.RunFor(2.0);
    EXPECT_TRUE(AllGrounded(car));
    WheelHit hit;
    ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject().Name(), "ground");
    // Resting on the road puts the root near 0.045; standing on the volume's top would put it
    // above 2.
    EXPECT_LT(car.root->transform().Position().y, 0.35f);
    EXPECT_EQ(counter->enter, 1);
}

TEST_F(WheelTest, MotorTorqueDrivesForwardAndSteeringTurnsRight) {
    MakeBox(scene(), "ground", {0, -0.5f, 0}, {400, 1, 400});
    Car car = MakeCar(scene(), {0, 0.3f, 0});
    engine.RunFor(1.0);
    // Wheels 0 and 1 are the front pair, which both drives and steers here.
    for (int i = 0; i < 2; ++i) car.wheels[i]->motorTorque = 600;
    engine.RunFor(3.0);
    EXPECT_GT(car.body->Velocity().z, 5.0f);
    EXPECT_GT(car.wheels[0]->Rpm(), 50.0f);
    for (int i = 0; i < 2; ++i) car.wheels[i]->steerAngle = 20;
    Vec3 before = car.root->transform().Position();
    engine.RunFor(1.0);
    // The car faces +z, so +x is its right and a positive steer angle has to move it that way.
    EXPECT_GT(car.root->transform().Position().x - before.x, 0.5f);
    Vec3 p;
    Quat q;
    car.wheels[0]->GetWorldPose(p, q);
    // The wheel hangs below its mount by the travel left over: 0.3 - 0.105 is about 0.2 at rest.
    // The wide tolerance allows for the load shifting between the wheels in the turn.
    EXPECT_NEAR(glm::length(p - car.wheels[0]->transform().Position()), 0.2f, 0.15f);
}

TEST_F(WheelTest, SameScriptedDriveTwiceGivesBitIdenticalPoses) {
    auto run = [] {
        Engine local;
        Scene& s = *local.Scenes().Active();
        MakeMeshSlab(s, {100, 0.25f, 400}, 0);
        MakeBox(s, "bump", {2, 0, 60}, {3, 0.3f, 1});
        Car car = MakeCar(s, {0, 0.6f, 0});
        std::vector<float> out;
        // One minute in three 20-second rounds: torque on the front wheels for 12 s, coasting for
        // 4 s, then brakes on all four. The steering swings 15 degrees each way about every 9 s,
        // independent of those rounds.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            float t = frame / 60.0f;
            for (int i = 0; i < 4; ++i) {
                car.wheels[i]->motorTorque = (i < 2 && std::fmod(t, 20) < 12) ? 400 : 0;
                car.wheels[i]->brakeTorque = std::fmod(t, 20) > 16 ? 300 : 0;
                car.wheels[i]->steerAngle = i < 2 ? 15 * std::sin(t * 0.7f) : 0;
            }
            local.Frame(1 / 60.f);
        }
        Vec3 p = car.root->transform().Position();
        Quat q = car.root->transform().Rotation();
        return std::vector<float>{p.x, p.y, p.z, q.w, q.x, q.y, q.z};
    };
    auto a = run();
    auto b = run();
    // Compares the bytes, so even a difference in the last bit of one float fails.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    EXPECT_GT(std::fabs(a[0]) + std::fabs(a[2]), 20.0f);  // it really drove
}

TEST_F(WheelTest, ParkedCarFallsAsleepAndWakesForTheMotor) {
    MakeBox(scene(), "ground", {0, -0.5f, 0}, {100, 1, 100});
    Car car = MakeCar(scene(), {0, 0.3f, 0});
    for (auto* w : car.wheels) w->brakeTorque = 150;
    engine.RunFor(5.0);
    EXPECT_TRUE(car.body->IsSleeping());
    EXPECT_TRUE(AllGrounded(car));
    Vec3 parked = car.root->transform().Position();
    // Nothing touches the body itself here: the torque set on the wheels has to be enough to wake
    // it.
    for (auto* w : car.wheels) {
        w->brakeTorque = 0;
        w->motorTorque = 300;
    }
    engine.RunFor(1.0);
    EXPECT_FALSE(car.body->IsSleeping());
    EXPECT_GT(car.root->transform().Position().z - parked.z, 0.3f);
}

TEST_F(WheelTest, CarDrivingThroughACheckpointEntersAndExitsOnce) {
    MakeBox(scene(), "ground", {0, -0.5f, 100}, {20, 1, 300});
    GameObject* gate = MakeBox(scene(), "gate", {0, 1.5f, 30}, {10, 4, 2}, 0, true);
    auto* gateCounter = gate->AddComponent<ContactCounter>();
    Car car = MakeCar(scene(), {0, 0.1f, 0});
    car.root->SetTag("Player");
    auto* carCounter = car.root->AddComponent<ContactCounter>();
    engine.RunFor(0.5);
    for (int i = 0; i < 2; ++i) car.wheels[i]->motorTorque = 800;
    engine.RunFor(8.0);
    // The gate ends at z = 31, so past 40 the whole car is clear of it and the exit is due. An
    // assertion, because the counts below mean nothing for a car that stopped short.
    ASSERT_GT(car.root->transform().Position().z, 40);
    EXPECT_EQ(gateCounter->enter, 1);
    EXPECT_EQ(gateCounter->exit, 1);
    EXPECT_GT(gateCounter->stay, 0);
    EXPECT_EQ(gateCounter->lastOther, "car");
    // Both sides of the contact are told. A count of 1 also shows that driving on the ground adds
    // no enter event to the car.
    EXPECT_EQ(carCounter->enter, 1);
    EXPECT_EQ(carCounter->lastOther, "gate");
}
