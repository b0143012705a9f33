// The computer driver on the test track: three laps of the oval on the road, and the stunt strip
// (ramp, gap, landing, moving platform) with the player's own car.
#include "TestTrackFixture.h"

#include <algorithm>
#include <string>

#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/Collision.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/CarTemplates.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/WaypointContainer.h"

using namespace game;

using eng::Vec3;
using game::TestTrack;
using qh_test::TestTrackFixture;

// Frames are stepped one by one until the third lap is counted or 240 simulated seconds have
// passed, so a car that gets stuck ends the loop and fails on the lap count instead of hanging the
// run.
TEST_F(TestTrackFixture, ComputerDriverLapsTheOvalThreeTimesOnTheRoad) {
    auto* routeObj = eng::SceneManager::GetActiveScene().Find("OvalRoute");
    ASSERT_NE(routeObj, nullptr);
    auto* route = routeObj->GetComponent<vk::WaypointContainer>();
    ASSERT_GE(route->Count(), 8);
    // Starts 0.3 above the first waypoint, so the car drops onto the road and does not begin
    // inside it.
    const Vec3 start = route->PositionOf(0) + Vec3(0, 0.3f, 0);
    eng::GameObject* ai = eng::Instantiate(*game::AICarTemplate(2), start, eng::math::Euler(0, 0, 0));
    auto* driver = ai->GetComponent<vk::AIDriver>();
    ASSERT_NE(driver, nullptr);
    driver->SetRoute(route);
    driver->canDrive = true;
    // Running extremes over the whole drive: worst can only grow from 0 and lowest can only fall
    // from 10, so a single bad frame is kept even if the car recovers afterwards.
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

// The driver component is added to the fixture's own car, not to one made from a computer-car
// template, so this run covers the player's car under route control. The loop gives up after 3600
// frames if z = 320 is not reached.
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
        // Height and flight count only between the end of the ramp and the start of the landing. A
        // hop elsewhere on the strip cannot pass for the jump.
        if (p.z > TestTrack::kRampEndZ && p.z < TestTrack::kLandingStartZ) {
            highest = std::max(highest, p.y);
            if (!car->AnyWheelGrounded()) flewOverGap = true;
        }
        // Landing needs a flight seen earlier, so wheels touching beyond the gap prove nothing
        // unless the car was in the air over it.
        if (flewOverGap && p.z > TestTrack::kLandingStartZ && car->AnyWheelGrounded()) landedAfterGap = true;
    }
    EXPECT_TRUE(flewOverGap);
    EXPECT_TRUE(landedAfterGap);
    EXPECT_GT(highest, 2.0f) << "launched off the ramp";
    EXPECT_GT(lowest, -1.0f) << "never dropped into the gap";
    EXPECT_GE(Pos().z, 300) << "drove on over the moving platform";
    EXPECT_LT(std::fabs(Pos().x), TestTrack::kRoadHalfWidth);
}

namespace {
// Remembers what the car ran into.
struct Bumps : eng::Component {
    // Names are kept, not pointers, and the test looks its obstacle up by name; each obstacle
    // therefore needs a name of its own.
    std::vector<std::string> hits;
    void OnCollisionEnter(const eng::Collision& c) override {
        if (c.gameObject) hits.push_back(c.gameObject->Name());
    }
};
}  // namespace

