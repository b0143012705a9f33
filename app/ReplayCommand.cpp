#include "app/ReplayCommand.h"

#include <cstdio>

#include "game/ghost/GhostStore.h"
#include "game/stunt/GameManager.h"

namespace app {

int PrintReplay(const std::string& path) {
    std::string error;
    std::optional<game::GhostRun> run = game::GhostStore::LoadFile(path, error);
    if (!run) {
        std::fprintf(stderr, "quillhaven: --replay %s: not a kept run: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    std::printf("%s, finish %.2f s (%zu checkpoints)\n", game::GameManager::LevelName(run->level).c_str(),
                run->FinishSeconds(), run->checkpointSteps.size());
    return 0;
}

}  // namespace app
