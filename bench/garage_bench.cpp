// The customizing garage's frame: the showroom, one car on its platform and the interface with
// the paint bar open, at 1280x720 through the GL backend (llvmpipe under Xvfb or the offscreen
// EGL driver). Compare with BM_Render_Demo2000 in render_bench, measured the same way. And the
// first visit's saved defaults (BM_Garage_FirstVisit), which need no GL.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/render/gl/GlContext.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/SqliteStore.h"
#include "game/garage/GaragePalettes.h"
#include "game/garage/carSelection.h"
#include "game/scenes/CarTemplates.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/scenes/BuildList.h"

using namespace game;

namespace {

// An engine with input and silent audio, the customizing garage's scene loaded (not yet run).
struct GarageScene {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    GarageScene() {
        game::InstallBuildList(engine.Scenes());
        engine.Scenes().LoadNow("garage");
    }
};

void BM_Garage_Frame(benchmark::State& state) {
    std::string error;
    auto ctx = eng::GlContext::CreateHidden(1280, 720, error);
    if (!ctx) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Screen::SetSize(1280, 720);
    eng::Prefs::OpenInMemory();
    CurrentRun().customizingGarage = {};
    {
        GarageScene garage;
        eng::Engine& engine = garage.engine;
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
    CurrentRun().customizingGarage = {};
}
BENCHMARK(BM_Garage_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);


// The first visit of the customizing garage on a fresh store file: its start (the first frame)
// saves the free styling options of every car, options 0 and 1 of the seven kinds, in one batch.
// Goal: well under 50 ms, flat in the palettes' size. Argument: entries of the body and rim
// palettes (0 = the shipped palettes). Reported: `transactions` committed by that first frame.
void BM_Garage_FirstVisit(benchmark::State& state) {
    eng::Screen::SetSize(1280, 720);
    const int palette = int(state.range(0));
    long commits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string tmpl = (std::filesystem::temp_directory_path() / "qh-bench-XXXXXX").string();
        const std::string dir = mkdtemp(tmpl.data());
        eng::Prefs::Open(dir);
        eng::Prefs::SetString(SaveKeys::Vehicle(0), SaveKeys::Purchased);
        CurrentRun().customizingGarage = {};
        {
            GarageScene garage;
            eng::Engine& engine = garage.engine;
            carSelection* cs = engine.Scenes().Active()->FindObjectOfType<carSelection>(true);
            if (!cs) return state.SkipWithError("no customizing garage in the scene");
            if (palette > 0) {
                cs->_PlayerColors.resize(size_t(palette), eng::Color::White());
                cs->_RimColors.resize(size_t(palette), eng::Color::White());
            }
            const long before = eng::Prefs::Store().Commits();
            state.ResumeTiming();
            engine.Frame(1 / 60.f);
            state.PauseTiming();
            commits += eng::Prefs::Store().Commits() - before;
            if (eng::Prefs::GetInt(carSelection::UnlockKey(CarCount() - 1, carSelection::Kind::Glass, 1)) != 1)
                state.SkipWithError("the free options were not written");
        }
        CurrentRun().customizingGarage = {};
        eng::Prefs::Close();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["transactions"] = double(commits) / double(state.iterations());
}
BENCHMARK(BM_Garage_FirstVisit)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(20);

// For comparison in the same run: the same first-run defaults saved the way they were before,
// one synced transaction per key and a 0 under every option of a kind first (shipped palettes).
void BM_Garage_FirstVisitKeyByKey(benchmark::State& state) {
    GaragePalettes p;
    std::string error;
    if (!GaragePalettes::Load(GaragePalettes::DefaultPath(), p, error)) return state.SkipWithError(error.c_str());
    long writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string tmpl = (std::filesystem::temp_directory_path() / "qh-bench-XXXXXX").string();
        const std::string dir = mkdtemp(tmpl.data());
        eng::Prefs::Open(dir);
        state.ResumeTiming();
        for (int kind = 0; kind < carSelection::kKinds; ++kind) {
            const auto k = carSelection::Kind(kind);
            const int n = k == carSelection::Kind::Color || k == carSelection::Kind::RimColor ? int(p.body.size()) : 6;
            for (int v = 0; v < CarCount(); ++v) {
                for (int o = 0; o < n; ++o) eng::Prefs::SetInt(carSelection::UnlockKey(v, k, o), 0);
                eng::Prefs::SetInt(carSelection::UnlockKey(v, k, 0), 1);
                eng::Prefs::SetInt(carSelection::UnlockKey(v, k, 1), 1);
                writes += n + 2;
            }
        }
        state.PauseTiming();
        eng::Prefs::Close();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["transactions"] = double(writes) / double(state.iterations());
}
BENCHMARK(BM_Garage_FirstVisitKeyByKey)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
