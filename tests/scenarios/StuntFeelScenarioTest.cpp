// The stunt feel on the test track with real physics: flight reports, the spin, the drag table,
// the top speeds by mode, the nitro reserve and the race camera distance.
#include "TestTrackFixture.h"

#include <string>

#include "engine/runtime/Time.h"
#include "game/state/RunState.h"
#include "game/vehicle/CameraShake.h"

using namespace game;

using eng::DriveControl;
using eng::Vec3;
using qh_test::TestTrackFixture;

namespace {
// Heading in degrees from the horizontal part of the forward axis: 0 along +z and 90 along +x. The
// result wraps at 180, so two headings should be compared with DeltaAngle and not by plain
// subtraction.
float Yaw(const eng::Transform& t) {
    Vec3 f = t.Forward();
    return std::atan2(f.x, f.z) * eng::math::kRad2Deg;
}
}  // namespace

TEST_F(TestTrackFixture, LongFlightReportsAirborneEveryFiveSecondsAndGroundAtLanding) {
    Place(game::TestTrack::kSpeedwayStart + Vec3(0, 0, 100));
    ASSERT_TRUE(car->AnyWheelGrounded());
    // Clears what was reported while the car was being placed, so the airborne list holds this
    // flight alone.
    reports = {};
    const double launch = eng::Time::Now();
    body->SetVelocity({0, 62, 0});  // about 12 s up and down again
    // Stays at -1 if the car does not come down within 20 s, which makes the check on the flight
    // time fail.
    double landed = -1;
    while (eng::Time::Now() - launch < 20) {
        Frames(1);
        // The first second is skipped because the wheels may still touch in the frames right after
        // the launch and would pass for a landing.
        if (eng::Time::Now() - launch > 1 && car->AnyWheelGrounded()) {
            landed = eng::Time::Now() - launch;
            break;
        }
    }
    ASSERT_GT(landed, 10.5) << "the car flew";
    // A flight of 12 to 13 s passes the 5 s and 10 s marks but not 15 s, hence exactly two
    // reports.
    ASSERT_EQ(reports.airborne.size(), 2u) << "at 5 s and at 10 s of flight";
    EXPECT_NEAR(reports.airborne[0] - launch, 5.0, 0.1);
    EXPECT_NEAR(reports.airborne[1] - launch, 10.0, 0.1);
    // Ground contact was reported before the launch, then not again until the landing frame.
    ASSERT_FALSE(reports.ground.empty());
    EXPECT_NEAR(reports.ground.back() - launch, landed, 1e-6);
    int during = 0;
    // Looks for ground reports in mid-flight. The first 0.2 s are left out for the wheels leaving
    // the road, and the tiny margin at the end leaves out the landing frame itself.
    for (double t : reports.ground)
        if (t - launch > 0.2 && t - launch < landed - 1e-6) ++during;
    EXPECT_EQ(during, 0);
    EXPECT_EQ(car->timeofCarToStayinAir, 0);
}

TEST_F(TestTrackFixture, SpinRisesTo200AfterFiveSecondsAndLandingKeepsTheRate) {
    Place(game::TestTrack::kSpeedwayStart + Vec3(0, 0, 300));
    body->SetVelocity({0, 38, 0});  // about 7.5 s in the air
    // The wheels have to be off the road before the spin is switched on, because ground contact
    // ends it.
    Frames(5);
    ASSERT_FALSE(car->AnyWheelGrounded());
    car->isUp = true;
    car->isRotate = true;  // as a rotation zone does
    engine.RunFor(5.0);
    EXPECT_NEAR(car->m_InitSpeed, 200, 1.0f);
    // The car turns at that rate now.
    const float before = Yaw(car->transform());
    Frames(6);
    // The expected turn is rate × time. With frames of 1/60 s, six of them at 200 degrees per
    // second give 20 degrees. DeltaAngle copes with a heading that passes 180 on the way, and the
    // absolute value leaves the direction open.
    const float turned = eng::math::DeltaAngle(before, Yaw(car->transform()));
    EXPECT_NEAR(std::fabs(turned), 200 * 6 * qh_test::kFrame, 2.0f);
    // Land, then the spin stops but the rate stays for the next zone.
    for (int i = 0; i < 600 && !car->AnyWheelGrounded(); ++i) Frames(1);
    ASSERT_TRUE(car->AnyWheelGrounded());
    // Gives the car a moment to act on the contact before the flag is read.
    Frames(2);
    EXPECT_FALSE(car->isRotate);
    EXPECT_FLOAT_EQ(car->m_InitSpeed, 200);
    const float landedYaw = Yaw(car->transform());
    engine.RunFor(1.0);
    // A spin still running would have turned the car by 200 degrees in this second, which
    // DeltaAngle reads as 160, far above the limit.
    EXPECT_LT(std::fabs(eng::math::DeltaAngle(landedYaw, Yaw(car->transform()))), 15);
}

