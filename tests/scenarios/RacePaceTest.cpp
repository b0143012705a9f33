// The computer drivers' pace in a race: the race's own pace times each driver's skill, and the
// light catch-up that only changes the speeds they aim for (a car behind the player a little
// keener, one well ahead a little easier), never the car itself.
#include "tests/scenarios/RaceFixture.h"

#include "game/race/RacePace.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"

using namespace game;

TEST(RacePace, CatchUpIsLightAndBounded) {
    struct Case {
        float gap;  // metres behind the player (below 0: ahead)
        float factor;
    } cases[] = {{-1000, 0.95f}, {-90, 0.95f}, {-45, 0.975f}, {0, 1.0f},
                 {30, 1.025f},   {60, 1.05f},  {400, 1.05f}};
    for (const Case& c : cases) EXPECT_NEAR(RacePace::CatchUp(c.gap), c.factor, 1e-4f) << c.gap << " m";
}

TEST(RacePace, ProgressIsTheDistanceAlongTheRoute) {
    Race r(41);
    vk::WaypointContainer& route = *r.race->waypointContainers[1];
    ASSERT_GT(route.Count(), 6);
    float along = 0;
    for (int i = 0; i + 1 < route.Count() && i < 6; ++i) {
        const eng::Vec3 a = route.PositionOf(i), b = route.PositionOf(i + 1);
        const eng::Vec3 mid = (a + b) * 0.5f;
        eng::Vec3 leg = b - a;
        leg.y = 0;
        EXPECT_NEAR(RacePace::Progress(route, a, i), along, 0.05f) << "waypoint " << i;
        EXPECT_NEAR(RacePace::Progress(route, mid, i), along + glm::length(leg) / 2, 0.05f) << "half way on leg " << i;
        along += glm::length(leg);
    }
}

TEST(RacePace, DriversAimAtTheirSkillTimesTheRacePaceAndCatchUpOnThePlayer) {
    Race r(43);
    r.StartRace();
    vk::WaypointContainer& route = *r.race->waypointContainers[3];
    r.Run(3);
    for (int i = 0; i < 3; ++i) {
        RacePace& pace = *r.Ai(i).GetComponent<RacePace>();
        EXPECT_FLOAT_EQ(pace.racePace, MultiplayerModeController::PaceOf(3));
        EXPECT_GT(pace.skill, 0.5f);
    }
    // The player far down the road: every computer car is behind it and pushes.
    const int far = std::min(route.Count() - 1, 12);
    r.Player().transform().SetPosition(route.PositionOf(far) + eng::Vec3(0, 1, 0));
    r.Player().GetComponent<TrackPoint>()->activeWaypointIndex = far;
    r.Frame();
    for (int i = 0; i < 3; ++i) {
        RacePace& pace = *r.Ai(i).GetComponent<RacePace>();
        auto& driver = *r.Ai(i).GetComponent<vk::AIDriver>();
        EXPECT_NEAR(pace.catchUp, 1 + RacePace::kPushMax, 1e-4f) << "car " << i;
        EXPECT_NEAR(driver.speedFactor, pace.skill * pace.racePace * pace.catchUp, 1e-5f) << "car " << i;
    }
    // The player back on the grid: the cars ahead of it ease off, by no more than the limit.
    r.Player().transform().SetPosition(route.PositionOf(0) - eng::Vec3(0, 0, 30));
    r.Player().GetComponent<TrackPoint>()->activeWaypointIndex = 0;
    r.Run(8);
    for (int i = 0; i < 3; ++i) {
        RacePace& pace = *r.Ai(i).GetComponent<RacePace>();
        EXPECT_LT(pace.catchUp, 1.0f) << "car " << i;
        EXPECT_GE(pace.catchUp, 1 - RacePace::kEaseMax - 1e-5f) << "car " << i;
    }
}
