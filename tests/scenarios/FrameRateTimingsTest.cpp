// Two numbers of the car that must not move with the frame rate, checked at 30, 60 and 144
// frames a second: the respawn after a loss (revive 1 s after the loss, the car placed on the
// first physics step at or after 1.01 s), and the anti-roll-back speed (RequireSpeed ÷
// SmoothFactor × the nominal frame time of 1/60 s).
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/input/Input.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/StuntCarController.h"

using namespace game;

namespace {

constexpr int kRates[] = {30, 60, 144};

// Watches the level from the physics steps: the step on which it first sees the loss, the lost
// life and the car let go again. Each is seen one step after it happened (the loss comes from
// the water's trigger after the components' steps, the revive and the placement from sequences
// after them), so the differences are exact.
struct StepWatch : eng::Component {
    double lost = -1, revived = -1, placed = -1;
    void OnPhysicsStep() override {
        GameManager* gm = GameManager::Instance.Get();
        if (!gm) return;
        const double now = eng::Time::Now();
        if (lost < 0 && gm->_GameStatus == CurrentGameStatus::Fail) lost = now;
        if (lost >= 0 && revived < 0 && gm->_chances == 3) revived = now;
        if (lost >= 0 && placed < 0 && game::PlayerCar::Body()->Constraints() == eng::RigidbodyConstraints::None &&
            revived >= 0)
            placed = now;
    }
};

}  // namespace

TEST(FrameRateTimings, AfterALossTheCarIsRevivedAt1SAndPlacedOnTheFirstStepFrom1Point01S) {
    for (int fps : kRates) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        StuntLevel lv(0);
        auto* watch = lv.engine.Scenes().Active()->CreateObject("StepWatch")->AddComponent<StepWatch>();
        const float frame = 1.0f / float(fps);
        for (int i = 0; i < fps / 3; ++i) lv.engine.Frame(frame);  // an odd moment, off the second
        lv.DropInWater();
        for (int i = 0; i < 3 * fps && watch->placed < 0; ++i) lv.engine.Frame(frame);
        ASSERT_GE(watch->lost, 0);
        ASSERT_GE(watch->placed, 0);
        EXPECT_NEAR(watch->revived - watch->lost, 1.0, 1e-6);
        // The steps are 0.02 s apart: the first at or after 1.01 s is the one at 1.02 s.
        EXPECT_NEAR(watch->placed - watch->lost, 1.02, 1e-6);
        EXPECT_FALSE(Boundary::instance->isTrigger) << "the water is armed again from the placement";
    }
}

// The velocity the car is given when gas stops a roll-back, caught right after the car's own
// step that sets it, in a physics step or in a frame (whichever runs the car's input first).
struct RollBackWatch : eng::Component {
    StuntCarController* car = nullptr;
    eng::Rigidbody* body = nullptr;
    bool caught = false;
    eng::Vec3 velocity{0}, forward{0};
    void Catch() {
        if (caught || !car || car->inputs.handbrake != 1) return;
        caught = true;
        velocity = body->Velocity();
        forward = car->transform().Forward();
    }
    void OnPhysicsStep() override { Catch(); }
    void OnUpdate() override { Catch(); }
};

TEST(FrameRateTimings, TheAntiRollBackSpeedIsTheSameAtAnyFrameRate) {
    for (int fps : kRates) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        StuntLevel lv(0);
        auto* car = dynamic_cast<StuntCarController*>(game::PlayerCar::Vehicle());
        ASSERT_NE(car, nullptr);
        const float frame = 1.0f / float(fps);
        lv.Run(1.0);  // settled on the road
        eng::Input::SetDrive(eng::DriveControl::Gas, true);
        for (int i = 0; i < fps / 10; ++i) lv.engine.Frame(frame);  // into first gear
        auto* watch = lv.engine.Scenes().Active()->CreateObject("RollBackWatch")->AddComponent<RollBackWatch>();
        watch->car = car;
        watch->body = game::PlayerCar::Body();
        watch->body->SetVelocity(-lv.Car().transform().Forward() * 3.0f);
        for (int i = 0; i < 4 && !watch->caught; ++i) lv.engine.Frame(frame);
        eng::Input::SetDrive(eng::DriveControl::Gas, false);
        ASSERT_TRUE(watch->caught) << "gas stops the roll-back";
        // 12 / 1 x 1/60 s = 0.2 m/s (0.72 km/h) along the car, at every rate.
        const eng::Vec3 expected = watch->forward * (car->RequireSpeed / car->SmoothFactor / 60.0f);
        EXPECT_LT(glm::length(watch->velocity - expected), 1e-4f)
            << "speed " << glm::length(watch->velocity) << " m/s, expected " << glm::length(expected);
    }
}
