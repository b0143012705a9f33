// The chase camera's follow pose and target switch; the on-screen controls and control scheme.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/ControlSettings.h"
#include "vehiclekit/MobileControls.h"
#include "vehiclekit/SteeringWheel.h"
#include "vehiclekit/Vehicles.h"

using eng::Vec3;
using vk::ChaseCamera;

// Heading and side angle add up: heading 90 with side 0 and heading 0 with side 90 both put the
// camera at (-6, 3, 0).
TEST(ChaseCameraPose, SitsBehindAboveAndAroundTheCar) {
    struct Case {
        float heading, side;
        Vec3 expected;
    };
    const Case cases[] = {
        {0, 0, {0, 3, -6}},     // heading north: behind is south
        {90, 0, {-6, 3, 0}},    // heading east: behind is west
        {0, 90, {-6, 3, 0}},    // a quarter turn around the car
        {180, 0, {0, 3, 6}},
    };
    for (const auto& c : cases) {
        auto p = ChaseCamera::FollowPose({0, 0, 0}, c.heading, 6, 3, c.side, 0, 1);
        EXPECT_NEAR(p.position.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.position.y, c.expected.y, 1e-4);
        EXPECT_NEAR(p.position.z, c.expected.z, 1e-4);
        // The camera looks at the car.
        Vec3 look = p.rotation * Vec3(0, 0, 1);
        // The aim point is 1 above the car's origin. From (0, 3, -6) that gives the direction (0,
        // -2, 6) before scaling, and a dot product above 0.999 allows an error of about 2.5
        // degrees.
        Vec3 want = glm::normalize(Vec3(0, 1, 0) - p.position);
        EXPECT_GT(glm::dot(look, want), 0.999f);
    }
    // A negative pitch tilts the view further down.
    auto flat = ChaseCamera::FollowPose({0, 0, 0}, 0, 6, 3, 0, 0, 1);
    // Only the pitch differs from the flat pose, so a lower y in the view direction comes from the
    // pitch alone.
    auto down = ChaseCamera::FollowPose({0, 0, 0}, 0, 6, 3, 0, -15, 1);
    EXPECT_LT((down.rotation * Vec3(0, 0, 1)).y, (flat.rotation * Vec3(0, 0, 1)).y);
}

TEST(ChaseCameraFollow, FollowsItsTargetAndStopsWhenCleared) {
    eng::Engine engine;
    auto* scene = engine.Scenes().Active();
    auto* carObj = scene->CreateObject("Car");
    carObj->SetTag("Player");
    auto* car = carObj->AddComponent<vk::CarController>();
    auto* rig = scene->CreateObject("ChaseCamera")->AddComponent<ChaseCamera>();
    rig->SetTarget(car);
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(vk::Vehicles::ActiveCamera(), rig);
    EXPECT_EQ(vk::Vehicles::ActivePlayer(), car);
    // One frame is enough here because a newly set target places the rig at once, 6 behind a car
    // at the origin.
    EXPECT_NEAR(rig->transform().Position().z, -6, 1e-3);

    carObj->transform().SetPosition({0, 0, 50});
    // The same target has moved, so the rig trails after it and needs time: 50 - 6 = 44, with 0.1
    // left for the remaining lag.
    engine.RunFor(3.0);
    EXPECT_NEAR(rig->transform().Position().z, 44, 0.1) << "caught up behind the car";

    rig->SetTarget(nullptr);
    const Vec3 before = rig->transform().Position();
    carObj->transform().SetPosition({0, 0, 120});
    engine.RunFor(1.0);
    // Compared exactly, since a rig without a target must not drift even slightly.
    EXPECT_EQ(rig->transform().Position(), before) << "no target: the rig stays";

    rig->SetTarget(car);
    engine.Frame(1 / 60.0f);
    // 120 - 6 = 114 after a single frame. The rig was still near 44, so ordinary following could
    // not have covered the distance.
    EXPECT_NEAR(rig->transform().Position().z, 114, 1e-2) << "a new target snaps the rig behind it";

    rig->gameObject().SetActive(false);
    EXPECT_EQ(vk::Vehicles::ActiveCamera(), nullptr) << "a hidden rig is no active camera";
}

namespace {
// Builds the on-screen controls by hand: a root with two sibling layouts, one for the buttons and
// one for the wheel with its own nitro button. Tests press the controls through these pointers and
// read the combined result from controls->Values() after a frame.
struct ControlsFixture : ::testing::Test {
    eng::Engine engine;
    vk::MobileControls* controls = nullptr;
    vk::ControlButton *gas = nullptr, *nitro = nullptr, *left = nullptr, *wheelNitro = nullptr;
    vk::SteeringWheel* wheel = nullptr;
    eng::GameObject *buttons = nullptr, *wheelLayout = nullptr;
    void SetUp() override {
        // The control settings are static and shared between tests, so they are reset here and
        // again in TearDown; a scheme chosen by one test would otherwise carry over.
        vk::ControlSettings::Reset();
        auto* scene = engine.Scenes().Active();
        auto* root = scene->CreateObject("mobileButtons");
        buttons = scene->CreateObject("Buttons", &root->transform());
        wheelLayout = scene->CreateObject("Wheel", &root->transform());
        auto button = [&](const char* name, eng::GameObject* parent) {
            return scene->CreateObject(name, &parent->transform())->AddComponent<vk::ControlButton>();
        };
        gas = button("Gas", buttons);
        nitro = button("Nitro", buttons);
        left = button("Left", buttons);
        wheelNitro = button("WheelNitro", wheelLayout);
        wheel = scene->CreateObject("SteeringWheel", &wheelLayout->transform())->AddComponent<vk::SteeringWheel>();
        controls = root->AddComponent<vk::MobileControls>();
        controls->gasButton = gas;
        controls->nitroButton = nitro;
        controls->leftButton = left;
        controls->wheelNitroButton = wheelNitro;
        controls->steeringWheel = wheel;
        controls->buttonsLayout = buttons;
        controls->wheelLayout = wheelLayout;
        // Comes last because the layouts to show or hide must be assigned first.
        controls->ApplyScheme();
    }
    void TearDown() override { vk::ControlSettings::Reset(); }
};
}  // namespace

