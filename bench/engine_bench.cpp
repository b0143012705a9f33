// Engine core costs: a frame of many updating components, and copying a large template.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
class Spinner : public Component {
public:
    float angle = 0;
    void OnUpdate() override { angle += 0.5f; }
};

class Linked : public Component {
public:
    Ref<GameObject> target;
    float value = 1;
};
}  // namespace

// One frame with 10,000 components that each have a frame update.
static void BM_Engine_Frame10k(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = s.CreateObject("o");
        for (int j = 0; j < 10; ++j) o->AddComponent<Spinner>();
    }
    engine.Frame(1 / 60.f);
    for (auto _ : state) engine.Frame(1 / 60.f);
    state.counters["components"] = 10000;
}
BENCHMARK(BM_Engine_Frame10k)->Unit(benchmark::kMicrosecond);

// A frame of 1,000 live components, with (argument 1) or without (0) 100,000 hidden objects
// beside them: half were hidden after they started, half were hidden before they ever ran. The
// hidden ones should cost next to nothing.
static void BM_Scene_Hidden100k(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    for (int i = 0; i < 1000; ++i) s.CreateObject("live")->AddComponent<Spinner>();
    std::vector<GameObject*> started;
    if (state.range(0)) {
        for (int i = 0; i < 50000; ++i) {
            GameObject* o = s.CreateObject("shown then hidden");
            o->AddComponent<Spinner>();
            started.push_back(o);
        }
        for (int i = 0; i < 50000; ++i) {
            GameObject* o = s.CreateObject("never shown");
            o->SetActive(false);
            o->AddComponent<Spinner>();
        }
    }
    engine.Frame(1 / 60.f);
    for (GameObject* o : started) o->SetActive(false);
    engine.Frame(1 / 60.f);
    for (auto _ : state) engine.Frame(1 / 60.f);
    state.counters["objects"] = double(s.Objects().size());
}
BENCHMARK(BM_Scene_Hidden100k)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Copy of a 200-object template (a root, 19 branches of 10) with a component per object.
static void BM_Engine_CopyTemplate200(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& t = engine.Scenes().Templates();
    GameObject* root = t.CreateObject("Root");
    GameObject* last = root;
    int count = 1;
    for (int b = 0; count < 200; ++b) {
        GameObject* branch = t.CreateObject("Branch", &root->transform());
        ++count;
        for (int i = 0; i < 9 && count < 200; ++i, ++count) {
            GameObject* leaf = t.CreateObject("Leaf", &branch->transform());
            leaf->AddComponent<Linked>()->target = last;
            last = leaf;
        }
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        DestroyImmediate(copy);
        engine.Scenes().Active()->Compact();
        state.ResumeTiming();
    }
    state.counters["objects"] = count;
}
BENCHMARK(BM_Engine_CopyTemplate200)->Unit(benchmark::kMicrosecond);

// Destroying one object with 100,000 children (a long route of points, a big prop field), each
// carrying a component: one that already runs (argument 0), or made in the same frame (1). The
// teardown must stay linear in the count. Goal: under 50 ms.
static void BM_Destroy_Hierarchy100k(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* root = s.CreateObject("route");
        for (int i = 0; i < 100000; ++i) {
            GameObject* o = s.CreateObject("point");
            o->transform().SetParent(&root->transform(), false);
            o->AddComponent<Linked>()->target = root;
        }
        if (state.range(0) == 0) engine.Frame(1 / 60.f);
        state.ResumeTiming();
        Destroy(root);
        engine.Frame(1 / 60.f);
    }
    state.counters["children"] = 100000;
}
BENCHMARK(BM_Destroy_Hierarchy100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
