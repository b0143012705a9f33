// Steering a player can hold, on every roster car: a short key tap at speed changes lane and
// leaves the car straight, while full lock at walking pace still turns a tight circle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/TestTrack.h"
#include "game/state/RunState.h"
#include "game/vehicle/StuntCarController.h"

using namespace game;

using eng::DriveControl;
using eng::Input;
using eng::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

float Yaw(const eng::Transform& t) {
    const Vec3 f = t.Forward();
    return std::atan2(f.x, f.z) * eng::math::kRad2Deg;
}

// One roster car on the speedway, driven with the keys as a player would.
struct SpeedwayCar {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    StuntCarController* car = nullptr;

    explicit SpeedwayCar(int vehicle) {
        CurrentRun().menu.CurrentMode = 0;
        eng::Prefs::OpenInMemory();
        eng::Prefs::SetInt("CurrentVehicle", vehicle);
        game::InstallBuildList(engine.Scenes());
        EXPECT_TRUE(engine.Scenes().LoadNow("TestTrack"));
        engine.Frame(kFrame);
        car = StuntCarController::Player();
        car->transform().SetPositionAndRotation(game::TestTrack::kSpeedwayStart, eng::math::Euler(0, 0, 0));
        engine.RunFor(1.0);
    }
    ~SpeedwayCar() {
        Input::ReleaseAll();
        eng::Prefs::OpenInMemory();
    }
    // Holds the gas until the car runs at `kmh`, then cruises there for a second.
    bool ReachSpeed(float kmh) {
        for (int i = 0; i < 60 * 30 && car->Speed() < kmh; ++i) Cruise(kmh, 1);
        for (int i = 0; i < 60; ++i) Cruise(kmh, 1);
        return std::fabs(car->Speed() - kmh) < 6;
    }
    // Frames with the gas held only below `kmh`: the player's foot keeps the speed.
    void Cruise(float kmh, int frames) {
        for (int i = 0; i < frames; ++i) {
            Input::SetDrive(DriveControl::Gas, car->Speed() < kmh);
            engine.Frame(kFrame);
        }
    }
    float YawRate() const {  // degrees per second about the world's up axis
        return car->Body()->AngularVelocity().y * eng::math::kRad2Deg;
    }
    // Angle between where the car points and where it goes, degrees.
    float SideSlip() const {
        Vec3 v = car->Velocity(), f = car->transform().Forward();
        v.y = f.y = 0;
        if (glm::length(v) < 1) return 0;
        return std::fabs(eng::math::SignedAngle(f, v, eng::math::kUp));
    }
};

}  // namespace

TEST(SteeringFeel, ATapAtSpeedChangesLaneAndLeavesTheCarStraight) {
    struct Case {
        float kmh;
        DriveControl key;
    };
    const Case cases[] = {{60, DriveControl::Left}, {60, DriveControl::Right}, {100, DriveControl::Left}};
    for (int vehicle = 0; vehicle < game::CarCount(); ++vehicle)
        for (const auto& c : cases) {
            SCOPED_TRACE(game::CarRoster()[vehicle].displayName + " at " + std::to_string(int(c.kmh)) + " km/h");
            SpeedwayCar s(vehicle);
            ASSERT_TRUE(s.ReachSpeed(c.kmh)) << s.car->Speed();
            const float before = Yaw(s.car->transform());
            Input::SetDrive(c.key, true);
            s.Cruise(c.kmh, 18);  // 0.3 s
            Input::SetDrive(c.key, false);
            s.Cruise(c.kmh, 90);
            const float turned = eng::math::DeltaAngle(before, Yaw(s.car->transform()));
            EXPECT_LT(std::fabs(turned), 20) << "heading change";
            EXPECT_GT(std::fabs(turned), 0.5f) << "the tap does steer";
            EXPECT_EQ(turned < 0, c.key == DriveControl::Left) << "it turns the way of the key";
            EXPECT_LT(std::fabs(s.YawRate()), 3) << "no longer turning";
            EXPECT_LT(s.SideSlip(), 4) << "going where it points";
            EXPECT_GT(s.car->Speed(), c.kmh - 15) << "still at speed";
        }
}

TEST(SteeringFeel, FullLockAtWalkingPaceTurnsATightCircle) {
    for (int vehicle = 0; vehicle < game::CarCount(); ++vehicle) {
        SCOPED_TRACE(game::CarRoster()[vehicle].displayName);
        SpeedwayCar s(vehicle);
        // Start at the left edge of the speedway so the turn to the right stays on it.
        s.car->transform().SetPosition(game::TestTrack::kSpeedwayStart + Vec3(-6.5f, 0, 100));
        s.engine.RunFor(0.5);
        ASSERT_TRUE(s.ReachSpeed(20));
        Input::SetDrive(DriveControl::Right, true);
        s.Cruise(20, 45);  // the wheel eases to full lock
        EXPECT_NEAR(s.car->SteerAngle(), s.car->maxSteerAngle, 1) << "full lock at 20 km/h";
        // The radius of the path over the next second: distance driven over the angle turned.
        float turned = 0, driven = 0, last = Yaw(s.car->transform());
        Vec3 at = s.car->transform().Position();
        for (int i = 0; i < 60; ++i) {
            s.Cruise(20, 1);
            const float y = Yaw(s.car->transform());
            turned += eng::math::DeltaAngle(last, y);
            last = y;
            const Vec3 p = s.car->transform().Position();
            driven += glm::length(p - at);
            at = p;
        }
        ASSERT_GT(turned, 20) << "it turns right";
        EXPECT_LT(driven / (turned * eng::math::kDeg2Rad), 8) << "radius in metres";
    }
}
