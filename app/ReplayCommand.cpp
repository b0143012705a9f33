/*
 * Loads a kept run and prints one line about it without starting the engine; the exit code depends
 * only on whether the load gave a run.
 */
#include "app/ReplayCommand.h"

#include <cstdio>

#include "game/ghost/GhostStore.h"
#include "game/stunt/GameManager.h"

namespace app {

int PrintReplay(const std::string& path) {
    std::string error;
    std::optional<game::GhostRun> run = game::GhostStore::LoadFile(path, error);
    if (!run) {
        std::fprintf(stderr, "quillhaven: --replay %s cannot be replayed: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    // The plural follows the count: "1 checkpoint", but "0 checkpoints".
    const size_t n = run->checkpointSteps.size();
    std::printf("%s, finish %.2f s (%zu checkpoint%s)\n", game::GameManager::LevelName(run->level).c_str(),
                run->FinishSeconds(), n, n == 1 ? "" : "s");
    return 0;
}

}  // namespace app
