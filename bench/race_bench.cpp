// Race benchmarks: one headless race frame with the player and four computer cars racing, and one
// redraw of the ranking with five racers.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/storage/Prefs.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankManager.h"
#include "game/race/TrackPoint.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/RaceBuild.h"
#include "game/stunt/GameManager.h"

using namespace game;

namespace {

struct RaceSession {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    explicit RaceSession(int level) {
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        std::string error;
        if (!game::PrepareRace(level, -1, true, error)) std::fprintf(stderr, "%s\n", error.c_str());
        engine.Scenes().LoadNow("GamePlay_Multiplayer");
        // Through the start panel, intro and countdown into the race.
        for (int i = 0; i < 60 * 30 && !MultiplayerModeController::Instance->multiplayer; ++i) engine.Frame(1.0f / 60.0f);
        engine.RunFor(3.0);  // every computer car released
    }
};

}  // namespace

// One frame of race 46 (four computer cars) while everyone races; the race starts over when
// the player has crossed the line.
static void BM_Race_Frame(benchmark::State& state) {
    auto s = std::make_unique<RaceSession>(46);
    int frames = 0;
    for (auto _ : state) {
        s->engine.Frame(1.0f / 60.0f);
        if (++frames > 60 * 35) {
            state.PauseTiming();
            s.reset();
            s = std::make_unique<RaceSession>(46);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Race_Frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One redraw of the ranking board and labels with five racers (the throttle lifted each time).
static void BM_Rank_Update(benchmark::State& state) {
    RaceSession s(46);
    RankManager& rm = *RankManager::instance;
    MultiplayerModeController& race = *MultiplayerModeController::Instance;
    std::vector<MultiplayerEntity> reports;
    reports.push_back({GameManager::Instance->Player->Name(), 3, GameManager::Instance->Player.Get()});
    for (auto& car : race.aI_Cars) reports.push_back({car->Name(), 2, car.Get()});
    int i = 0;
    for (auto _ : state) {
        MultiplayerEntity e = reports[i % reports.size()];
        e.activeWaypointIndex = 10 + (i * 7) % 13;
        rm.canChangeRanking = true;
        rm.SetRank(e);
        ++i;
    }
    state.counters["racers"] = double(rm.players.size());
}
BENCHMARK(BM_Rank_Update)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