// On the ground the handbrake with either pedal gives 3, one pedal without it gives 0.01, and no
// pedal gives 0.5 with or without the handbrake. In the air the drag is 0.01 for every combination
// listed, so the pedals stop mattering there.
TEST_F(TestTrackFixture, DragFollowsGroundAirHandbrakeAndPedals) {
    struct Case {
        const char* what;
        bool air, handbrake, gas, brake;
        float drag;
    };
    const Case cases[] = {
        {"ground: handbrake with gas", false, true, true, false, 3},
        {"ground: handbrake with brake", false, true, false, true, 3},
        {"ground: handbrake alone", false, true, false, false, 0.5f},
        {"ground: gas alone", false, false, true, false, 0.01f},
        {"ground: brake alone", false, false, false, true, 0.01f},
        {"ground: nothing", false, false, false, false, 0.5f},
        {"air: handbrake with gas", true, true, true, false, 0.01f},
        {"air: handbrake alone", true, true, false, false, 0.01f},
        {"air: nothing", true, false, false, false, 0.01f},
        {"air: brake", true, false, false, true, 0.01f},
    };
    for (const auto& c : cases) {
        // Pedals left over from the previous row would move the car while it is being placed.
        eng::Input::ReleaseAll();
        Place(game::TestTrack::kSpeedwayStart + Vec3(0, 0, 500), 0, 0.8);
        if (c.air) {
            body->SetVelocity({0, 15, 0});
            // Enough frames to clear the road but far too few to come back down from a launch at
            // 15 units per second.
            Frames(20);
        }
        Hold(DriveControl::Handbrake, c.handbrake);
        Hold(DriveControl::Gas, c.gas);
        Hold(DriveControl::Brake, c.brake);
        Frames(3);
        // Confirms the row's premise first, since the drag values mean nothing if the car is not
        // where the row says it is.
        ASSERT_EQ(car->AnyWheelGrounded(), !c.air) << c.what;
        EXPECT_FLOAT_EQ(body->Drag(), c.drag) << c.what;
        EXPECT_FLOAT_EQ(body->AngularDrag(), c.air ? 0.7f : 0.1f) << c.what;
    }
}

// Runs a single frame after the car is pushed backward, so it sees the immediate reaction: the
// handbrake input goes to 1 and the backward speed is gone.
TEST_F(TestTrackFixture, GasWhileRollingBackInAForwardGearStopsTheRollBack) {
    Place(game::TestTrack::kSpeedwayStart + Vec3(0, 0, 700));
    Hold(DriveControl::Gas, true);
    Frames(2);  // into first gear
    body->SetVelocity({0, 0, -3});
    Frames(1);
    EXPECT_FLOAT_EQ(car->inputs.handbrake, 1);
    // The expected speed is one frame of push starting from zero, not from -3, so the backward
    // motion is removed first and not slowly worked off.
    EXPECT_NEAR(body->Velocity().z, car->RequireSpeed / car->SmoothFactor * qh_test::kFrame, 0.5f);
    EXPECT_GT(body->Velocity().z, -0.5f);
}

TEST_F(TestTrackFixture, GasStopsARollBackAndDrivesOffWhicheverWayTheCarFaces) {
    // Facing north, east, south and south-west on the speedway's wide deck, rolling backward.
    for (float yaw : {0.0f, 90.0f, 180.0f, 225.0f}) {
        SCOPED_TRACE("heading " + std::to_string(int(yaw)));
        Place(game::TestTrack::kSpeedwayStart + Vec3(0, 0, 700), yaw);
        Hold(DriveControl::Gas, true);
        Frames(2);  // into first gear
        // The push is along the car's own axis. A fixed world direction would be a roll-back for
        // only one of the four headings.
        body->SetVelocity(car->transform().Forward() * -3.0f);
        Frames(4);
        // Projecting the velocity on the forward axis gives one test for all headings, with a
        // negative value meaning that the car still rolls back.
        EXPECT_GT(glm::dot(body->Velocity(), car->transform().Forward()), -0.1f) << "the roll-back is stopped";
        engine.RunFor(1.5);
        EXPECT_GT(car->ForwardSpeed(), 2.0f) << "and the car drives off forward";
        Hold(DriveControl::Gas, false);
    }
}

TEST_F(TestTrackFixture, TopSpeedByModeWithAndWithoutNitro) {
    struct Case {
        int mode;
        bool nitro;
        float top;
    };
    const Case cases[] = {{3, false, 150}, {3, true, 180}, {2, false, 110}, {2, true, 130}};
    for (const auto& c : cases) {
        CurrentRun().menu.CurrentMode = c.mode;
        eng::Input::ReleaseAll();
        Place(game::TestTrack::kSpeedwayStart, 0, 0.5);
        Hold(DriveControl::Gas, true);
        Hold(DriveControl::Nitro, c.nitro);
        float top = 0;
        // 2400 frames, or 40 s at 60 frames a second, leave the car time to reach its cap and then
        // stay there.
        for (int i = 0; i < 60 * 40; ++i) {
            car->nitro.reserve = 100;  // a full tank throughout, to find the cap
            // Holds the car on the lane's line so that a long run at full speed does not drift off
            // it.
            KeepInLane(game::TestTrack::kSpeedwayStart.x);
            Frames(1);
            top = std::max(top, car->Speed());
        }
        EXPECT_NEAR(top, c.top, 4.0f) << "mode " << c.mode << (c.nitro ? " with nitro" : "");
        // The peak alone would also accept a brief overshoot followed by a drop, so the speed at
        // the end of the run is checked as well.
        EXPECT_NEAR(car->Speed(), c.top, 5.0f) << "holds the cap";
    }
}

