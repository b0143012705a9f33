// A frame of stunt level 0 drawn through the GL backend under the software renderer (llvmpipe
// with two render threads, as on a small machine without a GPU), at 720p and 1080p. The argument
// is the render scale in percent: the 3D view drawn into a smaller target and scaled up, the
// interface at full resolution.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/render/gl/GlContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/state/RunState.h"

using namespace game;

namespace {

void RenderLevel0(benchmark::State& state, int width, int height) {
    // llvmpipe reads its thread count when the first context is made.
    setenv("LP_NUM_THREADS", "2", 0);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    std::string error;
    auto ctx = eng::GlContext::CreateHidden(width, height, error);
    if (!ctx) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Screen::SetSize(width, height);
    {
        eng::Engine engine;
        eng::InputModule input;
        eng::AudioModule audio{eng::AudioBackendKind::Null};
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        game::CurrentRun().launch.gamePlay.skipIntro = true;  // the chase view of play, not the intro flight
        if (!game::PrepareGamePlay(0, -1, true, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine.Scenes().LoadNow("GamePlay");
        eng::Renderer renderer(std::make_unique<eng::GlBackend>(ctx->IsGles()));
        renderer.SetRenderScale(float(state.range(0)) / 100.0f);
        engine.RunFor(1.5);  // past the start, the car rolling; uploads done
        ctx->Finish();
        for (auto _ : state) {
            engine.Frame(1 / 60.f);
            ctx->Finish();
        }
    }
}

void BM_Render_Level0_720p(benchmark::State& state) { RenderLevel0(state, 1280, 720); }
BENCHMARK(BM_Render_Level0_720p)->Arg(100)->Arg(70)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_Render_Level0_1080p(benchmark::State& state) { RenderLevel0(state, 1920, 1080); }
BENCHMARK(BM_Render_Level0_1080p)->Arg(100)->Arg(70)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
