// Stunt level benchmarks: building a level (its objects and their physics bodies) and one headless
// frame of play with the autopilot driving level 0.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/GenerateLevel.h"

namespace {

struct Session {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    Session(int level, bool autopilot) {
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        std::string error;
        if (!game::PrepareGamePlay(level, -1, autopilot, error)) std::fprintf(stderr, "%s\n", error.c_str());
        engine.Scenes().LoadNow("GamePlay");
        engine.Frame(1.0f / 60.0f);
    }
};

}  // namespace

// Levels 3 and 4, the largest of the first ones: every object copied from its template under a fresh root,
// then one physics step, which makes the bodies of the new colliders.
static void BM_Level_Build(benchmark::State& state) {
    Session s(int(state.range(0)), false);
    GameManager* gm = GameManager::Instance.Get();
    auto* gen = gm->currentLevel->GetComponent<GenerateLevel>();
    eng::Scene& scene = *s.engine.Scenes().Active();
    for (auto _ : state) {
        eng::GameObject* root = gen->GenerateObjectsandTransform();
        scene.System<eng::PhysicsWorld>().Step(eng::Time::FixedDeltaTime());
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        eng::DestroyImmediate(root);
        s.engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["objects"] = double(gen->spawningObjects.size());
}
BENCHMARK(BM_Level_Build)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame of level 0 while the autopilot drives it (the level starts over when it ends).
static void BM_Play_Frame(benchmark::State& state) {
    auto s = std::make_unique<Session>(0, true);
    s->engine.RunFor(2.0);
    for (auto _ : state) {
        s->engine.Frame(1.0f / 60.0f);
        GameManager* gm = GameManager::Instance.Get();
        if (!gm || gm->_GameStatus != CurrentGameStatus::GamePlay || gm->nearToComplete) {
            state.PauseTiming();
            s.reset();
            s = std::make_unique<Session>(0, true);
            s->engine.RunFor(2.0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Play_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
