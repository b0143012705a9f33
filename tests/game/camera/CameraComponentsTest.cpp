// The small camera components: drag-to-turn with inertia, the pointer broadcaster, the fade that
// hides itself, the persistent frame-rate display with its F3 toggle, and the two delayed
// animation starters.
#include <gtest/gtest.h>

#include "engine/systems/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Text.h"
#include "game/camera/CameraController.h"
#include "game/camera/DisableFadeCamera.h"
#include "game/camera/FPSDisplay.h"
#include "game/camera/FPSParent.h"
#include "game/camera/InputManager.h"
#include "game/menu/staertAnimation.h"
#include "game/menu/startAnimation_delay.h"
#include "game/scenes/PersistentObjects.h"

using namespace eng;
using namespace game;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so each one starts with its own engine and scene.
// Buttons and keys are set through static calls on Input, so TearDown lets them go rather than
// leaving one held for the next test.
struct CameraParts : ::testing::Test {
    Engine engine;
    InputModule input;
    Scene& scene() { return *engine.Scenes().Active(); }
    void TearDown() override { Input::ReleaseAll(); }
};
}  // namespace

TEST_F(CameraParts, ADragSpinsTheObjectAndTheSpinDecaysByTheRateEachFrame) {
    GameObject* o = scene().CreateObject("pivot");
    auto* cc = o->AddComponent<CameraController>();
    cc->_lerpRate = 0.1f;
    engine.Frame(kDt);
    cc->Rotate(10, 0);  // ten units to the right
    // The spin shrinks before it is applied, so the first turn is already 9 and not 10. With a
    // rate of 0.1 each frame keeps nine tenths: 10 * 0.9 = 9, 9 * 0.9 = 8.1, then 7.29 and 6.561.
    const float turns[] = {9, 8.1f, 7.29f, 6.561f};
    float yaw = o->transform().EulerAngles().y;
    for (float t : turns) {
        engine.Frame(kDt);
        const float now = o->transform().EulerAngles().y;
        // The four turns add up to about 31 degrees, so yaw doesn't pass 360 and a plain
        // difference is enough.
        EXPECT_NEAR(now - yaw, t, 1e-3);
        yaw = now;
    }
    // A vertical drag turns it about its forward axis, the other way.
    cc->_xRotation = 0;
    // The sideways spin still held about 6.56 and was cleared just before, so what follows comes
    // from the vertical drag alone.
    cc->Rotate(0, 10);
    const float roll = o->transform().EulerAngles().z;
    engine.Frame(kDt);
    // Turning backwards from 0 may read as 351 or as -9. Adding 360 and taking the remainder gives
    // 9 for both: 0 - 351 + 360 = 9, and 0 + 9 + 360 = 369, which leaves 9.
    EXPECT_NEAR(std::fmod(roll - o->transform().EulerAngles().z + 360.0f, 360.0f), 9, 1e-3);
}

TEST_F(CameraParts, OnlyAHeldPointerFeedsTheSpinWhichCoastsAfterRelease) {
    scene().CreateObject("InputManager")->AddComponent<InputManager>();
    GameObject* o = scene().CreateObject("pivot");
    auto* cc = o->AddComponent<CameraController>();
    engine.Frame(kDt);

    // This frame gives the next move a known starting point, so the step to 500 is a real move of
    // 100 that has to be ignored for want of a button.
    Input::SetMousePosition({400, 300});
    engine.Frame(kDt);
    Input::SetMousePosition({500, 300});  // moved without a button: nothing is sent
    engine.Frame(kDt);
    EXPECT_FLOAT_EQ(cc->_xRotation, 0);

    Input::SetMouseButton(0, true);
    Input::SetMousePosition({600, 300});
    engine.Frame(kDt);
    const float fed = cc->_xRotation;
    EXPECT_GT(fed, 1.0f) << "a drag to the right feeds the spin";
    Input::SetMouseButton(0, false);
    // The pointer jumps another 300 after the release. If that still fed the spin, the turns below
    // would grow instead of shrinking.
    Input::SetMousePosition({900, 300});
    float yaw = o->transform().EulerAngles().y, last = 1e9f;
    for (int i = 0; i < 10; ++i) {
        engine.Frame(kDt);
        // Adding 360 keeps the turn positive when yaw passes zero: from 350 to 5 the difference is
        // -345, which becomes 15.
        const float turned = std::fmod(o->transform().EulerAngles().y - yaw + 360.0f, 360.0f);
        yaw = o->transform().EulerAngles().y;
        EXPECT_GT(turned, 0) << "still coasting after " << i + 1 << " frames";
        EXPECT_LT(turned, last) << "and slowing";
        last = turned;
    }
    EXPECT_LT(cc->_xRotation, fed);
}