TEST_F(ControlsFixture, SchemeChoosesTheLayout) {
    struct Case { int scheme; bool buttonsShown, wheelShown; };
    // Scheme 1 shows neither layout, and the closing return to 0 proves that a hidden layout comes
    // back.
    const Case cases[] = {{0, true, false}, {2, false, true}, {1, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        // ApplyScheme is not called again: the controls must notice the new scheme by themselves
        // within one frame.
        vk::ControlSettings::SetScheme(c.scheme);
        engine.Frame(1 / 60.0f);
        EXPECT_EQ(buttons->ActiveSelf(), c.buttonsShown) << c.scheme;
        EXPECT_EQ(wheelLayout->ActiveSelf(), c.wheelShown) << c.scheme;
    }
}

// Each press carries a pointer id, which is how presses held together are told apart. Boost is a
// multiplier that rests at 1 and reads 2.5 with nitro, so releasing pointer 3 brings it to 1, not
// 0.
TEST_F(ControlsFixture, MouseAndFingersPressAtOnce) {
    gas->PointerDown(-1);   // the mouse
    nitro->PointerDown(3);  // a finger
    left->PointerDown(4);   // another finger
    engine.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(controls->Values().gas, 1);
    EXPECT_FLOAT_EQ(controls->Values().boost, 2.5f);
    EXPECT_FLOAT_EQ(controls->Values().steer, -1);
    nitro->PointerUp(3);
    engine.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(controls->Values().boost, 1);
    EXPECT_FLOAT_EQ(controls->Values().gas, 1) << "lifting one finger keeps the others";
}

TEST_F(ControlsFixture, AButtonThatDoesNotRespondIgnoresPresses) {
    gas->PointerDown(1);
    gas->SetResponds(false);
    engine.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(controls->Values().gas, 0) << "switching off lets go";
    // A press made while the button is off is dropped, not remembered, so the button needs a new
    // press after it is switched on again.
    gas->PointerDown(2);
    engine.Frame(1 / 60.0f);
    EXPECT_FALSE(gas->Pressed());
    gas->SetResponds(true);
    gas->PointerDown(2);
    engine.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(controls->Values().gas, 1);
}

TEST_F(ControlsFixture, SteeringWheelTurnsWithTheDragAndSpringsBack) {
    vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel);
    engine.Frame(1 / 60.0f);
    const eng::Vec2 centre{200, 200};
    wheel->PointerDown(7, {200, 300}, centre);        // top of the wheel
    // With y pointing up, the drag goes from straight above the centre to straight right of it.
    // Clockwise counts as negative, so the angle is -90.
    wheel->PointerMove(7, {300, 200}, centre);        // dragged a quarter turn clockwise
    engine.Frame(1 / 60.0f);
    EXPECT_NEAR(wheel->Angle(), -90, 1e-3);
    // Steering flips the sign and scales by the wheel's limit: a maxAngle of 180, for example,
    // would turn -90 into a steer of 0.5.
    EXPECT_NEAR(controls->Values().steer, 90.0f / wheel->maxAngle, 1e-3) << "clockwise steers right";
    wheelNitro->PointerDown(8);
    engine.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(controls->Values().boost, 2.5f) << "the wheel layout has its own nitro";
    wheel->PointerUp(7);
    // Letting go does not centre the wheel at once; it is given a second to turn back, and the
    // steer value follows it.
    engine.RunFor(1.0);
    EXPECT_NEAR(wheel->Angle(), 0, 1e-3);
    EXPECT_NEAR(controls->Values().steer, 0, 1e-3);
}

TEST(ChaseCameraView, AStandingCarKeepsTheNarrowViewWhateverTheMaximum) {
    eng::Engine engine;
    auto* scene = engine.Scenes().Active();
    auto* car = scene->CreateObject("Car")->AddComponent<vk::CarController>();
    auto* rig = scene->CreateObject("ChaseCamera")->AddComponent<ChaseCamera>();
    rig->SetTarget(car);
    // Two seconds let the view settle before it is compared, here and after the change of maximum
    // below.
    engine.RunFor(2.0);
    EXPECT_NEAR(rig->CurrentFov(), rig->minFov, 0.01f) << "standing still: the narrow view";
    rig->maxFov = 140;  // as a boost outside races sets it
    engine.RunFor(2.0);
    EXPECT_NEAR(rig->CurrentFov(), rig->minFov, 0.01f) << "the view follows speed, not the setting alone";
}
