// Level prop benchmarks: one headless frame with 200 moving props of mixed kinds around the
// player's car (goal: under 0.3 ms), and merging a group of 500 meshes into one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/null/NullBackend.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/props/mesh_combiner.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"

using namespace game;

namespace {

// The moving kinds: swinging, sliding, spinning, turning, bobbing, orbiting and firing.
const char* const kKinds[] = {"Pendulum", "SlidingPlatform", "SwingingBarrier", "SpinningHammer", "Turntable",
                              "SpinningBlock", "BobbingPlatform", "OrbitingBall", "Cannon"};

struct PropsSession {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    explicit PropsSession(int count) {
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        engine.Scenes().LoadNow("TestTrack");  // the car at rest on the strip at the origin
        engine.Frame(1.0f / 60.0f);
        // A grid either side of the strip, every prop within about 120 m of the car.
        for (int i = 0; i < count; ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            const float x = side * (24 + (i / 2) % 5 * 16);
            const float z = -60 + (i / 10) * 12.0f;
            eng::Instantiate(*game::CourseTemplate(kKinds[i % 9]), eng::Vec3(x, 0, z), eng::Quat(1, 0, 0, 0));
        }
        engine.RunFor(1.0);  // every prop started, the cannons fired once
    }
};

}  // namespace

static void BM_Props_Frame200(benchmark::State& state) {
    PropsSession s(int(state.range(0)));
    for (auto _ : state) s.engine.Frame(1.0f / 60.0f);
    state.counters["props"] = double(state.range(0));
}
BENCHMARK(BM_Props_Frame200)->Arg(200)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// What the window adds on the CPU for the same scene: collecting what to draw (the props share
// their meshes and materials, so the GL backend draws each kind as instanced batches).
static void BM_Props_Collect200(benchmark::State& state) {
    eng::Screen::SetSize(1280, 720);
    PropsSession s(int(state.range(0)));
    eng::Renderer renderer(std::make_unique<eng::NullBackend>());
    eng::FrameData frame;
    size_t items = 0;
    for (auto _ : state) {
        renderer.BuildFrame(frame);
        benchmark::DoNotOptimize(frame.views.data());
        items = frame.views.empty() ? 0 : frame.views[0].opaque.size() + frame.views[0].transparent.size();
    }
    state.counters["drawItems"] = double(items);
}
BENCHMARK(BM_Props_Collect200)->Arg(200)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// 500 small meshes (boxes, cylinders and spheres, two materials) under one object, merged.
static void BM_MeshCombine_500(benchmark::State& state) {
    eng::Engine engine;
    auto a = eng::Material::Lit({1, 0, 0, 1}), b = eng::Material::Lit({0, 0, 1, 1});
    std::shared_ptr<eng::Mesh> meshes[] = {eng::MeshFactory::Box(eng::Vec3(1)), eng::MeshFactory::Cylinder(0.5f, 1, 12),
                                           eng::MeshFactory::Sphere(0.5f, 10, 8)};
    size_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Scene& scene = *engine.Scenes().Active();
        eng::GameObject* group = scene.CreateObject("Group");
        for (int i = 0; i < 500; ++i) {
            eng::GameObject* p = scene.CreateObject("Part", &group->transform());
            p->transform().SetLocalPosition({float(i % 25) * 2, 0, float(i / 25) * 2});
            p->AddComponent<eng::MeshRenderer>(meshes[i % 3], i % 2 ? a : b);
        }
        auto* c = group->AddComponent<mesh_combiner>();
        c->SetEnabled(false);  // combined below, not by its first run
        state.ResumeTiming();
        benchmark::DoNotOptimize(c->Combine());
        state.PauseTiming();
        vertices = group->GetComponent<eng::MeshRenderer>()->mesh->vertices.size();
        eng::DestroyImmediate(group);
        engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_MeshCombine_500)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
