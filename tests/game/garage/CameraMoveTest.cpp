// The garage camera: still until the first drag, then an orbit whose yaw follows the finger and
// keeps turning by itself, whose pitch stays within its bounds, and whose radius the wheel zooms.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/garage/CameraMove.h"
#include "game/state/lookAt.h"

using namespace game;

namespace {

// A camera at (0, 2, -1) with a lookAt and a CameraMove, both aimed at a target at (0, 1, 0). The
// component is reached through its static instance, which is cleared before the scene is built and
// again at the end, so that no test sees the camera of an earlier one.
struct Orbit {
    eng::Engine engine;
    eng::InputModule input;
    CameraMove* cam = nullptr;
    eng::GameObject* target = nullptr;

    Orbit() {
        CameraMove::instance.Reset();
        engine.Scenes().SetBuildList({{"Orbit", [](eng::Scene& s) {
                                           eng::GameObject* t = s.CreateObject("Target");
                                           t->transform().SetPosition({0, 1, 0});
                                           eng::GameObject* c = s.CreateObject("Cam");
                                           c->transform().SetPosition({0, 2, -1});
                                           c->AddComponent<eng::Camera>();
                                           auto* look = c->AddComponent<lookAt>();
                                           look->target = t;
                                           auto* move = c->AddComponent<CameraMove>();
                                           move->_lookAt = look;
                                           move->target = t;
                                       }}});
        engine.Scenes().LoadNow("Orbit");
        // One frame runs before the tests touch the camera, so they start from its state after a
        // first update.
        engine.Frame(1 / 60.f);
        cam = CameraMove::instance.Get();
        target = engine.Scenes().Active()->Find("Target");
    }
    ~Orbit() {
        // Touches are held in static input state, so a finger left down by one test would still be
        // down in the next.
        eng::Input::ReleaseAll();
        CameraMove::instance.Reset();
    }
    void Frame() { engine.Frame(1 / 60.f); }
};

}  // namespace

TEST(CameraMove, BeforeAnyDragTheCameraIsLeftToItsLookAt) {
    Orbit o;
    ASSERT_NE(o.cam, nullptr);
    const eng::Vec3 start = o.cam->transform().Position();
    for (int i = 0; i < 30; ++i) o.Frame();
    EXPECT_EQ(o.cam->transform().Position(), start);
    EXPECT_TRUE(o.cam->GetComponent<lookAt>()->enabled());
}

TEST(CameraMove, TheOrbitTurnsPitchClampsAndZoomShortens) {
    // Each row gives one frame's input and the pitch and radius it must lead to. The pitch is held
    // within 10 and 80: -400 wraps to -40 and is then raised to 10, while 200 is cut to 80. The
    // radius starts at 1.5, which is also the far bound, so zooming out leaves it there and
    // zooming in stops at 0.5.
    const struct {
        const char* what;
        float pitch;     // set before the frame
        int touches;     // fingers down, motionless
        float scroll;    // wheel steps
        float expectPitch;
        float expectDistance;
    } cases[] = {
        {"inside the bounds", 30, 0, 0, 30, 1.5f},
        {"above the top bound", 200, 0, 0, 80, 1.5f},
        {"far below: wrapped, then clamped", -400, 0, 0, 10, 1.5f},
        {"a motionless finger", 30, 1, 0, 30, 1.5f},
        {"zoom out past the far bound", 30, 0, 3, 30, 1.5f},
        {"zoom in past the near bound", 30, 0, -5, 30, 0.5f},
    };
    for (const auto& c : cases) {
        Orbit o;
        o.cam->canDrag = true;
        o.cam->y = c.pitch;
        // The yaw and the size of one self-turn are read before any frame runs, as the expected
        // yaw is worked out from them.
        const float x0 = o.cam->x, turn = o.cam->tempValueSign;
        for (int f = 0; f < c.touches; ++f) eng::Input::SetTouch(f, eng::TouchAction::Down, {600.0f + f * 50, 300});
        if (c.touches) o.Frame();  // the finger lands
        // The frame in which the finger lands may turn the yaw too. Putting it back leaves just
        // the measured frame in the sum below.
        o.cam->x = x0;
        // The scroll is added four times before the single frame, making 12 steps out or 20 steps
        // in, enough to run past either bound.
        for (int i = 0; i < 4 && c.scroll != 0; ++i) eng::Input::AddScroll(c.scroll);
        o.Frame();
        EXPECT_FLOAT_EQ(o.cam->y, c.expectPitch) << c.what;
        EXPECT_NEAR(o.cam->x, x0 + 2 * turn, 1e-4f) << c.what << ": the self-turn runs twice a frame";
        EXPECT_FLOAT_EQ(o.cam->distance, c.expectDistance) << c.what;
        EXPECT_FALSE(o.cam->GetComponent<lookAt>()->enabled()) << c.what;
        // On its orbit, at the given radius from the target, facing it.
        const eng::Vec3 p = o.cam->transform().Position();
        EXPECT_NEAR(glm::length(p - o.target->transform().Position()), c.expectDistance, 1e-3f) << c.what;
    }
}

// A move of 10 turns the yaw by 10 * 175 * 0.02 = 35, and a move of -10 by -35. One self-turn is
// added on top, already in the direction of the drag.
TEST(CameraMove, AOneFingerDragTurnsByItsMovementAndSetsTheSelfTurnsDirection) {
    const struct {
        float dx;
        float sign;
    } cases[] = {{10, 1}, {-10, -1}};
    for (const auto& c : cases) {
        Orbit o;
        eng::Input::SetTouch(0, eng::TouchAction::Down, {600, 300});
        o.Frame();
        // Dragging is allowed, and the starting yaw read, only after the finger has landed, so the
        // landing frame adds nothing to the measured turn.
        o.cam->canDrag = true;
        const float x0 = o.cam->x;
        eng::Input::SetTouch(0, eng::TouchAction::Move, {600 + c.dx, 300});
        o.Frame();
        // The drag, then the two-finger step's "otherwise": one self-turn in the new direction.
        EXPECT_NEAR(o.cam->x, x0 + c.dx * 175 * 0.02f + o.cam->tempValueSign, 1e-3f) << c.dx;
        // The product is positive only if the self-turn has the same sign as the drag; its size is
        // left open.
        EXPECT_GT(o.cam->tempValueSign * c.sign, 0) << c.dx;
    }
}