// Runs the same course twice in one scene, first with rays and then without. The second pass is
// the control: it proves the block really stands in the car's way, so missing it in the first pass
// must come from steering.
TEST_F(TestTrackFixture, ComputerDriverSteersRoundAnObstacleOnlyWhileItsRaysAreOn) {
    for (bool rays : {true, false}) {
        auto& scene = eng::SceneManager::GetActiveScene();
        const Vec3 a = TestTrack::kSpeedwayStart;
        auto* routeObj = scene.CreateObject(rays ? "LaneA" : "LaneB");
        auto* route = routeObj->AddComponent<vk::WaypointContainer>();
        route->closed = false;
        // The two lanes lie 8 apart, at a.x - 4 and a.x + 4, because the first pass leaves its
        // block and route in the scene. Blocks 2.5 wide leave 5.5 clear between them.
        const float x = a.x + (rays ? -4.0f : 4.0f);
        route->AddWaypoint({x, 0, a.z + 20}, 60);
        // The last waypoint is far beyond the stopping point at a.z + 140, so the end of the open
        // route plays no part in the result.
        route->AddWaypoint({x, 0, a.z + 1000}, 60);
        auto* block = scene.CreateObject(rays ? "ObstacleA" : "ObstacleB");
        block->transform().SetPosition({x, 1, a.z + 110});
        block->AddComponent<eng::BoxCollider>()->size = {2.5f, 2, 2.5f};
        eng::GameObject* ai = eng::Instantiate(*game::AICarTemplate(1), {x, 0.2f, a.z}, eng::math::Euler(0, 0, 0));
        auto* bumps = ai->AddComponent<Bumps>();
        auto* driver = ai->GetComponent<vk::AIDriver>();
        driver->SetRoute(route);
        driver->useRays = rays;
        driver->canDrive = true;
        bool sawIt = false;
        for (int i = 0; i < 60 * 20 && ai->transform().Position().z < a.z + 140; ++i) {
            engine.Frame(qh_test::kFrame);
            // Latched, because the obstacle is no longer ahead once the car has passed it and the
            // reading at the end of the loop would miss it.
            sawIt = sawIt || driver->ObstacleAhead();
        }
        const bool hitBlock = std::find(bumps->hits.begin(), bumps->hits.end(), block->Name()) != bumps->hits.end();
        if (rays) {
            EXPECT_TRUE(sawIt);
            EXPECT_FALSE(hitBlock) << "steered round it";
            EXPECT_GT(ai->transform().Position().z, a.z + 130) << "and drove on";
        } else {
            EXPECT_FALSE(sawIt) << "no rays cast";
            EXPECT_TRUE(hitBlock) << "ran straight into it";
        }
        // Only the car is removed, so it does not go on driving while the second pass runs.
        eng::Destroy(ai);
    }
}

// Goes through waiting, driving, stopping and standing still on one car. The early check matters:
// without it, a car that ignores canDrive would go unnoticed.
TEST_F(TestTrackFixture, ComputerCarStopsWhenItsDriveSwitchControlAndEngineGoOff) {
    const Vec3 a = TestTrack::kSpeedwayStart;
    auto* route = eng::SceneManager::GetActiveScene().CreateObject("Lane")->AddComponent<vk::WaypointContainer>();
    route->closed = false;
    route->AddWaypoint({a.x, 0, a.z + 10}, 90);
    route->AddWaypoint({a.x, 0, a.z + 2000}, 90);
    eng::GameObject* ai = eng::Instantiate(*game::AICarTemplate(3), a, eng::math::Euler(0, 0, 0));
    auto* driver = ai->GetComponent<vk::AIDriver>();
    auto* aiCar = ai->GetComponent<StuntCarController>();
    driver->SetRoute(route);
    engine.RunFor(2.0);
    EXPECT_LT(aiCar->Speed(), 1) << "waits until its drive switch is set";
    driver->canDrive = true;
    engine.RunFor(8.0);
    EXPECT_GT(aiCar->Speed(), 60);
    // As the race's finish does: switch off, take control away, stop the engine.
    driver->canDrive = false;
    aiCar->canControl = false;
    aiCar->KillEngine();
    engine.RunFor(6.0);
    EXPECT_LT(aiCar->Speed(), 1);
    // Speed below 1 could still hide a slow creep, so the position is noted here and compared
    // again two seconds later.
    const Vec3 stopped = ai->transform().Position();
    EXPECT_GT(stopped.y, -1) << "stopped on the road";
    engine.RunFor(2.0);
    EXPECT_LT(glm::length(ai->transform().Position() - stopped), 0.3f) << "and stays stopped";
}

