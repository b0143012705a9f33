// quillhaven-playability [LEVEL|free] [--runs N] [--seed S] [--noisy] [--no-reset] [--table FIRST-LAST] [--one SEED] [-v]:
// plays a level headless many times the way a new player does and reports how many runs finish,
// how many lives they cost and how long the car stood stuck at most. Two players:
// - the default one holds the gas from the start and gives one to three short steering taps at
//   random moments (stunt levels only);
// - --noisy drives like a person at the keyboard (NoisyDriver.h): the gas held with short lifts,
//   steering taps toward the road, nitro bursts, the brake now and then. It plays stunt levels,
//   races (40-49) and free drive ("free", a 3-minute drive).
// When the reset button is on screen and the car has stood still for a second, the player presses
// it, as a person would (not with --no-reset). --table plays every level of a range and prints one
// row per level; --one replays one noisy run by the seed -v printed. A report, not a test: it prints figures.
// -v prints one line per run; QH_TRACE=1 also traces the car every half second, QH_TRACE=2 also
// what it runs into.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Random.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Button.h"
#include "game/race/Finish_Multiplayer.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RaceStartPanelController.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/Careers.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelFile.h"
#include "game/vehicle/PlayerCar.h"
#include "tools/NoisyDriver.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"

using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFreeDrive = -1;         // the "level" of free drive
constexpr double kFreeDriveSeconds = 180;

struct Tap {
    double at, length;
    eng::DriveControl key;
};

// Prints what the car runs into (QH_TRACE=2).
class HitTrace : public eng::Component {
public:
    void OnCollisionEnter(const eng::Collision& c) override {
        const eng::Vec3 p = transform().Position();
        std::printf("    hit %s at (%.1f %.1f %.1f)", c.gameObject ? c.gameObject->Name().c_str() : "?", p.x, p.y, p.z);
        if (!c.contacts.empty())
            std::printf(" normal (%.2f %.2f %.2f)", c.contacts[0].normal.x, c.contacts[0].normal.y, c.contacts[0].normal.z);
        std::printf("\n");
    }
};

struct Result {
    bool finished = false;
    bool failed = false;
    int livesLost = 0;
    double longestStuck = 0;  // seconds in play with the car (nearly) still
    int resets = 0;
    double time = 0;
    eng::Vec3 stuckAt{0};  // where the longest stand began
};

std::vector<Tap> RandomTaps(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(1, 3), side(0, 1);
    std::uniform_real_distribution<double> at(1.5, 25.0), length(0.15, 0.6);
    std::vector<Tap> taps(size_t(count(rng)));
    for (auto& t : taps) t = {at(rng), length(rng), side(rng) ? eng::DriveControl::Left : eng::DriveControl::Right};
    return taps;
}

bool pressReset = true;  // --no-reset: the player never presses the reset button
bool noisy = false;      // --noisy: the human-like driver

// The stunt level's own route (the autopilot's), for the noisy driver to read the road from.
vk::WaypointContainer* StuntRoute(eng::Scene& scene, int level) {
    LevelFile lf;
    std::string error;
    if (!LevelFile::Exists(level) || !LevelFile::Load(LevelFile::PathFor(level), lf, error)) return nullptr;
    auto* wc = scene.CreateObject("NoisyRoute")->AddComponent<vk::WaypointContainer>();
    wc->closed = false;
    for (const RoutePoint& p : lf.route) wc->AddWaypoint(LevelToWorld(level, p.position), p.speed);
    return wc;
}

// The road of the run: the stunt route, the race's waypoints, or in free drive the route the
// free-drive autopilot lays along the road (its driver switched off: the noisy driver drives).
const vk::WaypointContainer* CurrentRoute(int level, GameManager& gm, const vk::WaypointContainer* stunt) {
    if (level == kFreeDrive) {
        auto* ai = gm.Player ? gm.Player->GetComponent<vk::AIDriver>() : nullptr;
        if (!ai) return nullptr;
        if (ai->enabled()) {
            ai->SetEnabled(false);
            if (vk::CarController* car = game::PlayerCar::Vehicle()) car->externalController = false;
        }
        return ai->waypointContainer.Get();
    }
    if (careers::IsRaceLevel(level)) {
        MultiplayerModeController* race = MultiplayerModeController::Instance.Get();
        if (!race || race->currentLevel < 0 || race->currentLevel >= int(race->waypointContainers.size())) return nullptr;
        return race->waypointContainers[race->currentLevel].Get();
    }
    return stunt;
}

// A race starts with the start button, pressed once it shows.
void PressRaceStart() {
    MultiplayerModeController* race = MultiplayerModeController::Instance.Get();
    if (!race || !race->selectPlayersPanel || race->multiplayer) return;
    auto* panel = race->selectPlayersPanel->GetComponent<RaceStartPanelController>();
    if (panel && panel->start && panel->start->ActiveInHierarchy()) race->OnStartRaceBtn();
}

bool CrossedRaceLine(const GameManager& gm) {
    const Finish_Multiplayer* finish = eng::SceneManager::GetActiveScene().FindObjectOfType<Finish_Multiplayer>();
    if (!finish) return false;
    for (const auto& c : finish->carRanks)
        if (c.Get() == gm.Player.Get()) return true;
    return false;
}

