// The scheduler's per-frame cost: one frame with many running sequences, like a course full of
// cannons, pendulums and moving platforms that each run one.
#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
class Mover : public Component {
public:
    long long steps = 0;
    // A prop that moves a little every frame (a pendulum, a rotator).
    Sequence EveryFrame() {
        for (;;) {
            co_await NextFrame();
            ++steps;
        }
    }
    // A prop that waits between actions (a cannon between shots): not due in the frame measured.
    Sequence Idle() {
        for (;;) {
            co_await Wait(1000.0f);
            ++steps;
        }
    }
};
}  // namespace

// One frame with range(0) running sequences: all due every frame (range(1) == 0) or all waiting
// (range(1) == 1).
static void BM_Scheduler_Frame(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        Mover* m = s.CreateObject("prop")->AddComponent<Mover>();
        m->StartSequence(state.range(1) ? m->Idle() : m->EveryFrame());
    }
    engine.Frame(1 / 60.f);
    for (auto _ : state) engine.Frame(1 / 60.f);
    state.counters["sequences"] = n;
}
BENCHMARK(BM_Scheduler_Frame)
    ->ArgsProduct({{100, 1000, 5000}, {0, 1}})
    ->ArgNames({"sequences", "waiting"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
