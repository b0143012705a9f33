// The game's additions to the car that do not depend on ground contact: top speed by mode and
// boost, the boost key, the nitro step with its camera effects, the race camera distance, and
// the camera shake.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "game/vehicle/CrossSceneState.h"
#include "game/state/RunState.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/ChaseCamera.h"

using namespace game;

using eng::DriveControl;
using eng::Input;

namespace {

// Builds a small scene by hand, with a car tagged Player, its boost effect and nitro hint as
// children, and a chase camera aimed at it, then plays it in simulated time. A test sets keys with
// Hold, which stay as set until changed, lets Run advance the engine so the car reads them, and
// then checks the car's and camera's public fields. No ground is created, so nothing here may
// depend on the wheels touching. The shake test stands apart and makes its own engine for each
// setting.
struct StuntCarFixture : ::testing::Test {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    eng::Engine engine;
    eng::InputModule input;
    StuntCarController* car = nullptr;
    vk::ChaseCamera* cam = nullptr;
    eng::GameObject* boost = nullptr;
    eng::GameObject* hint = nullptr;

    void SetUp() override {
        auto* scene = engine.Scenes().Active();
        auto* obj = scene->CreateObject("PlayerCar");
        obj->SetTag("Player");
        boost = scene->CreateObject("BoostEffect", &obj->transform());
        hint = scene->CreateObject("UseNitroObj", &obj->transform());
        car = obj->AddComponent<StuntCarController>();
        car->BoostEffect = boost;
        car->UseNitroObj = hint;
        cam = scene->CreateObject("ChaseCamera")->AddComponent<vk::ChaseCamera>();
        cam->SetTarget(car);
    }
    void Hold(DriveControl c, bool on) { Input::SetDrive(c, on); }
    void Run(double seconds) { engine.RunFor(seconds); }
};

}  // namespace

TEST_F(StuntCarFixture, TopSpeedFollowsModeAndBoost) {
    struct Case {
        const char* what;
        int mode;
        bool nitro, brake, autoControl;
        float expected;
    };
    // Career modes have no fixed figure in the table, so their expected value is asked of the car
    // itself and follows its tuning.
    const float own = car->OwnMaxSpeed();
    const Case cases[] = {
        {"race", 2, false, false, false, 110},
        {"race boosting", 2, true, false, false, 130},
        {"free drive", 3, false, false, false, 150},
        {"free drive boosting", 3, true, false, false, 180},
        {"braking cancels the boost", 3, true, true, false, 150},
        {"automatic control ignores the boost key", 3, true, false, true, 150},
        {"career keeps the car's own top speed", 0, true, false, false, own},
        {"second career too", 1, false, false, false, own},
    };
    // All cases share one car, so each sets the mode and all three switches. Otherwise the brake
    // of the fifth case would still cancel the boost in the later ones. The whole table takes 0.8
    // s, which at 25 per second cannot empty the nitro.
    for (const auto& c : cases) {
        CurrentRun().menu.CurrentMode = c.mode;
        car->IsAutoControl = c.autoControl;
        Hold(DriveControl::Nitro, c.nitro);
        Hold(DriveControl::Brake, c.brake);
        Run(0.1);
        EXPECT_FLOAT_EQ(car->maxSpeed, c.expected) << c.what;
    }
}

TEST_F(StuntCarFixture, BoostKeyGivesFullBoostAndPressesTheGas) {
    Hold(DriveControl::Nitro, true);
    Run(0.1);
    EXPECT_FLOAT_EQ(car->inputs.boost, 2.5f);
    EXPECT_GE(car->inputs.gas, 0.99f) << "a boost pulls the throttle along";
    // The nitro key is still held here, so the drop from 2.5 to 1 comes from automatic control and
    // not from letting the key go.
    car->IsAutoControl = true;
    Run(0.1);
    EXPECT_FLOAT_EQ(car->inputs.boost, 1);
    EXPECT_FLOAT_EQ(car->inputs.gas, 1) << "automatic control holds the throttle";
}