Result Play(int level, const std::vector<Tap>& taps, unsigned seed, bool verbose) {
    Result r;
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio(eng::AudioBackendKind::Null);
    eng::Random::Seed(7);
    eng::Prefs::OpenInMemory();
    game::InstallBuildList(engine.Scenes());
    std::string error;
    const bool race = careers::IsRaceLevel(level);
    bool ready = false;
    if (level == kFreeDrive) ready = game::PrepareFreeDrive(-1, true, error);
    else if (race) ready = game::PrepareRace(level, -1, false, error);
    else ready = game::PrepareGamePlay(level, -1, false, error);
    if (!ready) {
        std::fprintf(stderr, "quillhaven-playability: %s\n", error.c_str());
        std::exit(2);
    }
    engine.Scenes().LoadNow(level == kFreeDrive ? "GamePlay_FreeDrive" : race ? "GamePlay_Multiplayer" : "GamePlay");
    const vk::WaypointContainer* stuntRoute = level >= 0 && !race ? StuntRoute(*engine.Scenes().Active(), level) : nullptr;
    if (const char* trace = std::getenv("QH_TRACE"); trace && std::string(trace) == "2")
        if (GameManager* gm = GameManager::Instance.Get(); gm && gm->Player) gm->Player->AddComponent<HitTrace>();
    NoisyDriver driver(seed);
    const vk::WaypointContainer* route = nullptr;
    const double limit = level == kFreeDrive ? kFreeDriveSeconds : noisy ? 240 : 150;
    double stuck = 0;
    eng::Vec3 standAt{0}, last{0};
    for (double t = 0; t < limit; t += kFrame) {
        GameManager* gm = GameManager::Instance.Get();
        vk::CarController* car = gm ? game::PlayerCar::Vehicle() : nullptr;
        if (noisy && gm && car) {
            if (race) PressRaceStart();
            if (const vk::WaypointContainer* now = CurrentRoute(level, *gm, stuntRoute); now != route) driver.SetRoute(route = now);
            // Put somewhere else (a respawn, a reset): the road is picked up from there.
            if (glm::length(car->transform().Position() - last) > 15) driver.Relocate();
            last = car->transform().Position();
            driver.Drive(t, *car);
        } else if (!noisy) {
            eng::Input::SetDrive(eng::DriveControl::Gas, true);
            bool left = false, right = false;
            for (const auto& tap : taps)
                if (t >= tap.at && t < tap.at + tap.length) (tap.key == eng::DriveControl::Left ? left : right) = true;
            eng::Input::SetDrive(eng::DriveControl::Left, left);
            eng::Input::SetDrive(eng::DriveControl::Right, right);
        }
        engine.Frame(kFrame);
        gm = GameManager::Instance.Get();
        if (!gm) break;
        car = game::PlayerCar::Vehicle();
        r.time = t;
        r.livesLost = 4 - gm->_chances;
        if (race ? CrossedRaceLine(*gm) : gm->_GameStatus == CurrentGameStatus::Complete) {
            r.finished = true;
            break;
        }
        if (gm->Fail_Panel && gm->Fail_Panel->ActiveInHierarchy()) {
            r.failed = true;
            break;
        }
        if (std::getenv("QH_TRACE") && car && int(t * 60) % 30 == 0) {
            const eng::Vec3 p = car->transform().Position();
            const eng::Vec3 f = car->transform().Forward();
            std::printf("    t=%5.1f (%.1f %.1f %.1f) yaw %.0f up %.2f speed %.1f status %d panel %d gas %.1f steer %.2f can %d wheels %d%d%d%d\n", t, p.x, p.y, p.z,
                        std::atan2(f.x, f.z) * 57.2958f, car->transform().Up().y, car->Speed(), int(gm->_GameStatus),
                        gm->GamePlay_Panel && gm->GamePlay_Panel->ActiveInHierarchy(), car->inputs.gas, car->inputs.steer, car->canControl,
                        car->WheelGrounded(0), car->WheelGrounded(1), car->WheelGrounded(2), car->WheelGrounded(3));
        }
        // Only while the player drives: the driving interface is up and the level runs.
        const bool playing = gm->_GameStatus == CurrentGameStatus::GamePlay && gm->GamePlay_Panel && gm->GamePlay_Panel->ActiveInHierarchy();
        if (playing && car && car->Speed() < 3) {
            if (stuck == 0) standAt = car->transform().Position();
            stuck += kFrame;
            if (stuck > r.longestStuck) {
                r.longestStuck = stuck;
                r.stuckAt = standAt;
            }
        } else {
            stuck = 0;
        }
        eng::GameObject* reset = engine.Scenes().Active() ? engine.Scenes().Active()->Find("ResetButton") : nullptr;
        if (pressReset && reset && reset->ActiveInHierarchy() && stuck > 1.0) {
            if (auto* b = reset->GetComponent<eng::Button>()) b->Click();
            ++r.resets;
            stuck = 0;
        }
    }
    eng::Input::ReleaseAll();
    if (verbose) {
        std::printf("  %s after %5.1f s, lives lost %d, stuck %4.1f s at (%.0f %.0f %.0f), resets %d", r.finished ? "finished" : r.failed ? "failed  " : "timeout ",
                    r.time, r.livesLost, r.longestStuck, r.stuckAt.x, r.stuckAt.y, r.stuckAt.z, r.resets);
        if (noisy) std::printf(", seed %u", seed);
        else {
            std::printf(", taps:");
            for (const auto& tap : taps) std::printf(" %s@%.1f/%.2f", tap.key == eng::DriveControl::Left ? "L" : "R", tap.at, tap.length);
        }
        std::printf("\n");
    }
    return r;
}

