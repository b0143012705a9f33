// The level's on-screen driving controls through the event system: mouse and fingers at once,
// greyed-out buttons, and the steering wheel layout.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/scenes/DrivingControls.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/ControlSettings.h"
#include "vehiclekit/MobileControls.h"
#include "vehiclekit/SteeringWheel.h"

using namespace game;

using eng::EventSystem;
using eng::Vec2;

namespace {
// Loads a scene holding just the driving HUD. Control settings and the event system are shared
// across tests, so settings are reset on both sides and held pointers are dropped at the end.
struct DrivingHudFixture : ::testing::Test {
    eng::Engine engine;
    vk::MobileControls* controls = nullptr;
    void SetUp() override {
        eng::Screen::SetSize(1280, 720);
        vk::ControlSettings::Reset();
        // The scene builder runs inside LoadNow and fills controls, so controls is null until
        // then.
        engine.Scenes().SetBuildList({{"hud", [this](eng::Scene& s) { controls = game::CreateDrivingHud(s); }}});
        engine.Scenes().LoadNow(0);
        // One frame passes before a test asks for button positions or sends input.
        engine.Frame(1 / 60.0f);
    }
    void TearDown() override {
        vk::ControlSettings::Reset();
        EventSystem::Get().Reset();
    }
    // Looks the control up by name at each call, so the point follows the current layout. The name
    // must exist in the active scene.
    Vec2 CentreOf(const std::string& name) {
        auto* o = engine.Scenes().Active()->Find(name);
        return o->GetComponent<eng::RectTransform>()->ScreenRect().Center();
    }
    void Frame() { engine.Frame(1 / 60.0f); }
};
}  // namespace

TEST_F(DrivingHudFixture, MouseAndFingersDriveTogether) {
    ASSERT_NE(controls, nullptr);
    EventSystem::Get().PointerDown(-1, CentreOf("Gas"));   // the mouse
    EventSystem::Get().PointerDown(2, CentreOf("Left"));   // a finger
    EventSystem::Get().PointerDown(3, CentreOf("Nitro"));  // another finger
    // Presses reach Values() when a frame runs, so each group of pointer events is followed by one
    // before checking.
    Frame();
    EXPECT_FLOAT_EQ(controls->Values().gas, 1);
    EXPECT_FLOAT_EQ(controls->Values().steer, -1);
    // A held nitro button gives 2.5; the value at rest is 1, as the greyed-out case shows.
    EXPECT_FLOAT_EQ(controls->Values().boost, 2.5f);
    EventSystem::Get().PointerUp(2, CentreOf("Left"));
    Frame();
    EXPECT_FLOAT_EQ(controls->Values().steer, 0);
    EXPECT_FLOAT_EQ(controls->Values().gas, 1);
    // A finger that slides off the gas lets it go.
    EventSystem::Get().PointerMove(-1, {640, 400});
    Frame();
    EXPECT_FLOAT_EQ(controls->Values().gas, 0);
}

TEST_F(DrivingHudFixture, GasAndNitroGreyOutAndIgnorePressesWhenTheyDoNotRespond) {
    controls->gasButton->SetResponds(false);
    controls->nitroButton->SetResponds(false);
    EventSystem::Get().PointerDown(1, CentreOf("Gas"));
    EventSystem::Get().PointerDown(2, CentreOf("Nitro"));
    Frame();
    EXPECT_FLOAT_EQ(controls->Values().gas, 0);
    EXPECT_FLOAT_EQ(controls->Values().boost, 1);
    auto* gasImage = controls->gasButton->GetComponent<eng::Image>();
    EXPECT_EQ(gasImage->color, controls->gasButton->disabledColor);
    // The colour is checked after another frame, with the gas pointer still down.
    controls->gasButton->SetResponds(true);
    Frame();
    EXPECT_EQ(gasImage->color, controls->gasButton->normalColor);
}

TEST_F(DrivingHudFixture, SteeringWheelLayoutTurnsByDragAndKeepsThePedals) {
    vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel);
    // The new scheme needs a frame to swap the layouts, and the wheel's centre is read after that.
    Frame();
    EXPECT_FALSE(engine.Scenes().Active()->Find("ButtonsLayout")->ActiveSelf());
    EXPECT_TRUE(engine.Scenes().Active()->Find("SteeringWheel_Layout")->ActiveSelf());
    const Vec2 c = CentreOf("SteeringWheel");
    // Starts above the centre and drags to the right of it in two steps of 45 degrees. Steering is
    // the turned angle over maxAngle, so a maxAngle of 180, for example, would give 0.5.
    EventSystem::Get().PointerDown(4, c + Vec2(0, 100));
    EventSystem::Get().PointerMove(4, c + Vec2(70, 70));
    EventSystem::Get().PointerMove(4, c + Vec2(100, 0));  // a quarter turn clockwise
    // Pointer 4 still holds the wheel, so the turn must survive a second finger on the pedal.
    EventSystem::Get().PointerDown(5, CentreOf("Gas"));
    Frame();
    EXPECT_NEAR(controls->Values().steer, 90 / controls->steeringWheel->maxAngle, 0.02f);
    EXPECT_FLOAT_EQ(controls->Values().gas, 1);
    // This layout has its own nitro button, which must give the same boost as the one in the
    // buttons layout.
    EventSystem::Get().PointerDown(6, CentreOf("steeringNOS"));
    Frame();
    EXPECT_FLOAT_EQ(controls->Values().boost, 2.5f);
}
