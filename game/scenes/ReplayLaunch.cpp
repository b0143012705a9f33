/*
 * Launches a kept run for viewing: PrepareReplay writes the run and its launch options into the
 * current run's state, and WatchBest loads the scene it names, so the state must be complete
 * before the load.
 */
#include "game/scenes/ReplayLaunch.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/platform/Platform.h"
#include "game/ghost/GhostStore.h"
#include "game/ghost/ReplayViewer.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"

namespace game {

bool PrepareReplay(const GhostRun& run, std::string& scene, std::string& error) {
    const bool race = careers::IsRaceLevel(run.level);
    if (run.level < 0 || run.level >= careers::kLevelCount) {
        error = "the run is of level " + std::to_string(run.level) + ", which this game does not have";
        return false;
    }
    if (race ? !PrepareRace(run.level, run.car, false, error) : !PrepareGamePlay(run.level, run.car, false, error))
        return false;
    // Set only once the preparation has succeeded, so a refused run leaves both fields as they
    // were. The run is copied because the caller's own, a local in Watch, ends with the call.
    CurrentRun().launch.gamePlay.skipIntro = true;
    CurrentRun().ghosts.watch = std::make_shared<GhostRun>(run);
    scene = race ? "GamePlay_Multiplayer" : "GamePlay";
    return true;
}

void WatchBest::Watch(int level) {
    std::optional<GhostRun> run = GhostStore::Load(level);
    std::string scene, error;
    // A level without a kept run leaves `error` empty: the player gets the toast, but nothing is
    // logged.
    if (!run || !PrepareReplay(*run, scene, error)) {
        if (!error.empty()) eng::Log::Warning("replay: ", error);
        eng::Platform::ShowToast("This run cannot be shown");
        return;
    }
    eng::SceneManager::LoadScene(scene);
}

void WatchBest::Describe(eng::ClassInfo<WatchBest>& c) { c.Method("Watch", &WatchBest::Watch); }

}  // namespace game