TEST_F(TestTrackFixture, NitroDrains25PerSecondAndRefillsOnlyAfterThreeSeconds) {
    CurrentRun().menu.CurrentMode = 3;
    Place(game::TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(DriveControl::Gas, true);
    Hold(DriveControl::Nitro, true);
    engine.RunFor(2.0);
    // Two seconds at 25 per second take 50 from a full 100.
    EXPECT_NEAR(car->nitro.reserve, 50, 1.5f);
    Hold(DriveControl::Nitro, false);
    // Stops just short of the three-second delay, so the reserve must not have moved yet.
    engine.RunFor(2.9);
    EXPECT_NEAR(car->nitro.reserve, 50, 1.5f);
    engine.RunFor(1.6);
    // By now 4.5 s have passed since the button was let go, 1.5 s of them beyond the delay.
    // Refilling at 25 / 1.5, about 16.7 per second, adds 25 and brings the reserve to about 75.
    EXPECT_NEAR(car->nitro.reserve, 50 + 25 / 1.5f * 1.5f, 2.0f);
}

TEST_F(TestTrackFixture, RaceBoostMovesTheCameraOutTowardTenAndBackTowardSeven) {
    CurrentRun().menu.CurrentMode = 2;
    auto* cam = vk::Vehicles::ActiveCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->Target(), car);
    Place(game::TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(DriveControl::Gas, true);
    Hold(DriveControl::Nitro, true);
    float most = 0;
    for (int i = 0; i < 60 * 3; ++i) {
        // Keeps the tank full so that the distance depends on the boost alone.
        car->nitro.reserve = 100;
        Frames(1);
        most = std::max(most, cam->distance);
    }
    // The camera moves in steps and may pass its target by a part of one step, hence a narrow band
    // above 10 here and a narrow band below 7 after the boost.
    EXPECT_GE(most, 10);
    EXPECT_LT(most, 10.05f);
    Hold(DriveControl::Nitro, false);
    engine.RunFor(3.0);
    EXPECT_LE(cam->distance, 7);
    EXPECT_GT(cam->distance, 6.9f);
}

TEST_F(TestTrackFixture, BoostOutsideRacesWidensTheViewUpToTheCameraCeiling) {
    CurrentRun().menu.CurrentMode = 3;
    auto* cam = vk::Vehicles::ActiveCamera();
    ASSERT_NE(cam, nullptr);
    Place(game::TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(DriveControl::Gas, true);
    for (int i = 0; i < 60 * 4; ++i) {
        KeepInLane(game::TestTrack::kSpeedwayStart.x);
        Frames(1);
    }
    // Taken after four seconds of plain driving, so the later gain can be put down to the nitro
    // and not to ordinary speed.
    const float cruising = cam->CurrentFov();
    EXPECT_GT(cruising, cam->minFov) << "speed widens the view";
    Hold(DriveControl::Nitro, true);
    // The tank is not topped up here: three seconds at 25 per second use 75 of 100, so the boost
    // lasts through the whole loop.
    for (int i = 0; i < 60 * 3; ++i) {
        KeepInLane(game::TestTrack::kSpeedwayStart.x);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(cam->maxFov, 140);
    EXPECT_GT(cam->CurrentFov(), cruising + 10) << "the boost widens it further";
    // The boost raises maxFov to 140, but the angle in use is still held by fovCeiling, so the two
    // limits are checked separately.
    EXPECT_LE(cam->CurrentFov(), cam->fovCeiling);
}

TEST_F(TestTrackFixture, CameraShakeFollowsThePlayersSpeedOnTheGroundAndStopsInTheAir) {
    auto* shake = CameraShake::instance.Get();
    ASSERT_NE(shake, nullptr) << "the chase camera's camera carries the shake";
    Place(game::TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(DriveControl::Gas, true);
    for (int i = 0; i < 60 * 4; ++i) {
        KeepInLane(game::TestTrack::kSpeedwayStart.x);
        Frames(1);
    }
    EXPECT_GT(car->Speed(), 50);
    // The shake grows with speed, for example 0.025 at a speed of 100. The check above that the
    // car is faster than 50 puts the expected value over 0.0125, so a shake of zero cannot slip
    // through the tolerance.
    EXPECT_NEAR(shake->ShakeAmount, car->Speed() * 0.00025f, 0.002f);
    // Adds the lift to the present velocity and keeps the forward speed, so the shake falls to
    // zero because the car is airborne and not because it has stopped.
    body->SetVelocity(body->Velocity() + Vec3(0, 12, 0));
    Frames(20);
    ASSERT_FALSE(car->AnyWheelGrounded());
    EXPECT_FLOAT_EQ(shake->ShakeAmount, 0);
}
