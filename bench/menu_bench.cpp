// Main menu benchmarks: building the "MainMenu" scene (every panel, the 50 level buttons, the
// garage set with its 7 display cars) and one refresh of the level list.
#include <benchmark/benchmark.h>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Button.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/CarTemplates.h"
#include "game/state/SaveKeys.h"

using namespace game;

namespace {

struct Session {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    Session() {
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        game::PlayerCarTemplates();  // built once per run, before the first menu
    }
};

}  // namespace

// The scene build and its creation hooks, as a scene load runs them (the car templates already
// exist, as they do after the first load of a run).
static void BM_Menu_Build(benchmark::State& state) {
    Session s;
    int buttons = 0, cars = 0;
    for (auto _ : state) {
        s.engine.Scenes().LoadNow("MainMenu");
        state.PauseTiming();
        menu_manager* mm = menu_manager::instance.Get();
        s.engine.Frame(1.0f / 60.0f);
        mm = menu_manager::instance.Get();
        if (mm) {
            buttons = int(mm->levels.size());
            cars = int(mm->Vehicles.size());
        }
        state.ResumeTiming();
    }
    state.counters["level_buttons"] = buttons;
    state.counters["garage_cars"] = cars;
}
BENCHMARK(BM_Menu_Build)->Unit(benchmark::kMillisecond);

// CheckAndUnlocklvl over the 50 level buttons, with a store of a player half way through: locks,
// stars, selectors, the mode list and the scroll pin.
static void BM_Menu_LevelRefresh(benchmark::State& state) {
    Session s;
    for (int i = 0; i < 50; i += 2) {
        eng::Prefs::SetInt(SaveKeys::Level(i), 1);
        eng::Prefs::SetInt(SaveKeys::StarLevel(i), i % 4);
    }
    eng::Prefs::SetInt(SaveKeys::PrivacyPolicyAccepted, 1);
    s.engine.Scenes().LoadNow("MainMenu");
    s.engine.Frame(1.0f / 60.0f);
    menu_manager* mm = menu_manager::instance.Get();
    for (auto _ : state) {
        mm->CheckAndUnlocklvl();
        benchmark::ClobberMemory();
        state.PauseTiming();
        mm->StopAllSequences();  // each refresh starts a scroll pin; keep one at a time
        state.ResumeTiming();
    }
    state.counters["level_buttons"] = int(mm->levels.size());
}
BENCHMARK(BM_Menu_LevelRefresh)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
