// Stunt level benchmarks: building the largest level (its objects and their physics bodies) and one
// headless frame of play in the busiest level with the autopilot driving.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/GenerateLevel.h"
#include "game/stunt/LevelFile.h"

using namespace game;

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

// The stunt level with the most objects, or with the most objects that act (everything but the
// plain road, ramp and rock pieces).
int PickLevel(bool acting) {
    static const std::set<std::string> still = {"Road", "NarrowBridge", "Pad", "CurvedRoad", "Ramp", "LandingRamp", "MountainWall"};
    int best = 0;
    size_t most = 0;
    for (int i = 0; i < 40; ++i) {
        LevelFile lf;
        std::string error;
        if (!LevelFile::Exists(i) || !LevelFile::Load(LevelFile::PathFor(i), lf, error)) continue;
        size_t n = 0;
        for (const LevelPlacement& o : lf.objects) n += !acting || !still.count(o.templateName) ? 1 : 0;
        if (n > most) {
            most = n;
            best = i;
        }
    }
    return best;
}

// Times building the level of `gen` (every object under a fresh root, then one physics step,
// which makes the bodies of the new colliders); the level is taken down again untimed.
void TimeBuilds(benchmark::State& state, Session& s, GenerateLevel& gen) {
    eng::Scene& scene = *s.engine.Scenes().Active();
    for (auto _ : state) {
        eng::GameObject* root = gen.GenerateObjectsandTransform();
        scene.System<eng::PhysicsWorld>().Step(eng::Time::FixedDeltaTime());
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        eng::DestroyImmediate(root);
        s.engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
}

// Makes `gen` build `pieces` collapsing-bridge pieces side by side, high above the water, rows of
// a hundred (each a frame, ten planks with a kinematic body of their own, and a trigger; 24
// objects with 11 colliders and 10 bodies).
void LayBridges(GenerateLevel& gen, int pieces) {
    eng::Ref<eng::GameObject> bridge = CourseTemplate("CollapsingBridge");
    gen.spawningObjects.assign(size_t(pieces), bridge);
    gen.spawningObjectsTransform.clear();
    for (int i = 0; i < pieces; ++i) {
        LevelObjectsTransform t;
        t.objectPosition = {float(i % 100) * 12.0f, 30, float(i / 100) * 45.0f};
        gen.spawningObjectsTransform.push_back(t);
    }
}

}  // namespace

// Levels 3 and 4, and the largest level of the careers (argument -1): every object copied from its
// template under a fresh root, then one physics step, which makes the bodies of the new colliders.
static void BM_Level_Build(benchmark::State& state) {
    const int level = state.range(0) < 0 ? PickLevel(false) : int(state.range(0));
    Session s(level, false);
    GameManager* gm = GameManager::Instance.Get();
    auto* gen = gm->currentLevel->GetComponent<GenerateLevel>();
    TimeBuilds(state, s, *gen);
    state.counters["objects"] = double(gen->spawningObjects.size());
    state.counters["level"] = level;
}
BENCHMARK(BM_Level_Build)->Arg(3)->Arg(4)->Arg(-1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Building a level of N collapsing-bridge pieces (LayBridges), then one physics step. The cost
// grows with N, not with N squared: 1000 pieces cost well under 15 times 100.
static void BM_Level_Build_Scaling(benchmark::State& state) {
    const int pieces = int(state.range(0));
    Session s(3, false);
    GameManager* gm = GameManager::Instance.Get();
    auto* gen = gm->currentLevel->GetComponent<GenerateLevel>();
    LayBridges(*gen, pieces);
    TimeBuilds(state, s, *gen);
    state.counters["pieces"] = pieces;
}
BENCHMARK(BM_Level_Build_Scaling)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Taking down a level of N collapsing-bridge pieces (LayBridges): destroying its root, then the
// frame that frees the objects and brings the physics world up to date. Players meet it when
// they leave a large level and when the editor clears a large course; it grows with N, not with
// N squared.
static void BM_Level_Teardown_Scaling(benchmark::State& state) {
    const int pieces = int(state.range(0));
    Session s(3, false);
    GameManager* gm = GameManager::Instance.Get();
    auto* gen = gm->currentLevel->GetComponent<GenerateLevel>();
    LayBridges(*gen, pieces);
    eng::Scene& scene = *s.engine.Scenes().Active();
    for (auto _ : state) {
        state.PauseTiming();
        eng::GameObject* root = gen->GenerateObjectsandTransform();
        scene.System<eng::PhysicsWorld>().Step(eng::Time::FixedDeltaTime());
        s.engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
        eng::DestroyImmediate(root);
        s.engine.Frame(1.0f / 60.0f);
    }
    state.counters["pieces"] = pieces;
}
BENCHMARK(BM_Level_Teardown_Scaling)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Leaving a level of N collapsing-bridge pieces (LayBridges) for the small loading scene: the
// scene load destroys every object of the level and its physics world.
static void BM_Level_Leave_Scaling(benchmark::State& state) {
    const int pieces = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>(3, false);
        auto* gen = GameManager::Instance.Get()->currentLevel->GetComponent<GenerateLevel>();
        LayBridges(*gen, pieces);
        gen->GenerateObjectsandTransform();
        s->engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
        s->engine.Scenes().LoadNow("loading");
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["pieces"] = pieces;
}
BENCHMARK(BM_Level_Leave_Scaling)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the busiest level while the autopilot drives it (the level starts over when it ends).
static void BM_Play_Frame(benchmark::State& state) {
    const int level = PickLevel(true);
    auto s = std::make_unique<Session>(level, true);
    s->engine.RunFor(2.0);
    for (auto _ : state) {
        s->engine.Frame(1.0f / 60.0f);
        GameManager* gm = GameManager::Instance.Get();
        if (!gm || gm->_GameStatus != CurrentGameStatus::GamePlay || gm->nearToComplete) {
            state.PauseTiming();
            s.reset();
            s = std::make_unique<Session>(level, true);
            s->engine.RunFor(2.0);
            state.ResumeTiming();
        }
    }
    state.counters["level"] = level;
}
BENCHMARK(BM_Play_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
