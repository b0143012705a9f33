// Renderer benchmarks: a frame of the demo scene with 2,000 extra boxes at 1280x720 through the
// GL backend (llvmpipe under Xvfb or the offscreen EGL driver), and the scene collection alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/render/gl/GlContext.h"
#include "engine/scene/Scene.h"
#include "game/scenes/DemoScene.h"

using namespace game;

namespace {

void LoadDemo(eng::Engine& engine, int boxes) {
    engine.Scenes().SetBuildList({{"Demo", [boxes](eng::Scene& s) { game::BuildDemoSceneWithBoxes(s, boxes); }}});
    engine.Scenes().LoadNow(0);
}

void RenderFrames(benchmark::State& state, int boxes) {
    std::string error;
    auto ctx = eng::GlContext::CreateHidden(1280, 720, error);
    if (!ctx) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Screen::SetSize(1280, 720);
    {
        eng::Engine engine;
        LoadDemo(engine, boxes);
        auto backend = std::make_unique<eng::GlBackend>(ctx->IsGles());
        eng::GlBackend* gl = backend.get();
        eng::Renderer renderer(std::move(backend));
        engine.Frame(1 / 60.f);  // uploads meshes, textures and the UI atlas
        ctx->Finish();
        for (auto _ : state) {
            engine.Frame(1 / 60.f);
            ctx->Finish();
        }
        state.counters["draw_calls"] = gl->DrawCalls();
        state.counters["gles"] = ctx->IsGles() ? 1 : 0;
        if (!gl->Ok()) state.SkipWithError("shaders did not build");
        state.counters["items"] = double(renderer.LastFrame().views.empty() ? 0 : renderer.LastFrame().views[0].opaque.size());
    }
}
void BM_Render_Demo2000(benchmark::State& state) { RenderFrames(state, 2000); }
BENCHMARK(BM_Render_Demo2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same scene without the extra boxes: what sky, water, road and UI cost on their own.
void BM_Render_Demo0(benchmark::State& state) { RenderFrames(state, 0); }
BENCHMARK(BM_Render_Demo0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Render_Demo2000_Collect(benchmark::State& state) {
    eng::Screen::SetSize(1280, 720);
    eng::Engine engine;
    LoadDemo(engine, 2000);
    eng::Renderer renderer(std::make_unique<eng::NullBackend>());
    eng::FrameData frame;
    for (auto _ : state) {
        renderer.BuildFrame(frame);
        benchmark::DoNotOptimize(frame.views.data());
    }
}
BENCHMARK(BM_Render_Demo2000_Collect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