struct Summary {
    int runs = 0, finished = 0, failed = 0, stuckOver5 = 0, lives = 0, resets = 0;
    double worstStuck = 0;
};

Summary PlayMany(int level, int runs, unsigned seed, bool verbose) {
    std::mt19937 rng(seed + unsigned(level + 1) * 7919u);
    Summary s;
    s.runs = runs;
    for (int i = 0; i < runs; ++i) {
        const std::vector<Tap> taps = RandomTaps(rng);
        const Result r = Play(level, taps, unsigned(rng()), verbose);
        s.finished += r.finished;
        s.failed += r.failed;
        s.lives += r.livesLost;
        s.resets += r.resets;
        s.stuckOver5 += r.longestStuck > 5;
        s.worstStuck = std::max(s.worstStuck, r.longestStuck);
    }
    return s;
}

std::string LevelName(int level) { return level == kFreeDrive ? "free drive" : "level " + std::to_string(level); }

}  // namespace

int main(int argc, char** argv) {
    int level = 2, runs = 200, first = -2, last = -2;
    unsigned seed = 12;
    long one = -1;  // --one SEED: a single run of the noisy driver with that seed (as -v prints it)
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-v") verbose = true;
        else if (a == "--no-reset") pressReset = false;
        else if (a == "--noisy") noisy = true;
        else if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc) seed = unsigned(std::atoi(argv[++i]));
        else if (a == "--one" && i + 1 < argc) one = std::atol(argv[++i]);
        else if (a == "--table" && i + 1 < argc && std::sscanf(argv[i + 1], "%d-%d", &first, &last) == 2) ++i;
        else if (a == "free") level = kFreeDrive;
        else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) level = std::atoi(a.c_str());
        else {
            std::fprintf(stderr, "usage: quillhaven-playability [LEVEL|free] [--runs N] [--seed S] [--noisy] [--no-reset] [--table FIRST-LAST] [--one SEED] [-v]\n");
            return 2;
        }
    }
    const bool table = first != -2;
    if (runs < 1 || (!table && level != kFreeDrive && !careers::IsLevel(level)) ||
        (table && (!careers::IsLevel(first) || !careers::IsLevel(last) || last < first))) {
        std::fprintf(stderr, "quillhaven-playability: runs must be at least 1 and the levels 0-49\n");
        return 2;
    }
    if (!noisy && (level == kFreeDrive || careers::IsRaceLevel(level) || (table && last >= 40))) {
        std::fprintf(stderr, "quillhaven-playability: races and free drive are played with --noisy only\n");
        return 2;
    }
    if (one >= 0) {
        noisy = true;
        Play(level, {}, unsigned(one), true);
        return 0;
    }
    const char* who = noisy ? "the noisy driver" : "gas held, 1-3 steering taps of 0.15-0.6 s";
    if (table) {
        std::printf("%d runs a level (%s, %s):\n", runs, who, pressReset ? "reset pressed when offered" : "no reset");
        std::printf("%-6s %-9s %-7s %-8s %-11s %-7s %s\n", "level", "finished", "failed", "timeout", "lives/run", "resets", "stuck>5s (longest)");
        for (int l = first; l <= last; ++l) {
            const Summary s = PlayMany(l, runs, seed, verbose);
            std::printf("%-6d %4.0f %%    %-7d %-8d %-11.2f %-7d %d (%.1f s)\n", l, 100.0 * s.finished / runs, s.failed,
                        runs - s.finished - s.failed, double(s.lives) / runs, s.resets, s.stuckOver5, s.worstStuck);
            std::fflush(stdout);
        }
        return 0;
    }
    const Summary s = PlayMany(level, runs, seed, verbose);
    std::printf("%s, %d runs (%s):\n", LevelName(level).c_str(), runs, who);
    if (level != kFreeDrive) {
        std::printf("  finished        %d (%.0f %%)\n", s.finished, 100.0 * s.finished / runs);
        std::printf("  failed (lives)  %d\n", s.failed);
        std::printf("  timed out       %d\n", runs - s.finished - s.failed);
        std::printf("  lives lost      %.2f per run\n", double(s.lives) / runs);
    }
    std::printf("  reset presses   %d\n", s.resets);
    std::printf("  stuck over 5 s  %d runs (longest %.1f s)\n", s.stuckOver5, s.worstStuck);
    return 0;
}
