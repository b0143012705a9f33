// Waypoint routes and the computer driver's route following, steering and corner speeds.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"

using eng::Vec3;

namespace {

// Checks waypoint routes and the computer driver on two levels. The route tests share a
// four-corner loop, rebuilt with a new engine for each test, so opening the route in one cannot
// leak into another; the lap test runs the driver component through engine frames. The logic tests
// call the driver's static steering and corner-speed functions directly, with no scene.
struct RouteFixture : ::testing::Test {
    eng::Engine engine;
    vk::WaypointContainer* route = nullptr;
    void SetUp() override {
        auto* obj = engine.Scenes().Active()->CreateObject("Route");
        route = obj->AddComponent<vk::WaypointContainer>();
        // A 40 m square, driven anticlockwise seen from above.
        route->AddWaypoint({0, 0, 0}, 60);
        route->AddWaypoint({40, 0, 0}, 50);
        route->AddWaypoint({40, 0, 40}, 40);
        route->AddWaypoint({0, 0, 40}, 30);
    }
};

}  // namespace

TEST_F(RouteFixture, ClosedRoutesWrapAndOpenOnesStop) {
    ASSERT_EQ(route->Count(), 4);
    EXPECT_EQ(route->Next(3), 0);
    EXPECT_EQ(route->Previous(0), 3);
    EXPECT_FLOAT_EQ(route->TargetSpeedOf(2), 40);
    EXPECT_NEAR(route->TurnAngleAt(1), 90, 1e-3);
    // The flag is read at each query, so the same route changes its answers at once: the ends now
    // return themselves, and waypoint 0 has no leg arriving to turn from.
    route->closed = false;
    EXPECT_EQ(route->Next(3), 3);
    EXPECT_EQ(route->Previous(0), 0);
    EXPECT_FLOAT_EQ(route->TurnAngleAt(0), 0);
    EXPECT_EQ(route->Nearest({39, 0, 38}), 2);
}

TEST_F(RouteFixture, DriverCountsLapsAsItPassesTheStart) {
    auto* carObj = engine.Scenes().Active()->CreateObject("Car");
    carObj->AddComponent<vk::CarController>();
    auto* driver = carObj->AddComponent<vk::AIDriver>();
    driver->canDrive = true;
    carObj->transform().SetPosition({2, 0, 0});
    // Needs the car placed first: 2 m past waypoint 0 on the first side, it must aim for 1, though
    // 0 is nearer.
    driver->SetRoute(route);
    EXPECT_EQ(driver->currentWaypoint, 1);
    // Carry the car around the square three times, a metre at a time.
    const Vec3 corners[] = {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}};
    for (int lap = 0; lap < 3; ++lap)
        for (int side = 0; side < 4; ++side) {
            Vec3 a = corners[side], b = corners[(side + 1) % 4];
            for (int m = 0; m <= 40; ++m) {
                // Position is overwritten before each frame, so progress never depends on the
                // driver's own driving. The last side ends exactly on corner 0, which completes
                // the third lap.
                carObj->transform().SetPosition(a + (b - a) * (m / 40.0f));
                engine.Frame(1 / 60.0f);
            }
        }
    EXPECT_EQ(driver->laps, 3);
}

TEST(AIDriverLogic, SteersTowardTheAimAndHoldsTheTargetSpeed) {
    struct Case {
        const char* what;
        Vec3 aim;
        float speed, target;
        int steerSign;  // -1 left, 0 straight, 1 right
        bool gas, brake;
    };
    const Case cases[] = {
        {"straight ahead, too slow", {0, 0, 20}, 10, 60, 0, true, false},
        {"aim to the right", {10, 0, 10}, 30, 30, 1, false, false},
        {"aim to the left", {-10, 0, 10}, 30, 30, -1, false, false},
        {"much too fast brakes", {0, 0, 20}, 90, 40, 0, false, true},
    };
    for (const auto& c : cases) {
        // The car faces +z, so +x is right: aim (10, 0, 10) lies 45° to the right. Equal speed and
        // target must give neither pedal.
        auto in = vk::AIDriver::Steer({0, 0, 0}, {0, 0, 1}, c.speed, c.aim, c.target, 30);
        if (c.steerSign == 0) EXPECT_NEAR(in.steer, 0, 1e-4) << c.what;
        else EXPECT_EQ(in.steer > 0 ? 1 : -1, c.steerSign) << c.what;
        EXPECT_EQ(in.gas > 0, c.gas) << c.what;
        EXPECT_EQ(in.brake > 0, c.brake) << c.what;
    }
}

TEST(AIDriverLogic, SharperAndTighterCornersAreTakenSlower) {
    const float gentle = vk::AIDriver::CornerSpeed(20, 30, 30, 0.8f);
    const float square = vk::AIDriver::CornerSpeed(90, 30, 30, 0.8f);
    const float tight = vk::AIDriver::CornerSpeed(90, 8, 8, 0.8f);
    EXPECT_GT(gentle, square);
    EXPECT_GT(square, tight);
    // On a circle through the points, 1° with 30 m legs still means about 418 km/h, so exceeding
    // 1000 needs slight bends treated as straight.
    EXPECT_GT(vk::AIDriver::CornerSpeed(1, 30, 30, 0.8f), 1000) << "a straight has no limit";
    // A 90° turn between 30 m legs is a curve of about 21 m radius: about 47 km/h at 0.8 g.
    EXPECT_NEAR(square, 46.5f, 3);
}
