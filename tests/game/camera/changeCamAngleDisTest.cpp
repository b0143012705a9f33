// The level-start camera's steps and easing on its own cutscene chase camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/camera/changeCamAngleDis.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

using namespace eng;
using namespace game;

namespace {
constexpr float kDt = 1.0f / 60.0f;

struct LevelStartCamera : ::testing::Test {
    Engine engine;
    vk::ChaseCamera* cam = nullptr;
    changeCamAngleDis* ctl = nullptr;

    // A test may call this more than once. Each call adds a new camera and controller to the same
    // scene and points cam and ctl at the newest pair; the earlier pair stays. Every controller is
    // given its own camera, so the pairs don't drive each other's.
    void Make(bool tps, float pitchBefore = 0) {
        Scene& s = *engine.Scenes().Active();
        cam = s.CreateObject("AnimationCamera")->AddComponent<vk::ChaseCamera>();
        cam->isPlayerCamera = false;
        cam->pitch = pitchBefore;
        ctl = s.CreateObject("01")->AddComponent<changeCamAngleDis>();
        ctl->animationCamera = cam;
        ctl->isTPSPitch = tps;
        // Each row holds height change, side angle, distance change and speed, in that order. Row
        // 0 thus takes height 3 to 7 and distance 6 to 16, heading for 90 degrees at speed 1.
        ctl->_camADH = {{4, 90, 10, 1}, {2, 300, -3, 2}, {0, 0, 0, 0}, {-1, 45, 2, 3}};
        engine.Frame(kDt);  // the set-up runs before the first frame's update
    }
    // fmod keeps the sign of its input, so a second round is needed: -60 stays -60, becomes 300
    // after adding 360, and 300 is the result. An input of 30 goes through 390 back to 30.
    static float Wrap(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
};
}  // namespace

TEST_F(LevelStartCamera, NothingMovesBeforeTheFirstStep) {
    Make(false);
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(cam->distance, 6);
    EXPECT_FLOAT_EQ(cam->height, 3);
    EXPECT_FLOAT_EQ(cam->sideAngle, 0);
}

TEST_F(LevelStartCamera, EachStepSetsTargetsFromTheCameraAndEasesAtItsSpeed) {
    Make(false);
    // Step K from distance 6, height 3, side angle 0: one frame moves a fraction dt * Speed of
    // the way; the side angle goes the shorter way round (300 is reached through -60).
    struct Case { int k; float distance, height, angle; float speed; } cases[] = {
        {0, 16, 7, 90, 1}, {1, 3, 5, -60, 2}, {3, 8, 2, 45, 3}};
    for (auto& c : cases) {
        // Targets are worked out from where the camera stands, so it is put back before each case.
        cam->distance = 6, cam->height = 3, cam->sideAngle = 0;
        ctl->ChangeIndex(c.k);
        EXPECT_FLOAT_EQ(ctl->distance, c.distance) << c.k;
        EXPECT_FLOAT_EQ(ctl->height, c.height) << c.k;
        engine.Frame(kDt);
        // For step 0 the fraction is 1/60, so distance goes from 6 to 6 + 10/60, about 6.17. For
        // step 1 it is 1/30, and the side angle moves -2 degrees, which compares as 358.
        const float f = kDt * c.speed;
        EXPECT_NEAR(cam->distance, 6 + (c.distance - 6) * f, 1e-4) << c.k;
        EXPECT_NEAR(cam->height, 3 + (c.height - 3) * f, 1e-4) << c.k;
        EXPECT_NEAR(Wrap(cam->sideAngle), Wrap(c.angle * f), 1e-3) << c.k;
    }
}

TEST_F(LevelStartCamera, AStepWithSpeedZeroHoldsTheCamera) {
    Make(false);
    // Step 2 is the row of zeros: no change of height or distance, and speed 0 makes the fraction
    // moved per frame 0.
    ctl->ChangeIndex2();
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(cam->distance, 6);
    EXPECT_FLOAT_EQ(cam->height, 3);
}

TEST_F(LevelStartCamera, AStepDuringEasingBuildsOnWhereTheCameraIsNotWhereItWasGoing) {
    Make(false);
    ctl->ChangeIndex0();  // heading for distance 16
    engine.RunFor(0.5);
    const float now = cam->distance;
    // After 30 frames at 1/60 of the remaining way, distance is about 9.96. The next step must
    // then aim for about 6.96; counting from the old target would give 16 - 3 = 13. The bounds
    // make sure the camera really is midway.
    ASSERT_GT(now, 6.5f);
    ASSERT_LT(now, 15.0f);
    ctl->ChangeIndex1();
    EXPECT_FLOAT_EQ(ctl->distance, now - 3);
}

TEST_F(LevelStartCamera, TheTopDownTiltIsFifteenDegreesAndResetLevelsIt) {
    // The second case starts tilted at 10 to show that the set-up overwrites the pitch even when
    // no tilt is asked for.
    struct Case { bool tps; float before, pitch; } cases[] = {{true, 0, -15}, {false, 10, 0}};
    for (auto& c : cases) {
        Make(c.tps, c.before);
        EXPECT_FLOAT_EQ(cam->pitch, c.pitch) << c.tps;
        EXPECT_FLOAT_EQ(ctl->pitch, c.pitch) << c.tps;
        ctl->Reset();
        EXPECT_FLOAT_EQ(ctl->distance, 6);
        EXPECT_FLOAT_EQ(ctl->height, 3);
        EXPECT_FLOAT_EQ(ctl->angle, 0);
        EXPECT_FLOAT_EQ(ctl->speed, 2);
        EXPECT_FLOAT_EQ(ctl->pitch, 0) << c.tps;
        // At speed 2 each frame keeps 29/30 of what is left. After 180 frames about 0.2 percent
        // remains, so 15 degrees shrink to about 0.03, within the 0.1 allowed.
        engine.RunFor(3.0);
        EXPECT_NEAR(cam->pitch, 0, 0.1) << c.tps;
    }
}

TEST(LevelStartCameraEnd, DisableCutsceneObjectHidesTheIntroOrTheParentOfAnUnnamedHelper) {
    // The object's name decides what is hidden: "01" hides itself, "GameObject" hides its parent.
    // ActiveSelf reports an object's own flag, so the helper still reads active under its hidden
    // parent.
    struct Case { const char* name; bool parentHidden; } cases[] = {{"01", false}, {"GameObject", true}};
    for (auto& c : cases) {
        Engine engine;
        Scene& s = *engine.Scenes().Active();
        GameObject* intro = s.CreateObject("intro");
        GameObject* own = s.CreateObject(c.name, &intro->transform());
        auto* ctl = own->AddComponent<changeCamAngleDis>();
        engine.Frame(kDt);
        ctl->DisableCutsceneObject();
        EXPECT_EQ(intro->ActiveSelf(), !c.parentHidden) << c.name;
        EXPECT_EQ(own->ActiveSelf(), c.parentHidden) << c.name;
        EXPECT_TRUE(ctl->HandedOver()) << c.name << ": cut short, the player's view comes back";
    }
}
