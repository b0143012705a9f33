// One finger turns the object about the world's vertical axis; two fingers pinch its scale
// within 0.5 (tested on x) and 2 (tested on y). And the focus switch of the driving controls.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "game/vehicle/AndroidTouch.h"
#include "game/vehicle/SteerOnFocusChange.h"

using namespace game;

namespace {
// Touchable runs an engine with a single object carrying AndroidTouch, and the tests play a finger
// by setting a touch and then running a frame. A gesture needs both halves in that order: Down and
// a frame, so that the start is seen, then Move and a frame, so that there is a difference to act
// on. The focus test needs no touches and builds its own engine and scene.
struct Touchable {
    eng::Engine engine;
    eng::InputModule input;
    eng::GameObject* obj = nullptr;
    Touchable() {
        engine.Scenes().SetBuildList({{"T", [](eng::Scene& s) { s.CreateObject("Car")->AddComponent<AndroidTouch>(); }}});
        engine.Scenes().LoadNow("T");
        engine.Frame(1 / 60.f);
        obj = engine.Scenes().Active()->Find("Car");
    }
    // Touches are set through static calls, so they are released here to keep a finger from
    // staying down into the next test.
    ~Touchable() { eng::Input::ReleaseAll(); }
    void Frame() { engine.Frame(1 / 60.f); }
};
}  // namespace

TEST(AndroidTouch, AOneFingerDragTurnsByMinusItsSidewaysPixels) {
    Touchable t;
    eng::Input::SetTouch(0, eng::TouchAction::Down, {500, 300});
    t.Frame();
    eng::Input::SetTouch(0, eng::TouchAction::Move, {510, 300});
    t.Frame();
    // The object starts at 0, and a yaw of -10 reads back as 350 because the angle is given within
    // a full turn.
    EXPECT_NEAR(t.obj->transform().EulerAngles().y, 350, 1e-3f) << "10 pixels toward +x: -10 degrees";
}

TEST(AndroidTouch, APinchScalesByItsPixelsOverAHundredWithinBounds) {
    // A step that would leave the bounds is dropped, not cut to the bound: 1.5 + 100/100 = 2.5
    // leaves the scale at 1.5 rather than 2, and 0.6 - 0.4 = 0.2 leaves it at 0.6. Landing exactly
    // on 2 is accepted.
    const struct {
        const char* what;
        float startScale;
        float spread;  // change of the fingers' distance, pixels
        float expect;
    } cases[] = {
        {"apart by 100", 1, 100, 2},
        {"apart past the top (y)", 1.5f, 100, 1.5f},
        {"together by 40", 1, -40, 0.6f},
        {"together past the bottom (x)", 0.6f, -40, 0.6f},
    };
    for (const auto& c : cases) {
        Touchable t;
        t.obj->transform().SetLocalScale(eng::Vec3(c.startScale));
        eng::Input::SetTouch(0, eng::TouchAction::Down, {400, 300});
        eng::Input::SetTouch(1, eng::TouchAction::Down, {600, 300});
        t.Frame();  // the second finger begins: remembered, nothing scaled
        EXPECT_FLOAT_EQ(t.obj->transform().LocalScale().x, c.startScale) << c.what;
        // Only the second finger moves, so the distance goes from 200 to 200 + spread pixels.
        eng::Input::SetTouch(1, eng::TouchAction::Move, {600 + c.spread, 300});
        t.Frame();
        EXPECT_NEAR(t.obj->transform().LocalScale().x, c.expect, 1e-4f) << c.what;
        EXPECT_NEAR(t.obj->transform().LocalScale().z, c.expect, 1e-4f) << c.what;
    }
}

TEST(SteerOnFocusChange, HidesBothObjectsWhileTheGameIsInTheBackground) {
    eng::Engine engine;
    engine.Scenes().SetBuildList({{"F", [](eng::Scene& s) {
                                       auto* c = s.CreateObject("Switch")->AddComponent<SteerOnFocusChange>();
                                       c->YourUIObject = s.CreateObject("Ui");
                                       c->steeringCanvasObj = s.CreateObject("Steering");
                                   }}});
    engine.Scenes().LoadNow("F");
    engine.Frame(1 / 60.f);
    eng::Scene& s = *engine.Scenes().Active();
    engine.SetFocus(false);
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(s.Find("Ui")->ActiveSelf());
    EXPECT_FALSE(s.Find("Steering")->ActiveSelf());
    engine.SetFocus(true);
    engine.Frame(1 / 60.f);
    // The objects are looked up by name while they may be switched off, so this relies on Find
    // returning inactive objects as well.
    EXPECT_TRUE(s.Find("Ui")->ActiveSelf());
    EXPECT_TRUE(s.Find("Steering")->ActiveSelf());
}
