// The level intros in the races: every race with every intro keeps the car in view where the
// free flight cuts to the intro's chase camera and at the hand-over to the player, and the intro
// is picked (and reported) when the scene starts, not when the start button is pressed.
#include "tests/scenarios/RaceFixture.h"

#include "engine/systems/render/Camera.h"
#include "game/camera/changeCamAngleDis.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/RunState.h"

using namespace game;

namespace {

struct Framing {
    bool seen = false;      // a frame of the intro was looked at
    bool flight = false;    // the intro's free flight camera draws it
    eng::Vec3 viewport{0};  // the car in the drawing camera's viewport (0..1, z = depth ahead)
    float distance = 0;     // camera to car, m
};

// The car as the camera drawn on top sees it (the intro's cameras draw over the others).
Framing Look(eng::GameObject& car) {
    Framing f;
    std::vector<eng::Camera*> cams = eng::Camera::AllCameras();
    if (cams.empty()) return f;
    const eng::Camera* top = cams.back();
    const eng::Vec3 p = car.transform().Position() + eng::Vec3(0, 0.6f, 0);
    f.seen = true;
    f.flight = top->gameObject().Name() == "FlightCam";
    f.viewport = top->WorldToViewportPoint(p);
    f.distance = glm::distance(top->transform().Position(), p);
    return f;
}

// `near`: how close the camera must be. At the hand-over the car fills the view; a free flight may
// cut from afar (the low sweep ends at the first ramp, looking back at the grid), but with the
// car in the view and nearer than the far clip, so it is drawn.
void ExpectFramed(const Framing& f, const char* when, float near) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(f.seen);
    EXPECT_GT(f.viewport.z, 0) << "the car is ahead of the camera";
    EXPECT_TRUE(f.viewport.x > 0.05f && f.viewport.x < 0.95f && f.viewport.y > 0.05f && f.viewport.y < 0.95f)
        << "the car at (" << f.viewport.x << ", " << f.viewport.y << ") of the view";
    EXPECT_LT(f.distance, near) << "close enough to be seen";
}

}  // namespace

TEST(RaceIntro, EveryRaceWithEveryIntroFramesTheCarAtTheHandOver) {
    for (int level = 40; level <= 49; ++level) {
        for (int intro = 0; intro < 6; ++intro) {
            SCOPED_TRACE("race " + std::to_string(level) + ", intro " + std::to_string(intro));
            Race r(level, 0, "Robin", [intro] { CurrentRun().launch.gamePlay.intro = intro; });
            ASSERT_TRUE(start_Ani::instance);
            changeCamAngleDis* cam = start_Ani::instance->Picked();
            ASSERT_NE(cam, nullptr);
            ASSERT_TRUE(r.RunUntil([&] { return r.race->selectPlayersPanel->ActiveInHierarchy(); }, 1));
            r.race->OnStartRaceBtn();
            Framing flightEnd, last;
            // What each drawn frame showed, up to the one before the hand-over.
            for (double t = 0; t < 20; t += 1 / 60.0) {
                r.Frame();
                if (cam->HandedOver()) break;
                last = Look(r.Player());
                if (last.flight) flightEnd = last;
            }
            ASSERT_TRUE(cam->HandedOver());
            if (flightEnd.seen) ExpectFramed(flightEnd, "where the free flight cuts to the intro's chase camera", 1500);
            ExpectFramed(last, "at the hand-over to the player", 30);
        }
    }
}

TEST(RaceIntro, TheIntroIsPickedWhenTheSceneStartsAndAPreviewKeepsItsNumber) {
    for (int intro : {0, 2, 5}) {
        SCOPED_TRACE("intro " + std::to_string(intro));
        Race r(44, 0, "Robin", [intro] { CurrentRun().launch.gamePlay.intro = intro; });
        ASSERT_TRUE(start_Ani::instance) << "published with the scene, before the start button";
        EXPECT_EQ(start_Ani::instance->randomNum, intro);
        EXPECT_EQ(start_Ani::instance->StartAni.size(), 6u) << "a preview builds every intro";
        EXPECT_FALSE(start_Ani::instance->StartAni[size_t(intro)]->ActiveInHierarchy()) << "it waits for the button";
        r.Run(0.5);
        r.race->OnStartRaceBtn();
        r.Frame();
        EXPECT_TRUE(start_Ani::instance->StartAni[size_t(intro)]->ActiveInHierarchy());
    }
}
