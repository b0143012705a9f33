// Course editor benchmarks: one frame of the "Editor" scene with a course of 500 pieces drawn
// (game CPU: the scene's updates, the props' motions, physics; headless, so no drawing), placing
// a piece on such a course in the model, and placing one through the editor (the drawn course
// rebuilt).
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/editor/EditorController.h"
#include "game/scenes/BuildList.h"

using namespace game;

namespace {

struct Session {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    Session() {
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
    }
};

// A course of `n` pieces: the road pieces in turn, every tenth a prop beside the road.
EditorCourse Course(int n) {
    EditorCourse c;
    const PieceKind road[] = {PieceKind::Straight, PieceKind::Curve, PieceKind::Coins, PieceKind::Ramp,
                              PieceKind::Landing, PieceKind::Checkpoint, PieceKind::Straight, PieceKind::Curve};
    const PieceKind props[] = {PieceKind::Cannon, PieceKind::Pendulum, PieceKind::Mover, PieceKind::Rotator};
    for (int i = 0; i < n; ++i) {
        if (i % 10 == 9) {
            c.Add(props[(i / 10) % 4]);
            c.MoveSelected({14, 0, 0});
        } else {
            c.Add(road[i % 8]);
        }
    }
    return c;
}

}  // namespace

static void BM_Editor_Frame500(benchmark::State& state) {
    Session s;
    EditorController::Session() = Course(500);
    s.engine.Scenes().LoadNow("Editor");
    for (int i = 0; i < 10; ++i) s.engine.Frame(1.0f / 60.0f);
    for (auto _ : state) s.engine.Frame(1.0f / 60.0f);
    state.counters["pieces"] = double(EditorController::Session().Pieces().size());
    EditorController::Session().Clear();
}
BENCHMARK(BM_Editor_Frame500)->Unit(benchmark::kMillisecond);

// Placing a piece at the open end of a 500-piece course, in the model (undo step included).
static void BM_Editor_PlacePiece(benchmark::State& state) {
    EditorCourse base = Course(500);
    // The copy is made and dropped outside the timing: only the placing is measured.
    std::optional<EditorCourse> c;
    for (auto _ : state) {
        state.PauseTiming();
        c.reset();
        c.emplace(base);
        state.ResumeTiming();
        c->Add(PieceKind::Straight);
        benchmark::DoNotOptimize(c->Pieces().size());
    }
}
BENCHMARK(BM_Editor_PlacePiece)->Unit(benchmark::kMicrosecond);

// Placing a piece through the editor's palette: the model, then the drawn course rebuilt.
static void BM_Editor_PlacePieceAndRedraw500(benchmark::State& state) {
    Session s;
    EditorController::Session() = Course(500);
    s.engine.Scenes().LoadNow("Editor");
    s.engine.Frame(1.0f / 60.0f);
    auto* ed = eng::SceneManager::GetActiveScene().FindObjectOfType<EditorController>();
    for (auto _ : state) {
        ed->AddPiece("Straight");
        state.PauseTiming();
        ed->Undo();
        s.engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    EditorController::Session().Clear();
}
BENCHMARK(BM_Editor_PlacePieceAndRedraw500)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
