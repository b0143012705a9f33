// What one roster car costs to draw: the draw calls (runs of the same mesh and material, which
// the GL backend draws as one instanced call) and triangles of its frame items, per car.
#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "game/scenes/CarTemplates.h"

using namespace game;

namespace {

// Sums over both lists of each view, so an item that appears in two views is counted twice. A run
// is broken only by a change from the item just before it: meshes A A B A with one material and
// submesh give 3 draws, not 2.
void CountDraws(const eng::FrameData& f, int& draws, long& triangles) {
    draws = 0;
    triangles = 0;
    for (const auto& v : f.views)
        for (const auto* list : {&v.opaque, &v.transparent})
            for (size_t i = 0; i < list->size(); ++i) {
                const eng::DrawItem& it = (*list)[i];
                triangles += long(it.mesh->GetSubMesh(it.subMesh).indexCount / 3);
                // The i > 0 test keeps the first item from reading before the list, and makes each
                // list start a new run.
                bool continues = i > 0 && (*list)[i - 1].mesh == it.mesh && (*list)[i - 1].material == it.material &&
                                 (*list)[i - 1].subMesh == it.subMesh;
                if (!continues) ++draws;
            }
}

}  // namespace

static void BM_Car_Draws(benchmark::State& state) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    eng::Screen::SetSize(1280, 720);
    eng::Engine engine;
    eng::Scene& s = *engine.Scenes().Active();
    eng::GameObject* cam = s.CreateObject("Cam");
    cam->transform().SetPosition({4, 2.5f, -6});
    cam->transform().LookAt({0, 0.6f, 0});
    cam->AddComponent<eng::Camera>();
    eng::Instantiate(*game::PlayerCarTemplate(int(state.range(0))));
    eng::Renderer renderer(std::make_unique<eng::NullBackend>());
    // Runs the new objects through one frame before timing starts, so the loop measures BuildFrame
    // alone.
    engine.Frame(1 / 60.f);
    eng::FrameData frame;
    for (auto _ : state) {
        renderer.BuildFrame(frame);
        benchmark::DoNotOptimize(frame.views.data());
    }
    int draws = 0;
    long triangles = 0;
    // Counts the frame left by the last iteration, outside the timed loop; the counters are
    // therefore per frame, not totals over iterations.
    CountDraws(frame, draws, triangles);
    state.counters["draw_calls"] = draws;
    state.counters["triangles"] = double(triangles);
}
// Seven runs, one for each template index from 0 to 6.
BENCHMARK(BM_Car_Draws)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
