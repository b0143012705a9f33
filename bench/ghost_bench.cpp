// Ghosts: what recording a run and playing the kept one back cost per physics step, and how big
// a minute of driving is on disk (goals: record < 2 µs, playback < 5 µs, < 64 KB a minute).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/base/MeshFactory.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/ghost/GhostCar.h"
#include "game/ghost/GhostFile.h"
#include "game/ghost/GhostPlayback.h"
#include "game/ghost/GhostRecorder.h"

using namespace game;

namespace {

constexpr int kStepsPerMinute = 60 * 50;

GhostSample PoseAt(int step) {
    const float t = float(step) * 0.02f;
    GhostSample s;
    s.position = {std::sin(t) * 80, 5 + std::sin(t * 3), std::cos(t) * 80};
    s.rotation = glm::angleAxis(t, eng::Vec3(0, 1, 0));
    s.steer = std::sin(t * 2);
    s.speedKmh = 120 + 40 * std::sin(t);
    s.nitro = step % 200 < 40;
    return s;
}

GhostRun MinuteRun() {
    GhostRecorder rec(3, 1);
    for (int i = 0; i < kStepsPerMinute; ++i) {
        if (i % 600 == 300) rec.Checkpoint();
        rec.Step(PoseAt(i));
    }
    rec.Finish(PoseAt(kStepsPerMinute));
    return rec.Run();
}

// A car-shaped object: a body, a cabin and four shown wheels (Rims/Rim0/FL...).
eng::GameObject* CarLike(eng::Scene& scene) {
    eng::GameObject* car = scene.CreateObject("Car");
    auto mesh = eng::MeshFactory::Box();
    auto mat = eng::Material::Lit(eng::Color{0.8f, 0.2f, 0.2f, 1});
    car->AddComponent<eng::MeshRenderer>(mesh, mat);
    scene.CreateObject("Cabin", &car->transform())->AddComponent<eng::MeshRenderer>(mesh, mat);
    eng::GameObject* rims = scene.CreateObject("Rims", &car->transform());
    eng::GameObject* set = scene.CreateObject("Rim0", &rims->transform());
    for (const char* w : {"FL", "FR", "RR", "RL"}) {
        eng::GameObject* pose = scene.CreateObject(w, &set->transform());
        scene.CreateObject("Tyre", &pose->transform())->AddComponent<eng::MeshRenderer>(mesh, mat);
        scene.CreateObject("Rim", &pose->transform())->AddComponent<eng::MeshRenderer>(mesh, mat);
    }
    return car;
}

// One physics step of recording: the pose read from the car's transform, then kept.
void BM_Ghost_Record(benchmark::State& state) {
    eng::Engine engine;
    eng::Scene& scene = *engine.Scenes().Active();
    eng::GameObject* car = CarLike(scene);
    int step = 0;
    auto rec = std::make_unique<GhostRecorder>(0, 0);
    for (auto _ : state) {
        car->transform().SetPositionAndRotation(PoseAt(step).position, PoseAt(step).rotation);
        GhostSample s;
        s.position = car->transform().Position();
        s.rotation = car->transform().Rotation();
        rec->Step(s);
        if (++step == kStepsPerMinute * 10) {
            state.PauseTiming();
            rec = std::make_unique<GhostRecorder>(0, 0);
            step = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Ghost_Record);

// One physics step of playback: the kept run's pose at the clock, put on the see-through car.
void BM_Ghost_Playback(benchmark::State& state) {
    eng::Engine engine;
    eng::Scene& scene = *engine.Scenes().Active();
    const GhostRun run = MinuteRun();
    GhostCar* ghost = GhostCar::Build(scene, *CarLike(scene));
    GhostPlayback play(run);
    if (ghost->wheels.size() != 4 || !ghost->wheels[0]) state.SkipWithError("the ghost found no wheels");
    int step = 0;
    for (auto _ : state) {
        ghost->Show(play.At(step * GhostRun::kStepSeconds), float(GhostRun::kStepSeconds));
        benchmark::DoNotOptimize(ghost->transform().Position());
        step = (step + 1) % kStepsPerMinute;
    }
}
BENCHMARK(BM_Ghost_Playback);

// A minute of driving written out: the time to encode it and its size.
void BM_Ghost_FileMinute(benchmark::State& state) {
    const GhostRun run = MinuteRun();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> file = GhostFile::Encode(run);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes_per_minute"] = double(bytes);
}
BENCHMARK(BM_Ghost_FileMinute);

}  // namespace

BENCHMARK_MAIN();
