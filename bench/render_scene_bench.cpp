// Frames of the game's scenes drawn through the GL backend under the software renderer (llvmpipe
// with two render threads, as on a small machine without a GPU) at 1280x720: the main menu, the
// garage with its paint bar open, stunt levels 0, 10, 25 and 39, race 45 with its computer cars
// and free drive after two minutes on the road; level 0 also at 1920x1080. Each runs at 100 %
// render scale and with the automatic scale (fed the measured frame times, as the window runner
// does); the automatic runs settle first. Counters: the median and p95 milliseconds per frame,
// the scale drawn at, the processor time per frame of every thread of the process (the render
// threads included: on a shared machine it varies less than the time on the clock), and the
// fragments per window pixel of one frame (a repeatable measure of the fill the frame costs).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/AutoRenderScale.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/render/gl/GlContext.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/EventSystem.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"

using namespace game;

namespace {

constexpr int kMeasuredFrames = 150;

struct SceneCase {
    const char* name;
    int width, height;
    // Loads the scene and runs it (headless, before the renderer exists) to the moment drawn.
    std::function<bool(eng::Engine&, std::string&)> load;
};

bool LoadLevel(eng::Engine& engine, int level, std::string& error) {
    game::CurrentRun().launch.gamePlay.skipIntro = true;  // the chase view of play, not the intro flight
    if (level >= 40) {
        if (!game::PrepareRace(level, -1, true, error)) return false;
        engine.Scenes().LoadNow("GamePlay_Multiplayer");
        engine.RunFor(4.0);  // past the countdown, the cars away
        return true;
    }
    if (!game::PrepareGamePlay(level, -1, true, error)) return false;
    engine.Scenes().LoadNow("GamePlay");
    engine.RunFor(1.5);  // past the start, the car rolling
    return true;
}

const std::vector<SceneCase>& Cases() {
    static const std::vector<SceneCase> cases = {
        {"menu", 1280, 720,
         [](eng::Engine& e, std::string&) {
             e.Scenes().LoadNow("MainMenu");
             e.RunFor(3.0);  // past the loading panel, the menu shown
             return true;
         }},
        {"garage_paint", 1280, 720,
         [](eng::Engine& e, std::string& error) {
             eng::Prefs::SetString(game::SaveKeys::Vehicle(0), game::SaveKeys::Purchased);
             e.Scenes().LoadNow("garage");
             e.RunFor(0.5);
             eng::GameObject* bar = e.Scenes().Active()->Find("carColorsCustomizeBtn");
             if (!bar || !eng::EventSystem::ClickObject(*bar)) {
                 error = "no paint bar button in the garage";
                 return false;
             }
             e.RunFor(1.0);
             return true;
         }},
        {"level0", 1280, 720, [](eng::Engine& e, std::string& err) { return LoadLevel(e, 0, err); }},
        {"level10", 1280, 720, [](eng::Engine& e, std::string& err) { return LoadLevel(e, 10, err); }},
        {"level25", 1280, 720, [](eng::Engine& e, std::string& err) { return LoadLevel(e, 25, err); }},
        {"level39", 1280, 720, [](eng::Engine& e, std::string& err) { return LoadLevel(e, 39, err); }},
        {"race45", 1280, 720, [](eng::Engine& e, std::string& err) { return LoadLevel(e, 45, err); }},
        {"freedrive", 1280, 720,
         [](eng::Engine& e, std::string& error) {
             if (!game::PrepareFreeDrive(-1, true, error)) return false;
             e.Scenes().LoadNow("GamePlay_FreeDrive");
             e.RunFor(120.0);
             return true;
         }},
        {"level0_1080p", 1920, 1080, [](eng::Engine& e, std::string& err) { return LoadLevel(e, 0, err); }},
    };
    return cases;
}

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// One frame as the window runner draws it: the game's frame, then the driver finishing it.
double TimedFrame(eng::Engine& engine, eng::GlContext& ctx) {
    auto start = std::chrono::steady_clock::now();
    engine.Frame(1 / 60.f);
    ctx.Finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RenderScene(benchmark::State& state, const SceneCase& c, bool automatic) {
    // llvmpipe reads its thread count when the first context is made.
    setenv("LP_NUM_THREADS", "2", 0);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    std::string error;
    auto ctx = eng::GlContext::CreateHidden(c.width, c.height, error);
    if (!ctx) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Screen::SetSize(c.width, c.height);
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    eng::Prefs::OpenInMemory();
    eng::Prefs::SetInt(game::SaveKeys::PrivacyPolicyAccepted, 1);
    game::InstallBuildList(engine.Scenes());
    if (!c.load(engine, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto backend = std::make_unique<eng::GlBackend>(ctx->IsGles());
    // As the window runner starts it: lower on a software rasteriser.
    eng::AutoRenderScale autoScale(1.0 / 60.0, eng::AutoRenderScale::StartFor(backend->SoftwareRasteriser()));
    eng::Renderer renderer(std::move(backend));
    renderer.SetRenderScale(automatic ? autoScale.Scale() : 1.0f);
    // Uploads, then (automatic) frames until the scale has held for 3 s, at most 20 s.
    for (int i = 0; i < 10; ++i) TimedFrame(engine, *ctx);
    if (automatic) {
        double total = 0, held = 0;
        float last = renderer.RenderScale();
        while (total < 20.0 && held < 3.0) {
            double s = TimedFrame(engine, *ctx);
            renderer.SetRenderScale(autoScale.AddFrame(s));
            total += s;
            held = renderer.RenderScale() == last ? held + s : 0;
            last = renderer.RenderScale();
        }
    }
    // The fill of one frame: fragments that passed the depth test, per window pixel.
    unsigned query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    TimedFrame(engine, *ctx);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);

    std::vector<double> ms;
    ms.reserve(kMeasuredFrames);
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        double s = TimedFrame(engine, *ctx);
        if (automatic) renderer.SetRenderScale(autoScale.AddFrame(s));
        state.SetIterationTime(s);
        ms.push_back(s * 1000.0);
    }
    state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / double(std::max<size_t>(1, ms.size()));
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p95_ms"] = Percentile(ms, 0.95);
    state.counters["scale"] = renderer.RenderScale();
    state.counters["frags_per_px"] = double(samples) / double(c.width * c.height);
}

}  // namespace

int main(int argc, char** argv) {
    for (const SceneCase& c : Cases()) {
        for (bool automatic : {false, true}) {
            std::string name = std::string("BM_Render_Scene/") + c.name + (automatic ? "/auto" : "/100");
            benchmark::RegisterBenchmark(name.c_str(), [&c, automatic](benchmark::State& s) { RenderScene(s, c, automatic); })
                ->Iterations(kMeasuredFrames)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
