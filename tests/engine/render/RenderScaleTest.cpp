// The render scale: what the frame hands the backend, and the automatic scale's controller.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/render/AutoRenderScale.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/UiFactory.h"

using namespace eng;

TEST(RenderScaleTest, ScalesTheViewsAndLeavesTheInterfaceLayoutAlone) {
    Screen::SetSize(1280, 720);
    Engine engine;
    engine.Scenes().SetBuildList({{"r", [](Scene& s) {
        s.CreateObject("Cam")->AddComponent<Camera>();
        GameObject* c = UiFactory::Canvas(s, "Hud");
        UiFactory::Panel(c->transform(), "Plate", {0, 1}, {120, -60}, {200, 80}, {1, 1, 1, 1}, "rounded");
    }}});
    engine.Scenes().LoadNow(0);
    Renderer renderer(std::make_unique<NullBackend>());
    engine.Frame(1 / 60.f);
    FrameData full = renderer.LastFrame();
    struct Case {
        float asked, used;
    } cases[] = {{0.7f, 0.7f}, {0.5f, 0.5f}, {0.2f, 0.5f}, {1.5f, 1.0f}, {1.0f, 1.0f}};
    for (auto& c : cases) {
        renderer.SetRenderScale(c.asked);
        engine.Frame(1 / 60.f);
        const FrameData& f = renderer.LastFrame();
        EXPECT_FLOAT_EQ(f.renderScale, c.used) << c.asked;
        // The interface is laid out in screen pixels whatever the 3D views draw at.
        ASSERT_EQ(f.overlay.vertices.size(), full.overlay.vertices.size()) << c.asked;
        for (size_t i = 0; i < f.overlay.vertices.size(); ++i) {
            EXPECT_EQ(f.overlay.vertices[i].position, full.overlay.vertices[i].position) << c.asked;
        }
        EXPECT_EQ(f.views[0].pixelRect.w, 1280) << "cameras keep their screen rectangle";
    }
}

TEST(AutoRenderScaleTest, LowersUnderLoadRaisesWithRoomAndSettles) {
    const double budget = 1.0 / 60.0;
    // A fill-bound machine: the frame costs `base` at full scale, growing with the pixel count.
    struct Case {
        double fullScaleMs;
        float expectLo, expectHi;  // where it settles
    } cases[] = {
        {8.0, 1.0f, 1.0f},   // plenty of room: stays at full scale
        {25.0, 0.7f, 0.85f}, // half again too slow: settles where the frame fits
        {200.0, 0.5f, 0.5f}, // hopeless: never below the floor
    };
    for (auto& c : cases) {
        AutoRenderScale a(budget);
        float s = a.Scale();
        std::vector<float> late;
        for (int frame = 0; frame < 3000; ++frame) {
            double ms = c.fullScaleMs * s * s;
            s = a.AddFrame(ms / 1000.0);
            EXPECT_GE(s, AutoRenderScale::kMin);
            EXPECT_LE(s, AutoRenderScale::kMax);
            if (frame >= 2000) late.push_back(s);
        }
        for (float v : late) {
            EXPECT_EQ(v, late.front()) << c.fullScaleMs << " ms: the scale keeps changing under a steady load";
        }
        EXPECT_GE(late.front(), c.expectLo - 1e-4f) << c.fullScaleMs;
        EXPECT_LE(late.front(), c.expectHi + 1e-4f) << c.fullScaleMs;
    }
}

TEST(AutoRenderScaleTest, RecoversWhenTheLoadGoesAway) {
    AutoRenderScale a(1.0 / 60.0);
    for (int i = 0; i < 600; ++i) a.AddFrame(0.1);
    EXPECT_FLOAT_EQ(a.Scale(), AutoRenderScale::kMin);
    for (int i = 0; i < 3000; ++i) a.AddFrame(0.004);
    EXPECT_FLOAT_EQ(a.Scale(), AutoRenderScale::kMax);
}

// Decisions come after about half a second of frames, however long each frame takes: a slow
// machine steps as often per second as a quick one, so it settles in seconds, not in minutes.
TEST(AutoRenderScaleTest, StepsOnElapsedTimeNotOnFrameCount) {
    struct Case {
        double frameSeconds;  // every frame too slow for the budget
        int framesToFirstStep;
    } cases[] = {
        {0.025, 20},  // 0.5 s
        {0.040, 13},  // 0.52 s
        {0.100, 5},   // 0.5 s
        {0.400, 3},   // never on fewer than three frames: one hitch alone does not step
    };
    for (auto& c : cases) {
        AutoRenderScale a(1.0 / 60.0);
        int frames = 0;
        while (a.Scale() == AutoRenderScale::kMax && frames < 1000) {
            a.AddFrame(c.frameSeconds);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToFirstStep) << c.frameSeconds;
        EXPECT_FLOAT_EQ(a.Scale(), AutoRenderScale::kMax - AutoRenderScale::kDown) << c.frameSeconds;
    }
    // From the top to the floor under a hopeless load: five steps, about 2.5 s of frames.
    AutoRenderScale a(1.0 / 60.0);
    double elapsed = 0;
    while (a.Scale() > AutoRenderScale::kMin && elapsed < 60) {
        a.AddFrame(0.05);
        elapsed += 0.05;
    }
    EXPECT_NEAR(elapsed, 2.5, 0.06);
}

TEST(AutoRenderScaleTest, StartsLowerOnASoftwareRasteriser) {
    EXPECT_LT(AutoRenderScale::StartFor(true), AutoRenderScale::kMax);
    EXPECT_GE(AutoRenderScale::StartFor(true), AutoRenderScale::kMin);
    EXPECT_FLOAT_EQ(AutoRenderScale::StartFor(false), AutoRenderScale::kMax);
    AutoRenderScale a(1.0 / 60.0, AutoRenderScale::StartFor(true));
    EXPECT_FLOAT_EQ(a.Scale(), AutoRenderScale::kSoftwareStart);
}