TEST_F(StuntCarFixture, NitroDrainsWhileBoostingAndRefillsOnlyAfterThreeSeconds) {
    Hold(DriveControl::Gas, true);
    Hold(DriveControl::Nitro, true);
    Run(2.0);
    // A full reserve of 100 less 2 s at 25 per second leaves 50. The tolerance of 1 allows for
    // 0.04 s of draining, about the length of a step or two.
    EXPECT_NEAR(car->nitro.reserve, 50, 1.0f) << "25 per second";
    EXPECT_TRUE(boost->ActiveSelf());
    EXPECT_FALSE(hint->ActiveSelf());
    Hold(DriveControl::Nitro, false);
    // Stops 0.1 s short of the three-second wait, so a refill that starts early shows up as more
    // than 50.
    Run(2.9);
    EXPECT_NEAR(car->nitro.reserve, 50, 1.0f) << "no refill during the first 3 s";
    EXPECT_FALSE(boost->ActiveSelf());
    Run(1.1);
    EXPECT_GT(car->nitro.reserve, 51);
    // By now 4.0 s have passed since the release, 1.0 s of it after the wait. At 25 / 1.5, about
    // 16.7 per second, the reserve should be near 66.7.
    EXPECT_NEAR(car->nitro.reserve, 50 + 25 / 1.5f * 1.0f, 1.5f);
}

TEST_F(StuntCarFixture, BoostOutsideRacesWidensTheViewAndEasesBackBySpeed) {
    const float minFov = cam->minFov;
    Hold(DriveControl::Gas, true);
    Hold(DriveControl::Nitro, true);
    Run(0.5);
    EXPECT_FLOAT_EQ(cam->maxFov, 140);
    // The distance flag belongs to races; outside them a boost changes only the field of view.
    EXPECT_FALSE(car->increaseCamDis);
    Hold(DriveControl::Nitro, false);
    Run(0.1);
    // Standing still: Lerp(min, max, 0) = min.
    EXPECT_FLOAT_EQ(cam->maxFov, minFov);
}

TEST_F(StuntCarFixture, RaceBoostPullsTheCameraOutToTenAndBackToSeven) {
    CurrentRun().menu.CurrentMode = 2;
    const float startFov = cam->maxFov;
    Hold(DriveControl::Gas, true);
    Hold(DriveControl::Nitro, true);
    Run(0.1);
    EXPECT_TRUE(car->increaseCamDis);
    EXPECT_FALSE(car->decreaseCamDis);
    EXPECT_FLOAT_EQ(cam->maxFov, startFov) << "races move the camera, not the view";
    Run(3.0);  // 6 → 10 takes about 2 s at a quarter of the distance per second
    // Growing by a quarter of itself per second, the distance goes from 6 to 10 in 4 · ln(10 / 6),
    // about 2.04 s, so 3 s is ample. It may pass 10 by the last step only: a step of 0.02 s adds
    // at most 0.25 · 10 · 0.02 = 0.05.
    EXPECT_GE(cam->distance, 10);
    EXPECT_LT(cam->distance, 10.05f);
    Hold(DriveControl::Nitro, false);
    Run(0.1);
    EXPECT_FALSE(car->increaseCamDis);
    EXPECT_TRUE(car->decreaseCamDis);
    Run(3.0);
    // The camera comes to rest at 7, not at the 6 it set out from, and again may overshoot by no
    // more than one small step.
    EXPECT_LE(cam->distance, 7);
    EXPECT_GT(cam->distance, 6.95f);
}

TEST_F(StuntCarFixture, NitroHintHidesThreeSecondsAfterDisableNitro) {
    hint->SetActive(true);
    car->DisableNitro();
    Run(2.9);
    EXPECT_TRUE(hint->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST(CameraShakeTest, ShakesByTheAmountAndStaysStillWhenOff) {
    for (bool shakeOn : {true, false}) {
        eng::Engine engine;
        auto* camObj = engine.Scenes().Active()->CreateObject("Main Camera");
        camObj->transform().SetLocalPosition({0, 0, 0});
        auto* shake = camObj->AddComponent<CameraShake>();
        shake->isShake = shakeOn;
        shake->ShakeAmount = 2;
        float maxOffset = 0;
        for (int i = 0; i < 120; ++i) {
            engine.Frame(1 / 60.0f);
            // Set again after each frame, so every frame starts from the same amount even if the
            // component lowers it as it shakes.
            shake->ShakeAmount = 2;
            maxOffset = std::max(maxOffset, glm::length(camObj->transform().LocalPosition()));
        }
        EXPECT_EQ(CameraShake::instance.Get(), shake);
        if (shakeOn) {
            EXPECT_GT(maxOffset, 0.01f);
            // Half of 2 is 1 on each axis. Two axes at their extreme give a length of √2, about
            // 1.41, which fits under 1.5; a third axis could reach 1.73 and would not.
            EXPECT_LE(maxOffset, 1.5f) << "half the amount on each axis";
        } else {
            EXPECT_FLOAT_EQ(maxOffset, 0) << "never shakes";
        }
    }
}
