// Vehicle benchmarks: one headless frame of the test track with the player's car and four
// computer cars driving the oval.
#include <benchmark/benchmark.h>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/CarTemplates.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/WaypointContainer.h"

using namespace game;

static void BM_Vehicle_FiveCarsFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    game::InstallBuildList(engine.Scenes());
    engine.Scenes().LoadNow("TestTrack");
    auto* route = eng::SceneManager::GetActiveScene().Find("OvalRoute")->GetComponent<vk::WaypointContainer>();
    // The player's car drives the strip under its own driver, four computer cars lap the oval.
    auto* player = StuntCarController::Player();
    auto* strip = eng::SceneManager::GetActiveScene().Find("StripRoute")->GetComponent<vk::WaypointContainer>();
    auto* pd = player->gameObject().AddComponent<vk::AIDriver>();
    pd->SetRoute(strip);
    pd->canDrive = true;
    for (int i = 0; i < 4; ++i) {
        const int wp = i * route->Count() / 4;
        auto* ai = eng::Instantiate(*game::AICarTemplate(i + 1), route->PositionOf(wp) + eng::Vec3(0, 0.3f, 0),
                                    eng::math::LookRotation(route->PositionOf(route->Next(wp)) - route->PositionOf(wp)));
        auto* d = ai->GetComponent<vk::AIDriver>();
        d->SetRoute(route);
        d->canDrive = true;
    }
    engine.RunFor(2.0);
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_Vehicle_FiveCarsFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
