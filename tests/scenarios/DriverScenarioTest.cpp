// The computer driver on the test track: three laps of the oval on the road, and the stunt strip
// (ramp, gap, landing, moving platform) with the player's own car.
#include "TestTrackFixture.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/CarTemplates.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/WaypointContainer.h"

using eng::Vec3;
using game::TestTrack;
using qh_test::TestTrackFixture;

TEST_F(TestTrackFixture, ComputerDriverLapsTheOvalThreeTimesOnTheRoad) {
    auto* routeObj = eng::SceneManager::GetActiveScene().Find("OvalRoute");
    ASSERT_NE(routeObj, nullptr);
    auto* route = routeObj->GetComponent<vk::WaypointContainer>();
    ASSERT_GE(route->Count(), 8);
    const Vec3 start = route->PositionOf(0) + Vec3(0, 0.3f, 0);
    eng::GameObject* ai = eng::Instantiate(*game::AICarTemplate(2), start, eng::math::Euler(0, 0, 0));
    auto* driver = ai->GetComponent<vk::AIDriver>();
    ASSERT_NE(driver, nullptr);
    driver->SetRoute(route);
    driver->canDrive = true;
    float worst = 0, lowest = 10;
    double t = 0;
    while (driver->laps < 3 && t < 240) {
        engine.Frame(qh_test::kFrame);
        t += qh_test::kFrame;
        const Vec3 p = ai->transform().Position();
        worst = std::max(worst, TestTrack::OvalOffset(p));
        lowest = std::min(lowest, p.y);
    }
    EXPECT_EQ(driver->laps, 3) << "after " << t << " s";
    EXPECT_LT(worst, TestTrack::kRoadHalfWidth - 1.0f) << "the car's centre stays a metre inside the edge";
    EXPECT_GT(lowest, -1.0f) << "never fell off";
}

TEST_F(TestTrackFixture, ComputerDriverTakesTheRampClearsTheGapAndLands) {
    auto* routeObj = eng::SceneManager::GetActiveScene().Find("StripRoute");
    ASSERT_NE(routeObj, nullptr);
    auto* driver = car->gameObject().AddComponent<vk::AIDriver>();
    driver->SetRoute(routeObj->GetComponent<vk::WaypointContainer>());
    driver->canDrive = true;
    bool flewOverGap = false, landedAfterGap = false;
    float lowest = 10, highest = -10;
    for (int i = 0; i < 60 * 60 && Pos().z < 320; ++i) {
        engine.Frame(qh_test::kFrame);
        const Vec3 p = Pos();
        lowest = std::min(lowest, p.y);
        if (p.z > TestTrack::kRampEndZ && p.z < TestTrack::kLandingStartZ) {
            highest = std::max(highest, p.y);
            if (!car->AnyWheelGrounded()) flewOverGap = true;
        }
        if (flewOverGap && p.z > TestTrack::kLandingStartZ && car->AnyWheelGrounded()) landedAfterGap = true;
    }
    EXPECT_TRUE(flewOverGap);
    EXPECT_TRUE(landedAfterGap);
    EXPECT_GT(highest, 2.0f) << "launched off the ramp";
    EXPECT_GT(lowest, -1.0f) << "never dropped into the gap";
    EXPECT_GE(Pos().z, 300) << "drove on over the moving platform";
    EXPECT_LT(std::fabs(Pos().x), TestTrack::kRoadHalfWidth);
}
