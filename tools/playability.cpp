// quillhaven-playability [LEVEL] [--runs N] [--seed S] [--no-reset] [-v]: plays a stunt level headless many
// times the way a new player does — the gas held from the start, one to three short steering taps
// at random moments — and reports how many runs finish, how many lives they cost and how long the
// car stood stuck at most. When the reset button is on screen and the car has stood still for a
// second, the player presses it, as a person would (not with --no-reset). A report, not a test:
// it prints figures.
// -v prints one line per run; QH_TRACE=1 also traces the car every half second.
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
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Button.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/state/Careers.h"
#include "game/stunt/GameManager.h"
#include "vehiclekit/CarController.h"

using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLimitSeconds = 150;

struct Tap {
    double at, length;
    eng::DriveControl key;
};

struct Result {
    bool finished = false;
    bool failed = false;
    int livesLost = 0;
    double longestStuck = 0;  // seconds in play with the gas held and the car (nearly) still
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

Result Play(int level, const std::vector<Tap>& taps, bool verbose) {
    Result r;
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio(eng::AudioBackendKind::Null);
    eng::Random::Seed(7);
    eng::Prefs::OpenInMemory();
    game::InstallBuildList(engine.Scenes());
    std::string error;
    if (!game::PrepareGamePlay(level, -1, false, error)) {
        std::fprintf(stderr, "quillhaven-playability: %s\n", error.c_str());
        std::exit(2);
    }
    engine.Scenes().LoadNow("GamePlay");
    double stuck = 0;
    eng::Vec3 standAt{0};
    for (double t = 0; t < kLimitSeconds; t += kFrame) {
        eng::Input::SetDrive(eng::DriveControl::Gas, true);
        bool left = false, right = false;
        for (const auto& tap : taps)
            if (t >= tap.at && t < tap.at + tap.length) (tap.key == eng::DriveControl::Left ? left : right) = true;
        eng::Input::SetDrive(eng::DriveControl::Left, left);
        eng::Input::SetDrive(eng::DriveControl::Right, right);
        engine.Frame(kFrame);
        GameManager* gm = GameManager::Instance.Get();
        if (!gm) break;
        r.time = t;
        r.livesLost = 4 - gm->_chances;
        if (gm->_GameStatus == CurrentGameStatus::Complete) {
            r.finished = true;
            break;
        }
        if (gm->Fail_Panel && gm->Fail_Panel->ActiveInHierarchy()) {
            r.failed = true;
            break;
        }
        vk::CarController* car = gm->PlayerVehicle();
        if (std::getenv("QH_TRACE") && car && int(t * 60) % 30 == 0) {
            const eng::Vec3 p = car->transform().Position();
            const eng::Vec3 f = car->transform().Forward();
            std::printf("    t=%5.1f (%.1f %.1f %.1f) yaw %.0f up %.2f speed %.1f status %d panel %d gas %.1f can %d\n", t, p.x, p.y, p.z,
                        std::atan2(f.x, f.z) * 57.2958f, car->transform().Up().y, car->Speed(), int(gm->_GameStatus),
                        gm->GamePlay_Panel && gm->GamePlay_Panel->ActiveInHierarchy(), car->inputs.gas, car->canControl);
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
        std::printf("  %s after %5.1f s, lives lost %d, stuck %4.1f s at (%.0f %.0f %.0f), resets %d, taps:",
                    r.finished ? "finished" : r.failed ? "failed  " : "timeout ", r.time, r.livesLost, r.longestStuck,
                    r.stuckAt.x, r.stuckAt.y, r.stuckAt.z, r.resets);
        for (const auto& tap : taps) std::printf(" %s@%.1f/%.2f", tap.key == eng::DriveControl::Left ? "L" : "R", tap.at, tap.length);
        std::printf("\n");
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int level = 2, runs = 200;
    unsigned seed = 12;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-v") verbose = true;
        else if (a == "--no-reset") pressReset = false;
        else if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc) seed = unsigned(std::atoi(argv[++i]));
        else if (a.find_first_not_of("0123456789") == std::string::npos) level = std::atoi(a.c_str());
        else {
            std::fprintf(stderr, "usage: quillhaven-playability [LEVEL] [--runs N] [--seed S] [--no-reset] [-v]\n");
            return 2;
        }
    }
    if (runs < 1 || !careers::IsLevel(level)) {
        std::fprintf(stderr, "quillhaven-playability: runs must be at least 1 and the level 0-49\n");
        return 2;
    }
    std::mt19937 rng(seed);
    int finished = 0, failed = 0, stuckOver5 = 0, lives = 0, resets = 0;
    double worstStuck = 0;
    for (int i = 0; i < runs; ++i) {
        const Result r = Play(level, RandomTaps(rng), verbose);
        finished += r.finished;
        failed += r.failed;
        lives += r.livesLost;
        resets += r.resets;
        stuckOver5 += r.longestStuck > 5;
        worstStuck = std::max(worstStuck, r.longestStuck);
    }
    std::printf("level %d, %d runs (gas held, 1-3 steering taps of 0.15-0.6 s):\n", level, runs);
    std::printf("  finished        %d (%.0f %%)\n", finished, 100.0 * finished / runs);
    std::printf("  failed (lives)  %d\n", failed);
    std::printf("  timed out       %d\n", runs - finished - failed);
    std::printf("  lives lost      %.2f per run\n", double(lives) / runs);
    std::printf("  reset presses   %d\n", resets);
    std::printf("  stuck over 5 s  %d runs (longest %.1f s)\n", stuckOver5, worstStuck);
    return 0;
}
