// The hover motor: lift by height above ground, push by input, turning, headlight toggle.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/vehicle/HoverMotor.h"

using namespace eng;
using namespace game;

namespace {
// Builds a small physics scene for each test and checks the motor one step at a time. Make must
// come first: it fills the raw pointers hover and body, which belong to objects of the active
// scene. Key states are passed on by an engine frame, then the tests mostly call OnUpdate and
// OnPhysicsStep by hand to look at a single step. OneStep also advances the physics world, so the
// force of one step can be read back as a velocity.
struct HoverMotorTest : ::testing::Test {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<InputModule> input = std::make_unique<InputModule>();
    Scene& scene() { return *engine->Scenes().Active(); }
    // Tears down in the order the members would be destroyed, input before engine, and builds up
    // in reverse. Afterwards hover and body still point into the old scene, so Make has to run
    // before they are used again.
    void Fresh() {
        input.reset();
        engine.reset();
        engine = std::make_unique<Engine>();
        input = std::make_unique<InputModule>();
    }
    HoverMotor* hover = nullptr;
    Rigidbody* body = nullptr;

    // Ground top at y = 0; the hover vehicle's origin `height` above it, gravity off.
    void Make(float height) {
        GameObject* g = scene().CreateObject("ground");
        g->transform().SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {100, 1, 100};
        GameObject* car = scene().CreateObject("hover");
        car->transform().SetPosition({0, height, 0});
        car->AddComponent<BoxCollider>()->size = {1, 0.4f, 2};
        body = car->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        hover = car->AddComponent<HoverMotor>();
    }
    // One physics step of the motor and the world, from rest.
    Vec3 OneStep() {
        // Starting from zero makes the returned velocity the gain of this one step, so a push of
        // 90 reads as 90 * 0.02 = 1.8.
        body->SetVelocity(Vec3(0));
        hover->OnPhysicsStep();
        scene().System<PhysicsWorld>().Step(0.02f);
        return body->Velocity();
    }
};
}  // namespace

TEST_F(HoverMotorTest, LiftIsFullOnTheGroundAndNoneAtHoverHeight) {
    struct Case { float height; float lift; };
    // The lift falls linearly to zero at 3.5: at half that height it is 65 * 0.5 = 32.5, a gain of
    // 0.65 in one step. The case at 5 checks that it does not turn negative further up.
    for (Case c : {Case{0.25f, 65 * (3.5f - 0.25f) / 3.5f}, Case{1.75f, 32.5f}, Case{3.5f, 0}, Case{5, 0}}) {
        Fresh();
        Make(c.height);
        // Resting on the ground (d = 0) gives the full hoverForce; the table checks the slope.
        EXPECT_NEAR(OneStep().y, c.lift * 0.02f, 1e-3f) << c.height;
    }
    EXPECT_NEAR(65 * (3.5f - 0) / 3.5f, hover->hoverForce, 1e-6f);
}

TEST_F(HoverMotorTest, ReversePushesHalfAndVerticalWinsOverReverse) {
    Make(10);  // out of reach of the ground: no lift
    Input::SetKey(Key::R, true);
    engine->Frame(1 / 60.f);
    hover->OnUpdate();
    EXPECT_TRUE(hover->IsReversing());
    EXPECT_NEAR(OneStep().z, -45 * 0.02f, 1e-3f);
    // R is still held here, so both keys compete and the forward push has to win.
    Input::SetKey(Key::W, true);
    engine->Frame(1 / 60.f);
    hover->OnUpdate();
    EXPECT_TRUE(hover->IsAccelerating());
    EXPECT_NEAR(OneStep().z, 90 * 0.02f, 1e-3f);
    EXPECT_FALSE(hover->IsReversing());
}

TEST_F(HoverMotorTest, SteeringTurnsAboutItsOwnVerticalAndJumpTogglesTheHeadlight) {
    Make(10);
    GameObject* lamp = scene().CreateObject("lamp", &hover->transform());
    auto* light = lamp->AddComponent<Light>();
    // Starts off, so only the toggle can have lit it.
    light->SetEnabled(false);
    hover->headlight = light;
    Input::SetAxisOverride("Horizontal", 1);
    Input::TapKey(Key::Space);
    engine->Frame(1 / 60.f);
    EXPECT_TRUE(hover->LightsOn());
    EXPECT_TRUE(light->enabled());
    float before = hover->transform().EulerAngles().y;
    hover->OnPhysicsStep();  // half the input (smoothing 0.5) times turnSpeed 5
    EXPECT_NEAR(math::DeltaAngle(before, hover->transform().EulerAngles().y), 2.5f, 1e-3f);
    engine->Frame(1 / 60.f);  // the tap's release
    Input::TapKey(Key::Space);
    engine->Frame(1 / 60.f);
    engine->Frame(1 / 60.f);
    EXPECT_FALSE(hover->LightsOn());
    EXPECT_FALSE(light->enabled());
}

TEST_F(HoverMotorTest, BurnerPlaysWhileAcceleratingAndStopsWhenIdle) {
    Make(10);
    GameObject* flame = scene().CreateObject("burner", &hover->transform());
    auto* burner = flame->AddComponent<ParticleSystem>();
    // Stopped beforehand, so that playing later can only come from the motor.
    burner->Stop();
    hover->burnerParticles = burner;
    Input::SetKey(Key::W, true);
    engine->Frame(1 / 60.f);
    hover->OnUpdate();
    hover->OnPhysicsStep();
    EXPECT_TRUE(burner->IsPlaying());
    Input::SetKey(Key::W, false);
    engine->Frame(1 / 60.f);
    hover->OnUpdate();
    hover->OnPhysicsStep();
    EXPECT_FALSE(burner->IsPlaying());
}
