// quillhaven-levelcheck [INDEX...]: plays each stunt level headless with the autopilot at the
// wheel and prints one row per level. Exit 0 when every level was finished.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelFile.h"

namespace {

struct Row {
    int index;
    bool finished;
    float time;
    int checkpoints;
    int lives;
    std::string note;
};

Row Play(int index, double limitSeconds) {
    Row row{index, false, 0, 0, 0, ""};
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio(eng::AudioBackendKind::Null);
    eng::Random::Seed(1000 + index);
    eng::Prefs::OpenInMemory();
    game::InstallBuildList(engine.Scenes());
    std::string error;
    if (!game::PrepareGamePlay(index, -1, true, error)) {
        row.note = error;
        return row;
    }
    engine.Scenes().LoadNow("GamePlay");
    const float dt = 1.0f / 60.0f;
    for (double t = 0; t < limitSeconds; t += dt) {
        engine.Frame(dt);
        GameManager* gm = GameManager::Instance.Get();
        if (!gm) {
            row.note = "the level left its scene";
            break;
        }
        row.time = gm->time;
        row.checkpoints = GameManager::CheckPoints;
        row.lives = gm->_chances;
        if (gm->_GameStatus == CurrentGameStatus::Complete) {
            row.finished = true;
            break;
        }
        if (gm->Fail_Panel && gm->Fail_Panel->ActiveInHierarchy()) {
            row.note = "failed";
            break;
        }
    }
    if (!row.finished && row.note.empty()) row.note = "time out";
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> indices;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        long v = std::strtol(argv[i], &end, 10);
        if (!end || *end || v < 0 || v > 49) {
            std::fprintf(stderr, "quillhaven-levelcheck: \"%s\": expected a level index from 0 to 49\n", argv[i]);
            return 2;
        }
        indices.push_back(int(v));
    }
    if (indices.empty()) indices = LevelFile::AvailableIndices();
    std::printf("%-6s %-9s %-10s %-12s %-5s %s\n", "level", "finished", "game time", "checkpoints", "lives", "note");
    bool all = true;
    for (int index : indices) {
        Row r = Play(index, 300);
        all = all && r.finished;
        std::printf("%-6d %-9s %-10s %-12d %-5d %s\n", r.index, r.finished ? "yes" : "no",
                    GameManager::ClockText(r.time).c_str(), r.checkpoints, r.lives, r.note.c_str());
    }
    return all ? 0 : 1;
}