TEST_F(CameraParts, ADestroyedControllerLeavesNoSubscriber) {
    // MouseMoved is static and outlives this test's engine, so the state found here is recorded
    // and compared later instead of being taken as empty.
    const bool before = InputManager::MouseMoved.Empty();
    auto* cc = scene().CreateObject("pivot")->AddComponent<CameraController>();
    engine.Frame(kDt);
    EXPECT_FALSE(InputManager::MouseMoved.Empty());
    Destroy(&cc->gameObject());
    // The subscription is checked after a further frame, by which time the destruction has been
    // carried out.
    engine.Frame(kDt);
    EXPECT_EQ(InputManager::MouseMoved.Empty(), before);
    InputManager::MouseMoved.Emit(5, 5);  // would reach a dead controller if still subscribed
}

TEST_F(CameraParts, TheFadeHidesItselfTwoSecondsAfterEveryShowing) {
    GameObject* fade = scene().CreateObject("cameraFadePanel");
    fade->AddComponent<DisableFadeCamera>();
    // The second round shows that the countdown starts afresh on each showing. The checks at 1.9
    // and 2.1 seconds leave a tenth on either side of the two seconds, far more than one frame.
    for (int showing = 0; showing < 2; ++showing) {
        fade->SetActive(true);
        engine.RunFor(1.9);
        EXPECT_TRUE(fade->ActiveSelf()) << showing;
        engine.RunFor(0.2);
        EXPECT_FALSE(fade->ActiveSelf()) << showing;
        engine.RunFor(1.0);
    }
}

TEST_F(CameraParts, TheFrameRateDisplaySurvivesLoadsOnceAndF3TogglesIt) {
    int built = 0;
    // The wrapped callback only counts, so the FPSParent found after the load comes from
    // WithPersistentObjects. Both scenes use the same wrapped build, which is why loading "b" also
    // tests that the first display is kept.
    auto build = game::WithPersistentObjects([&](Scene&) { ++built; });
    engine.Scenes().SetBuildList({{"a", build}, {"b", build}});
    engine.Scenes().LoadNow("a");
    engine.Frame(kDt);
    FPSParent* first = FPSParent::_Instance.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->display);
    EXPECT_FALSE(first->display->ActiveSelf()) << "off by default";

    // A copy made in the next scene goes away; the first one stays.
    GameObject* copy = engine.Scenes().Active()->CreateObject("FPSParent");
    copy->SetActive(false);
    copy->AddComponent<FPSParent>();
    copy->SetActive(true);
    // The Ref turns false once its object is destroyed, whereas the plain pointer would dangle and
    // could not be tested after the next frame.
    Ref<GameObject> copyRef = copy;
    engine.Frame(kDt);
    EXPECT_FALSE(copyRef) << "a second copy destroys its own object";
    engine.Scenes().LoadNow("b");
    engine.Frame(kDt);
    EXPECT_EQ(FPSParent::_Instance.Get(), first);
    EXPECT_EQ(built, 2);

    // The display starts hidden, so three taps show, hide and show it. It must end up shown for
    // the reading below.
    for (bool shown : {true, false, true}) {
        Input::TapKey(Key::F3);
        engine.Frame(kDt);
        EXPECT_EQ(first->display->ActiveSelf(), shown);
        engine.Frame(kDt);  // the tap's release
    }
    engine.RunFor(1.0);
    EXPECT_EQ(first->display->GetComponent<Text>()->GetText(), "60 FPS  16.7 ms");
}

TEST(FPSDisplayText, ReadsFramesPerSecondAndMeanFrameTime) {
    // 30 frames in 0.5 s are 60 per second at 0.5 / 30 = 16.7 ms each; 12 in 0.6 s are 20 at 50
    // ms. With no frames or no time one of the two divisions has a zero divisor, so dashes are
    // shown instead.
    struct Case { int frames; float seconds; const char* text; } cases[] = {
        {30, 0.5f, "60 FPS  16.7 ms"}, {12, 0.6f, "20 FPS  50.0 ms"}, {0, 0.5f, "-- FPS"}, {5, 0, "-- FPS"}};
    for (auto& c : cases) EXPECT_EQ(FPSDisplay::Reading(c.frames, c.seconds), c.text) << c.frames;
}

TEST_F(CameraParts, DelayedStartersEnableTheAnimatorOnTime) {
    GameObject* a = scene().CreateObject("banner");
    auto* animA = a->AddComponent<Animator>();
    animA->SetEnabled(false);
    auto* sa = a->AddComponent<staertAnimation>();
    sa->Delay = 1;
    sa->speed = 2.5f;
    GameObject* b = scene().CreateObject("scenery");
    auto* animB = b->AddComponent<Animator>();
    animB->SetEnabled(false);
    b->AddComponent<startAnimation_delay>()->DelayTime = 1;
    engine.Frame(kDt);
    b->SetActive(false);  // the delayed call goes on while its object is hidden
    // One frame plus 0.9 s is about 0.92 s, short of the delay of 1. The 0.2 s further on brings
    // it to about 1.12 s, past it.
    engine.RunFor(0.9);
    EXPECT_FALSE(animA->enabled());
    EXPECT_FALSE(animB->enabled());
    engine.RunFor(0.2);
    EXPECT_TRUE(animA->enabled());
    EXPECT_FLOAT_EQ(animA->speed, 2.5f);
    EXPECT_TRUE(animB->enabled());
}
