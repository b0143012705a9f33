// No car stays pinned: a car pressing its nose into a rail's blunt end swings off it and drives
// on without anyone pressing reset, and the reset of a stuck car puts it back where it can drive
// on — on level road with a run-up, not on a kicker's lip, and on open ground where it stands;
// a rail met at a shallow angle turns the car along it, never lets it climb or stops it dead.
#include "game/vehicle/PlayerCar.h"
#include "tests/scenarios/FreeDriveFixture.h"
#include "tests/scenarios/RaceFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"

#include <cmath>

#include "engine/systems/input/Input.h"
#include "engine/systems/physics/Physics.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/RoadReset.h"
#include "game/stunt/StuckWatch.h"
#include "vehiclekit/CarController.h"

using namespace game;
using eng::Vec3;

TEST(PinnedCar, ANosePressedIntoARailsEndSwingsOffItAndDrivesOn) {
    // Free drive's first road on the home island begins at x = 75; its left rail's end stands
    // there at z = 4.6-5.0. The car comes at it over the grass, its middle in line with the rail.
    FreeDrive f;
    const Vec3 at{72.6f, 1.6f, 4.7f};
    f.Teleport(at, {0, 90, 0});
    f.Body()->SetVelocity({20 / 3.6f, 0, 0});
    eng::Input::SetDrive(eng::DriveControl::Gas, true);
    float stillFor = 0, longestStill = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        f.engine.Frame(1 / 60.f);
        stillFor = game::PlayerCar::Vehicle()->Speed() < 3 ? stillFor + 1 / 60.f : 0;
        longestStill = std::max(longestStill, stillFor);
    }
    eng::Input::ReleaseAll();
    EXPECT_LT(longestStill, 2.0f) << "never stood pressed against the rail's end for long";
    EXPECT_GT(glm::length(f.CarPosition() - at), 10) << "and drove on";
    EXPECT_EQ(f.gm->gameObject().GetComponent<StuckWatch>()->Recoveries(), 0) << "by itself, with no reset";
}

TEST(PinnedCar, TheResetPutsAStuckCarWhereItCanDriveOn) {
    struct Case {
        const char* what;
        float along;  // metres along level 0's first kicker, from its foot (24 m long in the level)
        bool onLip;
    };
    // Stuck on the kicker near its lip, or at its foot: put down at rest there, the car could
    // not make the jump, so it goes back to level road with a run-up ahead.
    const Case cases[] = {{"hung on the lip", 23.5f, true}, {"at the kicker's foot", 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StuntLevel lv(0);
        eng::GameObject* ramp = lv.LevelObject("Ramp(Clone)");
        ASSERT_NE(ramp, nullptr);
        const Vec3 fwd = ramp->transform().Forward();
        const Vec3 foot = ramp->transform().Position() - fwd * (10 * 1.2f);
        const RoadReset* road = lv.gm->gameObject().GetComponent<RoadReset>();
        ASSERT_NE(road, nullptr);
        Vec3 spot, heading;
        ASSERT_TRUE(road->FindSpot(foot + fwd * c.along + Vec3(0, 2, 0), spot, heading, &lv.Car()));
        EXPECT_LT(glm::dot(spot - foot, fwd), -5.0f) << "on the road before the kicker, not on its slope";
        EXPECT_GT(glm::dot(spot - foot, fwd), -60.0f) << "but not far back";
        EXPECT_GT(glm::dot(heading, fwd), 0.99f) << "facing the jump";
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast(spot + Vec3(0, 1, 0), {0, -1, 0}, hit, 2));
        EXPECT_GT(hit.normal.y, 0.99f) << "level road";
    }
}

TEST(PinnedCar, OnOpenGroundFarFromTheRoadTheResetRightsTheCarWhereItIs) {
    FreeDrive f;
    const Vec3 at{-40, 3, -40};  // the home island's grass, away from the drive to the on-ramp
    f.Teleport(at, {0, 30, 180});
    f.Run(0.5);
    const RoadReset* road = f.gm->gameObject().GetComponent<RoadReset>();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(road->Place(f.Car()));
    f.Run(1.0);
    EXPECT_LT(std::hypot(f.CarPosition().x - at.x, f.CarPosition().z - at.z), 2.0f);
    EXPECT_GT(f.Car().transform().Up().y, 0.95f);
}

TEST(PinnedCar, ACarSteeredIntoABendsInnerRailGlancesOnWithoutClimbingOrStopping) {
    // Race 40's second bend turns 55 degrees left over 110 m; a car 20 m in, turned 28-45 degrees
    // further left than the road, meets the bend's inner (left) rail.
    struct Case {
        float off, kmh;
    };
    const Case cases[] = {{8, 80}, {8, 130}, {25, 80}, {25, 105}, {25, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.off)) + " degrees in, " + std::to_string(int(c.kmh)) + " km/h");
        Race r(40, 0);
        r.StartRace();
        const float bendYaw = 40;
        const Vec3 way{std::sin(glm::radians(bendYaw)), 0, std::cos(glm::radians(bendYaw))};
        const Vec3 at = LevelToWorld(40, {107.295f, 30.0f, 294.791f}) + way * 20.0f + Vec3(0, 0.6f, 0);
        r.Player().transform().SetPosition(at);
        r.Player().transform().SetEulerAngles({0, bendYaw - 20 - c.off, 0});
        game::PlayerCar::Body()->SetVelocity(r.Player().transform().Forward() * (c.kmh / 3.6f));
        eng::Input::SetDrive(eng::DriveControl::Gas, true);
        float rise = 0, slowest = 1e9f;
        for (int i = 0; i < 180; ++i) {
            r.Frame();
            rise = std::max(rise, r.Player().transform().Position().y - at.y);
            if (i > 10) slowest = std::min(slowest, game::PlayerCar::Vehicle()->Speed());
        }
        eng::Input::ReleaseAll();
        EXPECT_LT(rise, 0.3f) << "never up on the rail";
        EXPECT_GT(slowest, c.kmh * 0.5f) << "glanced on at speed, not stopped dead";
        EXPECT_GT(r.Player().transform().Up().y, 0.95f);
        EXPECT_EQ(r.gm->_chances, 4) << "still on the road";
    }
}
