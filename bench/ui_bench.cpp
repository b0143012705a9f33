// UI benchmark: one pass over 300 widgets — layout, hit testing of a pointer, and building the
// draw list (the GPU side is not included). Goal: under 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/UiAtlas.h"
#include "engine/systems/ui/UiFactory.h"
#include "engine/systems/ui/UiPass.h"

namespace {

void BM_UI_Pass300(benchmark::State& state) {
    eng::Screen::SetSize(1280, 720);
    eng::Engine engine;
    engine.Scenes().SetBuildList({{"ui", [](eng::Scene&) {}}});
    engine.Scenes().LoadNow(0);
    eng::Scene& s = *engine.Scenes().Active();
    eng::UiAtlas::Get();  // built once, as at start-up
    eng::GameObject* canvas = eng::UiFactory::Canvas(s, "Canvas");
    // 100 panels, each a rounded button with a label and an icon: 300 widgets, like a level grid.
    int widgets = 0;
    for (int i = 0; i < 100; ++i) {
        float x = 60.0f + (i % 10) * 120, y = 60.0f + (i / 10) * 64;
        eng::GameObject* b = eng::UiFactory::Button(canvas->transform(), "Level" + std::to_string(i),
                                                    std::to_string(i + 1), {0, 0}, {x, y}, {110, 56},
                                                    {0.98f, 0.62f, 0.12f, 1}, "star");
        widgets += 1 + int(b->transform().ChildCount());
    }
    eng::Canvas* c = canvas->GetComponent<eng::Canvas>();
    eng::UiDrawList list;
    std::vector<eng::UiHit> hits;
    for (auto _ : state) {
        list.Clear();
        hits.clear();
        eng::UiPass::Run(*c, &list, &hits);
        benchmark::DoNotOptimize(eng::EventSystem::Get().RaycastTarget({645, 400}));
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["widgets"] = widgets;
    state.counters["vertices"] = double(list.vertices.size());
}
BENCHMARK(BM_UI_Pass300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
