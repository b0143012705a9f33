// The automatic gearbox's direction and shift rules, and the nitro reserve's drain and refill.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/Gearbox.h"
#include "vehiclekit/Nitro.h"

using vk::Gearbox;
using Dir = vk::Gearbox::Direction;

namespace {

struct DirectionCase {
    const char* what;
    Dir start;
    float gas, brake, forwardSpeed;
    Dir expected;
};

Gearbox InDirection(Dir d) {
    Gearbox g;
    if (d == Dir::Forward) g.Update(1, 0, 0, 1000, 0.02f);
    if (d == Dir::Reverse) g.Update(0, 1, 0, 1000, 0.02f);
    return g;
}

}  // namespace

TEST(Gearbox, DirectionChangesOnlyNearAStandstill) {
    const DirectionCase cases[] = {
        {"gas from neutral engages first", Dir::Neutral, 1, 0, 0, Dir::Forward},
        {"brake at rest reverses", Dir::Neutral, 0, 1, 0, Dir::Reverse},
        {"brake while moving forward only brakes", Dir::Forward, 0, 1, 12, Dir::Forward},
        {"brake once stopped reverses", Dir::Forward, 0, 1, 0.2f, Dir::Reverse},
        {"gas while reversing fast only brakes", Dir::Reverse, 1, 0, -8, Dir::Reverse},
        {"gas once stopped goes forward", Dir::Reverse, 1, 0, -0.3f, Dir::Forward},
        {"no pedal at rest is neutral", Dir::Forward, 0, 0, 0, Dir::Neutral},
        {"coasting keeps the gear", Dir::Forward, 0, 0, 15, Dir::Forward},
    };
    for (const auto& c : cases) {
        Gearbox g = InDirection(c.start);
        ASSERT_EQ(g.GetDirection(), c.start) << c.what;
        g.Update(c.gas, c.brake, c.forwardSpeed, 2000, 0.02f);
        EXPECT_EQ(g.GetDirection(), c.expected) << c.what;
    }
}

TEST(Gearbox, ShiftsUpAtHighRevsAndDownAtLowRevs) {
    Gearbox g = InDirection(Dir::Forward);
    ASSERT_EQ(g.Gear(), 1);
    g.Update(1, 0, 20, g.shiftUpRpm + 100, 0.02f);
    EXPECT_EQ(g.Gear(), 2);
    EXPECT_TRUE(g.Shifting());
    EXPECT_EQ(g.Ratio(), 0.0f) << "no drive during a shift";
    // No second shift until the first has finished.
    g.Update(1, 0, 20, g.shiftUpRpm + 100, 0.02f);
    EXPECT_EQ(g.Gear(), 2);
    for (int i = 0; i < 20; ++i) g.Update(1, 0, 20, 4000, 0.02f);
    EXPECT_FALSE(g.Shifting());
    EXPECT_FLOAT_EQ(g.Ratio(), g.ratios[1]);
    g.Update(0, 0, 10, g.shiftDownRpm - 100, 0.02f);
    EXPECT_EQ(g.Gear(), 1);
    // Top gear is the last one.
    Gearbox top = InDirection(Dir::Forward);
    for (int i = 0; i < 200; ++i) top.Update(1, 0, 40, 7000, 0.05f);
    EXPECT_EQ(top.Gear(), int(top.ratios.size()));
}

TEST(Gearbox, ReverseRatioDrivesBackward) {
    Gearbox g = InDirection(Dir::Reverse);
    EXPECT_EQ(g.Gear(), -1);
    EXPECT_LT(g.Ratio(), 0);
}

TEST(Nitro, DrainsAtConsumptionAndRefillsOnlyAfterTheDelay) {
    vk::Nitro n;
    EXPECT_FLOAT_EQ(n.reserve, 100);
    EXPECT_FLOAT_EQ(n.regenerationTimer, 10);
    for (int i = 0; i < 50; ++i) n.Use(0.02f);  // one second of boost
    EXPECT_NEAR(n.reserve, 75, 1e-3);
    EXPECT_FLOAT_EQ(n.regenerationTimer, 0);
    // Resting for 3 s refills nothing; after that it refills at 25/1.5 per second.
    for (int i = 0; i < 150; ++i) n.Rest(0.02f);
    EXPECT_NEAR(n.reserve, 75, 0.5f);
    for (int i = 0; i < 60; ++i) n.Rest(0.02f);  // 1.2 s more
    EXPECT_NEAR(n.reserve, 75 + 25 / 1.5f * 1.2f, 0.5f);
    // The reserve never exceeds its capacity nor falls below zero.
    for (int i = 0; i < 2000; ++i) n.Rest(0.02f);
    EXPECT_FLOAT_EQ(n.reserve, 100);
    for (int i = 0; i < 400; ++i) n.Use(0.02f);
    EXPECT_FLOAT_EQ(n.reserve, 0);
    EXPECT_TRUE(n.Empty());
}

// High revs shift up only under throttle: a driver who lifts off at the limiter keeps the gear
// (engine braking), and a car coasting down a ramp does not climb through the box.
TEST(Gearbox, NoUpshiftWithTheThrottleReleased) {
    struct Case { float gas; int gear; } cases[] = {{0, 1}, {0.05f, 1}, {0.1f, 2}, {1, 2}};
    for (auto& c : cases) {
        Gearbox g = InDirection(Dir::Forward);
        ASSERT_EQ(g.Gear(), 1);
        for (int i = 0; i < 50; ++i) g.Update(c.gas, 0, 20, g.shiftUpRpm + 500, 0.02f);
        EXPECT_EQ(g.Gear() >= 2 ? 2 : g.Gear(), c.gear) << "gas " << c.gas;
        EXPECT_EQ(g.UpShifts() > 0, c.gear == 2) << "gas " << c.gas;
    }
}

// Boost pushes only while there is nitro left: with an empty reserve (and its refill still
// waiting) the boost input adds nothing to what the gas alone does.
TEST(Nitro, AnEmptyReserveGivesNoBoostPush) {
    struct Run { const char* what; float boost; float reserve; float speedKmh = 0; } runs[] = {
        {"gas alone", 1.0f, 100}, {"boost with an empty reserve", 2.5f, 0}, {"boost with a full reserve", 2.5f, 100}};
    for (auto& r : runs) {
        eng::Engine engine;
        eng::Scene& s = *engine.Scenes().Active();
        qhtest::MakeBox(s, "floor", {0, -0.5f, 0}, {200, 1, 400});
        qhtest::Car car = qhtest::MakeCar(s, {0, 0.6f, -150});
        auto* ctl = car.root->AddComponent<vk::CarController>();
        for (int i : {0, 1, 3, 2}) ctl->wheels.push_back(car.wheels[size_t(i)]);  // FL FR RR RL
        ctl->externalController = true;
        engine.RunFor(0.5);  // settle on the springs
        ctl->nitro.reserve = r.reserve;
        ctl->nitro.regenerationTimer = 0;  // as right after a boost: no refill for 3 s
        ctl->inputs.gas = 1;
        ctl->inputs.boost = r.boost;
        engine.RunFor(2.0);
        r.speedKmh = ctl->Speed();
        if (r.reserve == 0) {
            EXPECT_FLOAT_EQ(ctl->nitro.reserve, 0) << "still empty";
        }
    }
    ASSERT_GT(runs[0].speedKmh, 20) << "the car drove";
    EXPECT_NEAR(runs[1].speedKmh, runs[0].speedKmh, 0.01f) << runs[1].what;
    EXPECT_GT(runs[2].speedKmh, runs[0].speedKmh + 5) << runs[2].what;
}