// Each roster index gets a new engine, store and scene, so nothing carries over from the car
// before. Both cars drive at the same time in that scene.
TEST(RosterDriving, EveryCarLapsTheOvalAndJumpsTheGapUnderTheComputerDriver) {
    for (int k = 0; k < game::CarCount(); ++k) {
        eng::Engine engine;
        eng::InputModule input;
        eng::Prefs::OpenInMemory();
        // Stored before the scene is loaded, so the choice is already there for anything that
        // reads it during the load.
        eng::Prefs::SetInt("CurrentVehicle", k);
        game::InstallBuildList(engine.Scenes());
        ASSERT_TRUE(engine.Scenes().LoadNow("TestTrack"));
        auto& scene = eng::SceneManager::GetActiveScene();
        // The player's car takes the strip.
        auto* player = StuntCarController::Player();
        auto* pd = player->gameObject().AddComponent<vk::AIDriver>();
        pd->SetRoute(scene.Find("StripRoute")->GetComponent<vk::WaypointContainer>());
        pd->canDrive = true;
        // Its computer twin laps the oval.
        auto* oval = scene.Find("OvalRoute")->GetComponent<vk::WaypointContainer>();
        eng::GameObject* ai = eng::Instantiate(*game::AICarTemplate(k), oval->PositionOf(0) + Vec3(0, 0.3f, 0),
                                               eng::math::Euler(0, 0, 0));
        auto* driver = ai->GetComponent<vk::AIDriver>();
        driver->SetRoute(oval);
        driver->canDrive = true;
        float worst = 0, lowestAi = 10, lowestPlayer = 10;
        // Only the computer car's lap ends this loop. The player's car gets no time of its own: it
        // must be past the gap by the time the twin finishes one lap.
        for (int i = 0; i < 60 * 60 && driver->laps < 1; ++i) {
            engine.Frame(qh_test::kFrame);
            worst = std::max(worst, TestTrack::OvalOffset(ai->transform().Position()));
            lowestAi = std::min(lowestAi, ai->transform().Position().y);
            lowestPlayer = std::min(lowestPlayer, player->transform().Position().y);
        }
        EXPECT_EQ(driver->laps, 1) << game::CarRoster()[k].displayName;
        EXPECT_LT(worst, TestTrack::kRoadHalfWidth - 1.0f) << game::CarRoster()[k].displayName;
        EXPECT_GT(lowestAi, -1.0f) << game::CarRoster()[k].displayName;
        EXPECT_GT(lowestPlayer, -1.0f) << game::CarRoster()[k].displayName << " fell at the gap";
        EXPECT_GT(player->transform().Position().z, TestTrack::kLandingStartZ) << game::CarRoster()[k].displayName;
    }
    // Opens a new store so that the last car index does not stay behind for later tests.
    eng::Prefs::OpenInMemory();
}

TEST_F(TestTrackFixture, ComputerDriverChangesLaneAtSpeedWithThePlayersSteeringLock) {
    // Down the speedway at 120 km/h, then a lane 5 m to the right from 600 m on.
    auto& scene = eng::SceneManager::GetActiveScene();
    const Vec3 s = TestTrack::kSpeedwayStart;
    constexpr float kShiftZ = 600, kLane = 5;
    auto* wc = scene.CreateObject("LaneRoute")->AddComponent<vk::WaypointContainer>();
    wc->closed = false;
    // Lays 121 waypoints, 20 apart. The one at z = 580 is still in the old lane and the one at 600
    // is 5 to the side, so the route itself crosses over within 20.
    for (float z = 0; z <= 2400; z += 20) wc->AddWaypoint(s + Vec3(z < kShiftZ ? 0 : kLane, 0, z), 120);
    Place(s);
    auto* driver = car->gameObject().AddComponent<vk::AIDriver>();
    // With rays off, an obstacle reading cannot mix into the steering that is measured here.
    driver->useRays = false;
    driver->SetRoute(wc);
    driver->canDrive = true;
    // A settledAt of -1 means the new lane has not been reached yet; slowest starts high so that
    // the first measured speed replaces it.
    float overshoot = 0, firmest = 0, slowest = 1e3f, settledAt = -1;
    for (int i = 0; i < 60 * 60 && Pos().z < s.z + kShiftZ + 300; ++i) {
        engine.Frame(qh_test::kFrame);
        const Vec3 p = Pos();
        // Leaves out the run-up. The car starts from rest, so counting those frames would pull
        // slowest down to almost nothing.
        if (p.z < s.z + kShiftZ - 100) continue;
        slowest = std::min(slowest, car->Speed());
        // How much of the lock a player would have at this speed the driver's wheels use.
        firmest = std::max(firmest, std::abs(car->SteerAngle()) / car->SteerLock());
        // Negative until the car reaches the new lane and positive beyond it: at s.x + 2 it is -3,
        // which leaves overshoot at 0.
        const float off = p.x - (s.x + kLane);
        overshoot = std::max(overshoot, off);
        // Keeps only the first arrival within 0.3 of the lane, as a distance past the shift: at
        // s.z + 645 it stores 45.
        if (settledAt < 0 && p.z > s.z + kShiftZ && std::abs(off) < 0.3f) settledAt = p.z - (s.z + kShiftZ);
    }
    EXPECT_GT(slowest, 85) << "the lane change is taken at speed";
    EXPECT_GT(firmest, 0.5f) << "at speed the driver turns its wheels as far as a player's keys would";
    EXPECT_LT(overshoot, 0.15f) << "it reaches the new lane without swinging past it";
    // Needed beside the upper limit below, since a car that never settles leaves -1, which is also
    // less than 60.
    EXPECT_GE(settledAt, 0) << "it reaches the new lane";
    EXPECT_LT(settledAt, 60) << "within a few car lengths of the shift";
}
