// quillhaven-levelcheck [INDEX...]: plays each stunt level headless with the autopilot at the
// wheel and prints one row per level. Exit 0 when every level was finished. --car K drives another
// roster car; -v traces the car (-tSECONDS traces a 4-s window finely).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelFile.h"
#include "game/stunt/StuckWatch.h"
#include "vehiclekit/CarController.h"

namespace {

// Traces what the car runs into (with -v).
class CollisionTrace : public eng::Component {
public:
    void OnCollisionEnter(const eng::Collision& c) override {
        const eng::Vec3 p = transform().Position();
        std::printf("  hit %s at (%.1f %.1f %.1f)\n", c.gameObject ? c.gameObject->Name().c_str() : "?", p.x, p.y, p.z);
        for (auto& k : c.contacts)
            std::printf("    contact (%.2f %.2f %.2f) normal (%.2f %.2f %.2f) sep %.3f\n", k.point.x, k.point.y, k.point.z,
                        k.normal.x, k.normal.y, k.normal.z, k.separation);
    }
};

struct Row {
    int index;
    bool finished;
    float time;
    int checkpoints;
    int lives;
    std::string note;
    int stuckReveals = 0;  // times the stuck watch offered the reset button: never on a clean drive
};

bool verbose = false;
int car = -1;  // --car K: drive that roster car (default: the stored current car)
double verboseFrom = 1e9;  // a 4-s window traced finely

Row Play(int index, double limitSeconds) {
    Row row{index, false, 0, 0, 0, ""};
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio(eng::AudioBackendKind::Null);
    eng::Random::Seed(1000 + index);
    eng::Prefs::OpenInMemory();
    game::InstallBuildList(engine.Scenes());
    std::string error;
    if (!game::PrepareGamePlay(index, car, true, error)) {
        row.note = error;
        return row;
    }
    // The checker drives the course; the intro flight only delays it.
    game::GamePlayOptions::skipIntro = true;
    engine.Scenes().LoadNow("GamePlay");
    const float dt = 1.0f / 60.0f;
    if (verbose && std::getenv("QH_PROBE")) {
        engine.Frame(dt);
        for (float z = 80; z < 130; z += 1) {
            eng::RaycastHit hit;
            if (eng::Physics::Raycast({0, 60, z}, {0, -1, 0}, hit, 100))
                std::printf("  probe z=%.0f y=%.3f %s\n", z, hit.point.y, hit.collider ? hit.collider->gameObject().Name().c_str() : "");
        }
    }
    if (verbose)
        if (GameManager* gm = GameManager::Instance.Get(); gm && gm->Player) gm->Player->AddComponent<CollisionTrace>();
    for (double t = 0; t < limitSeconds; t += dt) {
        engine.Frame(dt);
        GameManager* gm = GameManager::Instance.Get();
        if (!gm) {
            row.note = "the level left its scene";
            break;
        }
        row.time = gm->time;
        if (verbose && gm->Player && (int(t * 60) % (t > verboseFrom && t < verboseFrom + 4 ? 6 : 30)) == 0) {
            const eng::Vec3 p = gm->Player->transform().Position();
            vk::CarController* car = gm->PlayerVehicle();
            std::printf("  t=%5.1f pos=(%7.1f %6.1f %7.1f) speed=%5.1f gas=%.2f brake=%.2f cp=%d lives=%d status=%d\n", t, p.x, p.y, p.z,
                        car ? car->Speed() : 0.0f, car ? car->inputs.gas : 0.0f, car ? car->inputs.brake : 0.0f, GameManager::CheckPoints, gm->_chances, int(gm->_GameStatus));
        }
        if (auto* watch = gm->gameObject().GetComponent<StuckWatch>()) row.stuckReveals = watch->Reveals();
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
    if (row.stuckReveals > 0) row.note += (row.note.empty() ? "" : "; ") + std::string("got stuck (reset offered)");
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> indices;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "-v") {
            verbose = true;
            continue;
        }
        if (std::string(argv[i]) == "--car" && i + 1 < argc) {
            car = std::atoi(argv[++i]);
            continue;
        }
        if (std::string(argv[i]).rfind("-t", 0) == 0) {
            verboseFrom = std::atof(argv[i] + 2);
            continue;
        }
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
        all = all && r.finished && r.stuckReveals == 0;
        std::printf("%-6d %-9s %-10s %-12d %-5d %s\n", r.index, r.finished ? "yes" : "no",
                    GameManager::ClockText(r.time).c_str(), r.checkpoints, r.lives, r.note.c_str());
    }
    return all ? 0 : 1;
}
