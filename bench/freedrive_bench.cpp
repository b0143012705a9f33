// Free-drive benchmarks: placing one road chunk with its colliders, one headless frame on the
// open map, and the soak: the autopilot on the endless road for 30 minutes of game time, with
// the chunk counts, memory, the car's distance from the world origin and the frame time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/freedrive/ChunkPool.h"
#include "game/freedrive/LevelLayoutGenerator.h"
#include "game/freedrive/WorldOriginShift.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/stunt/GameManager.h"

using namespace game;

namespace {

struct Session {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    explicit Session(bool autopilot) {
        eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
        eng::Prefs::OpenInMemory();
        eng::Random::Seed(42);
        game::InstallBuildList(engine.Scenes());
        std::string error;
        if (!game::PrepareFreeDrive(-1, autopilot, error)) std::fprintf(stderr, "%s\n", error.c_str());
        engine.Scenes().LoadNow("GamePlay_FreeDrive");
        engine.Frame(1.0f / 60.0f);
    }
    eng::Scene& Scene() { return *engine.Scenes().Active(); }
    LevelLayoutGenerator& Generator() { return *Scene().FindObjectOfType<LevelLayoutGenerator>(); }
};

double RssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

// One chunk of the catalogue placed 1 km out and its colliders made (the physics world's
// structure brought up to date): arg 0 a fresh copy of the variant, arg 1 a chunk taken back from
// the pool (what the endless road does once the first chunks have been left behind).
static void BM_Chunk_Spawn(benchmark::State& state) {
    Session s(false);
    LevelLayoutGenerator& g = s.Generator();
    eng::PhysicsWorld& world = s.Scene().System<eng::PhysicsWorld>();
    const bool pooled = state.range(0) == 1;
    ChunkPool pool;
    size_t n = 0;
    for (auto _ : state) {
        const LevelChunkData& kind = *g.levelChunkData[n % g.levelChunkData.size()];
        const eng::GameObject& variant = *kind.levelChunks[(n / g.levelChunkData.size()) % kind.levelChunks.size()].Get();
        ++n;
        eng::GameObject* chunk = pool.Take(variant, {1000.0f + float(n % 7) * 80.0f, 8, 1000});
        world.SyncStructure();
        benchmark::DoNotOptimize(chunk);
        state.PauseTiming();
        if (pooled) {
            pool.Give(*chunk, variant);
            world.SyncStructure();
        } else {
            eng::DestroyImmediate(chunk);
        }
        state.ResumeTiming();
    }
    state.counters["created"] = double(pool.CreatedCount());
}
BENCHMARK(BM_Chunk_Spawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One headless frame on the open map: arg 0 the car standing at the spawn point, arg 1 the
// autopilot driving from the spawn point over the map and up the on-ramp (started over after
// 30 s, before it reaches the endless road).
static void BM_FreeDrive_Frame(benchmark::State& state) {
    const bool driving = state.range(0) == 1;
    auto s = std::make_unique<Session>(driving);
    s->engine.RunFor(1.0);
    int frames = 0;
    for (auto _ : state) {
        s->engine.Frame(1.0f / 60.0f);
        if (driving && ++frames == 30 * 60) {
            state.PauseTiming();
            s.reset();
            s = std::make_unique<Session>(true);
            s->engine.RunFor(1.0);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FreeDrive_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The soak: the autopilot drives the endless road for `minutes` of game time (30, and 90 for
// about 100 km), one 1/60 s frame
// at a time. Reported: chunks laid, the most chunks live at once, the pool, the resident memory
// and the mean frame time over the minute ending at 1 min and at the end, the car's farthest
// distance from the world origin (along the ground, checked every frame) and the shifts.
static void BM_FreeDrive_Soak(benchmark::State& state) {
    const int minutes = int(state.range(0));
    for (auto _ : state) {
        Session s(true);
        LevelLayoutGenerator& g = s.Generator();
        WorldOriginShift& shift = *s.Scene().FindObjectOfType<WorldOriginShift>();
        GameManager* gm = GameManager::Instance.Get();
        const int perMinute = 60 * 60;
        double rss1 = 0, frame1 = 0, frameWindow = 0, farthest = 0, driven = 0;
        size_t mostLive = 0;
        int respawns = 0;
        bool panelWasShown = true;
        eng::Vec3 last = gm->Player->transform().Position();
        int lastShifts = 0;
        for (int f = 1; f <= minutes * perMinute; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            s.engine.Frame(1.0f / 60.0f);
            frameWindow += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            const eng::Vec3 p = gm->Player->transform().Position();
            farthest = std::max(farthest, double(std::hypot(p.x, p.z)));
            if (shift.Shifts() == lastShifts) driven += glm::distance(p, last);
            lastShifts = shift.Shifts();
            last = p;
            mostLive = std::max(mostLive, g.LiveChunks().size());
            const bool shown = gm->GamePlay_Panel->ActiveInHierarchy();
            if (panelWasShown && !shown) ++respawns;
            panelWasShown = shown;
            if (f % perMinute == 0) {
                if (f == perMinute) {
                    rss1 = RssMb();
                    frame1 = frameWindow / perMinute;
                }
                if (f < minutes * perMinute) frameWindow = 0;
            }
        }
        const double rssEnd = RssMb(), frameEnd = frameWindow / perMinute;
        state.counters["chunks_laid"] = double(g.ChunksLaid());
        state.counters["live_chunks_max"] = double(mostLive);
        state.counters["chunks_made"] = double(g.Pool().CreatedCount());
        state.counters["rss_mb_1min"] = rss1;
        state.counters["rss_mb_end"] = rssEnd;
        state.counters["rss_change_pct"] = 100.0 * (rssEnd - rss1) / rss1;
        state.counters["frame_ms_1min"] = frame1;
        state.counters["frame_ms_end"] = frameEnd;
        state.counters["farthest_m"] = farthest;
        state.counters["driven_km"] = driven / 1000.0;
        state.counters["shifts"] = double(shift.Shifts());
        state.counters["respawns"] = double(respawns);
    }
}
BENCHMARK(BM_FreeDrive_Soak)->Arg(30)->Arg(90)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
