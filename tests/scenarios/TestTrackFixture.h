#pragma once
// A headless game on the test track: the build list, input and silent audio, the player's car.
#include <gtest/gtest.h>

#include <vector>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/TestTrack.h"
#include "game/vehicle/CrossSceneState.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/VehicleEvents.h"
#include "vehiclekit/Vehicles.h"

namespace qh_test {

constexpr float kFrame = 1.0f / 60.0f;

// Records the car reports with the game time they came at.
struct ReportLog : vk::VehicleEvents {
    std::vector<double> airborne, ground;
    void OnGroundContact(vk::CarController&) override { ground.push_back(eng::Time::Now()); }
    void OnAirborneFiveSeconds(vk::CarController&) override { airborne.push_back(eng::Time::Now()); }
};

struct TestTrackFixture : ::testing::Test {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    game::StuntCarController* car = nullptr;
    eng::Rigidbody* body = nullptr;
    ReportLog reports;

    void SetUp() override {
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        ASSERT_TRUE(engine.Scenes().LoadNow("TestTrack"));
        engine.Frame(kFrame);
        car = game::StuntCarController::Player();
        ASSERT_NE(car, nullptr);
        body = car->Body();
        ASSERT_NE(body, nullptr) << car->gameObject().Name() << " rb " << (car->GetComponent<eng::Rigidbody>() != nullptr) << " created " << car->Created();
        vk::Vehicles::AddListener(&reports);
    }
    void TearDown() override {
        vk::Vehicles::RemoveListener(&reports);
        eng::Input::ReleaseAll();
    }
    // Puts the car at a spot heading north (or `yaw`), at rest, and lets it settle.
    void Place(const eng::Vec3& p, float yaw = 0, double settle = 1.0) {
        car->transform().SetPositionAndRotation(p, eng::math::Euler(0, yaw, 0));
        body->SetVelocity(eng::Vec3(0));
        body->SetAngularVelocity(eng::Vec3(0));
        engine.RunFor(settle);
    }
    void Hold(eng::DriveControl c, bool on) { eng::Input::SetDrive(c, on); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    eng::Vec3 Pos() const { return car->transform().Position(); }
    // Steers with the left and right keys toward the line x = laneX ahead, as a player would.
    void KeepInLane(float laneX) {
        const eng::Vec3 p = Pos();
        const eng::Vec3 aim{laneX, p.y, p.z + 40};
        const float steer = vk::AIDriver::Steer(p, car->transform().Forward(), car->Speed(), aim, 0, car->maxSteerAngle).steer;
        Hold(eng::DriveControl::Right, steer > 0.05f);
        Hold(eng::DriveControl::Left, steer < -0.05f);
    }
};

}  // namespace qh_test
