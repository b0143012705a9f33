// The customizing garage's frame: the showroom, one car on its platform and the interface with
// the paint bar open, at 1280x720 through the GL backend (llvmpipe under Xvfb or the offscreen
// EGL driver). Compare with BM_Render_Demo2000 in render_bench, measured the same way.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/render/gl/GlContext.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/garage/carSelection.h"
#include "game/scenes/BuildList.h"

using namespace game;

namespace {

void BM_Garage_Frame(benchmark::State& state) {
    std::string error;
    auto ctx = eng::GlContext::CreateHidden(1280, 720, error);
    if (!ctx) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Screen::SetSize(1280, 720);
    eng::Prefs::OpenInMemory();
    carSelection::ResetRunValues();
    {
        eng::Engine engine;
        eng::InputModule input;
        eng::AudioModule audio{eng::AudioBackendKind::Null};
        game::InstallBuildList(engine.Scenes());
        engine.Scenes().LoadNow("garage");
        auto backend = std::make_unique<eng::GlBackend>(ctx->IsGles());
        eng::GlBackend* gl = backend.get();
        eng::Renderer renderer(std::move(backend));
        engine.Frame(1 / 60.f);  // uploads meshes, textures and the UI atlas
        if (carSelection* cs = carSelection::instance.Get()) cs->carColorsCustomizeBtn();
        engine.Frame(1 / 60.f);
        ctx->Finish();
        for (auto _ : state) {
            engine.Frame(1 / 60.f);
            ctx->Finish();
        }
        state.counters["draw_calls"] = gl->DrawCalls();
        if (!gl->Ok()) state.SkipWithError("shaders did not build");
    }
    carSelection::ResetRunValues();
}
BENCHMARK(BM_Garage_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
