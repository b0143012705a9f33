// quillhaven-levelcheck [INDEX...|FIRST-LAST]: plays each level headless with the autopilot at
// the wheel and prints one row per level: finished, the finish time, checkpoints, lives left, the
// coins picked up and reachable, and the level's difficulty; for a race (40-49) the player's place
// and race time and every computer car's time. Exit 0 when every level was finished (a race when
// every car crossed the line). --car K drives another roster car; -v traces the car (-tSECONDS
// traces a 4-s window finely); --gallery DIR also draws each level into DIR (LevelGallery.h);
// --no-stuck also fails a level whose drive got stuck (the reset button came up); --camera-clear
// fails a level when the chase camera stands inside a collider in any frame; --intro plays the
// level's intro flight before the drive; --pace P has the autopilot drive a race at P times the
// route's speeds (1 by default), and each race row ends with the margin: the player's time less
// the fastest computer car's (below 0 the player beat every one); --contest also fails unless the
// races played are a contest for that run (ContestTally). An argument that names a file (a
// player's course from the editor, NAME.json) plays that course; its row is headed by the path.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Random.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/Collision.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/race/Finish_Multiplayer.h"
#include "game/race/MultiplayerModeController.h"
#include "game/scenes/CourseLaunch.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/RaceBuild.h"
#include "RaceContest.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/MountainBoundry.h"
#include "game/stunt/LevelFile.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/AIDriver.h"
#include "game/stunt/coin_collection.h"
#include "tools/LevelGallery.h"
#include "game/stunt/StuckWatch.h"
#include "engine/systems/render/Camera.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/CarController.h"

using namespace game;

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
    int index = 0;
    bool finished = false;
    float time = 0;
    int checkpoints = 0;
    int lives = 0;
    std::string note;
    int coinsPicked = 0, coinsReachable = 0, coinsTotal = 0;
    float difficulty = -1;
    int stuckReveals = 0;  // times the stuck watch offered the reset button: never on a clean drive
    // Where the drive went wrong (level coordinates): the last place the car stood on something
    // before the fall that cost the last life taken, or where it stood when it first got stuck,
    // or where it was at the time-out.
    bool fell = false, stuck = false;
    eng::Vec3 fellAt{0}, stuckAt{0}, lastAt{0};
    std::string failure = "error";  // of a course: none, fell, stuck, timeout or error
    int piece = 0;                  // the editor's piece (from 1) where it failed, 0 unknown
    int cameraInside = 0;  // frames the chase camera stood inside a solid collider
    std::string cameraInsideOf;
};

// A coin is reachable when it was picked up, or when it hangs over something a car can drive on
// (a solid surface within 3 m below it that is not a rock wall's top).
bool OverRoad(const coin_collection& coin) {
    eng::RaycastHit hit;
    const eng::Vec3 p = coin.transform().Position();
    if (!eng::Physics::Raycast(p, {0, -1, 0}, hit, 3.0f)) return false;
    return !hit.collider || !hit.collider->gameObject().GetComponentInParent<MountainBoundry>();
}

std::vector<coin_collection*> LevelCoins() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->currentLevelObject) return {};
    return gm->currentLevelObject->GetComponentsInChildren<coin_collection>(true);
}

bool verbose = false;
bool withIntro = false;   // --intro: the intro flight plays first, as a player sees it
bool strictStuck = false;  // --no-stuck: a drive that gets stuck (the reset button came up) fails
bool checkCamera = false;  // --camera-clear: a frame with the chase camera inside a collider fails
int car = -1;  // --car K: drive that roster car (default: the stored current car)
float pace = 1.0f;  // --pace P: in a race the autopilot aims at P times the route's speeds
bool contest = false;  // --contest: the races played must be a contest (RaceContest.h)
double verboseFrom = 1e9;  // a 4-s window traced finely

// The chase camera's lens must never stand inside anything solid (a rail, a post, the road, the
// car itself).
void CheckCamera(Row& row) {
    vk::ChaseCamera* rig = vk::Vehicles::ActiveCamera();
    if (!rig || !rig->Target()) return;
    eng::Camera* cam = rig->gameObject().GetComponentInChildren<eng::Camera>();
    const eng::Vec3 at = cam ? cam->transform().Position() : rig->transform().Position();
    for (eng::Collider* c : eng::Physics::OverlapSphere(at, 0.05f)) {
        ++row.cameraInside;
        if (row.cameraInsideOf.empty()) row.cameraInsideOf = c->gameObject().Name();
        break;
    }
}

// A headless engine for one level's run: seeded by the level index, with a fresh store.
struct HeadlessRun {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    explicit HeadlessRun(int index) {
        eng::Random::Seed(1000 + index);
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
    }
};

// What stopped the drive of a course, and the editor's piece where it happened (while the run's
// engine still holds the templates the course is read against).
void FindFailure(Row& r, const std::string& path) {
    const bool stuckFails = strictStuck && r.stuck;
    eng::Vec3 at = r.lastAt;
    if (r.finished && !stuckFails) r.failure = "none";
    else if (stuckFails) r.failure = "stuck", at = r.stuckAt;
    else if (r.note.find("failed") != std::string::npos) r.failure = "fell", at = r.fellAt;
    else if (r.note.find("time out") != std::string::npos) r.failure = r.stuck ? "stuck" : "timeout", at = r.stuck ? r.stuckAt : at;
    else r.failure = "error";
    if (r.failure == "none" || r.failure == "error") return;
    EditorCourse course;
    std::string error;
    if (CourseStore::LoadFile(path, course, error)) r.piece = course.PieceAt(at) + 1;
}

// Plays level `index`, or the course file at `course` when one is given.
Row Play(int index, double limitSeconds, LevelGallery* gallery, const std::string& course = "") {
    Row row;
    row.index = index;
    if (LevelFile lf; course.empty() && LevelFile::Exists(index) && LevelFile::Load(LevelFile::PathFor(index), lf, row.note))
        row.difficulty = lf.difficulty;
    HeadlessRun run(index);
    eng::Engine& engine = run.engine;
    std::string error;
    if (LevelFile lf; !course.empty() && CourseStore::ReadLevel(course, lf, error)) row.difficulty = lf.difficulty;
    if (course.empty() ? !game::PrepareGamePlay(index, car, true, error) : !game::PrepareCourse(course, car, true, error)) {
        row.note = error;
        return row;
    }
    // The checker drives the course; the intro flight only delays it.
    game::CurrentRun().launch.gamePlay.skipIntro = !withIntro;
    engine.Scenes().LoadNow("GamePlay");
    const float dt = 1.0f / 60.0f;
    engine.Frame(dt);  // the level is built and its bodies made
    if (gallery) {
        // The pictures move the car: the drive starts again from a fresh scene.
        if (!gallery->Shoot(engine, index)) row.note = "no gallery picture; ";
        eng::Random::Seed(1000 + index);
        engine.Scenes().LoadNow("GamePlay");
        engine.Frame(dt);
    }
    std::vector<bool> over;
    for (coin_collection* c : LevelCoins()) over.push_back(OverRoad(*c));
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
    int lives = -1;
    eng::Vec3 standing{0};  // the last place the car stood on something (world)
    // Where it first was kFallDrop below that place since (world): a jump's flight never drops so
    // far below its lip before the landing, a car going over an edge soon does.
    constexpr float kFallDrop = 4;
    bool dropping = false;
    eng::Vec3 droppedAt{0};
    const int level = CurrentRun().level.Current_Level;
    for (double t = 0; t < limitSeconds; t += dt) {
        engine.Frame(dt);
        GameManager* gm = GameManager::Instance.Get();
        if (!gm) {
            row.note += "the level left its scene";
            break;
        }
        row.time = gm->time;
        if (gm->Player) {
            const eng::Vec3 p = gm->Player->transform().Position();
            if (vk::CarController* car = game::PlayerCar::Vehicle(); car && car->AnyWheelGrounded()) {
                standing = p;
                dropping = false;
            } else if (!dropping && p.y < standing.y - kFallDrop) {
                // Over the edge: the first place well below the road it left.
                dropping = true;
                droppedAt = p;
            }
            row.lastAt = WorldToLevel(level, p);
            if (lives >= 0 && gm->_chances < lives) {
                row.fell = true;
                row.fellAt = WorldToLevel(level, dropping ? droppedAt : standing);
                dropping = false;
            }
            lives = gm->_chances;
        }
        if (verbose && gm->Player && (int(t * 60) % (t > verboseFrom && t < verboseFrom + 4 ? 6 : 30)) == 0) {
            const eng::Vec3 p = gm->Player->transform().Position();
            vk::CarController* car = game::PlayerCar::Vehicle();
            std::printf(
                "  t=%5.1f pos=(%7.1f %6.1f %7.1f) speed=%5.1f gas=%.2f brake=%.2f cp=%d lives=%d status=%d up=%.2f\n",
                t, p.x, p.y, p.z, car ? car->Speed() : 0.0f, car ? car->inputs.gas : 0.0f,
                car ? car->inputs.brake : 0.0f, CurrentRun().level.CheckPoints, gm->_chances, int(gm->_GameStatus),
                gm->Player->transform().Up().y);
            if (auto* stunt = dynamic_cast<StuntCarController*>(car); stunt && stunt->isRotate) std::printf("    (spinning in a rotation zone)\n");
        }
        if (auto* watch = gm->gameObject().GetComponent<StuckWatch>()) {
            if (watch->Reveals() > 0 && !row.stuck && gm->Player) {
                row.stuck = true;
                row.stuckAt = WorldToLevel(level, gm->Player->transform().Position());
            }
            row.stuckReveals = watch->Reveals();
        }
        if (checkCamera) CheckCamera(row);
        row.checkpoints = CurrentRun().level.CheckPoints;
        row.lives = gm->_chances;
        if (gm->_GameStatus == CurrentGameStatus::Complete) {
            row.finished = true;
            break;
        }
        if (gm->Fail_Panel && gm->Fail_Panel->ActiveInHierarchy()) {
            row.note += "failed";
            break;
        }
    }
    if (!row.finished && (row.note.empty() || row.note.back() == ' ')) row.note += "time out";
    const std::vector<coin_collection*> coins = LevelCoins();
    row.coinsTotal = int(coins.size());
    for (size_t i = 0; i < coins.size(); ++i) {
        row.coinsPicked += coins[i]->isTrigger ? 1 : 0;
        row.coinsReachable += coins[i]->isTrigger || (i < over.size() && over[i]) ? 1 : 0;
    }
    if (row.cameraInside > 0)
        row.note += (row.note.empty() ? "" : "; ") + std::to_string(row.cameraInside) + " frames with the camera inside " + row.cameraInsideOf;
    if (row.stuckReveals > 0) row.note += (row.note.empty() ? "" : "; ") + std::string("got stuck (reset offered)");
    if (!course.empty()) FindFailure(row, course);
    return row;
}

// A race (levels 40-49): the player's place and time and each computer car's time. Finished when
// every car has crossed the line.
struct RaceRow {
    int index = 0;
    bool finished = false;
    int place = 0;
    float playerTime = 0;
    std::vector<float> aiTimes;  // by spawn order; -1 for a car that never crossed
    int falls = 0;               // the player's car lost and put back
    std::string note;
};

RaceRow PlayRace(int index, double limitSeconds) {
    RaceRow row;
    row.index = index;
    HeadlessRun run(index);
    eng::Engine& engine = run.engine;
    std::string error;
    if (!game::PrepareRace(index, car, true, error)) {
        row.note = error;
        return row;
    }
    CurrentRun().launch.race.autopilotPace = pace;
    engine.Scenes().LoadNow("GamePlay_Multiplayer");
    const float dt = 1.0f / 60.0f;
    Finish_Multiplayer* finish = nullptr;
    for (double t = 0; t < limitSeconds; t += dt) {
        engine.Frame(dt);
        MultiplayerModeController* race = MultiplayerModeController::Instance.Get();
        GameManager* gm = GameManager::Instance.Get();
        if (!race || !gm) {
            row.note = "the race left its scene";
            break;
        }
        if (!finish) finish = eng::SceneManager::GetActiveScene().FindObjectOfType<Finish_Multiplayer>();
        if (verbose && int(t * 60) % (t > verboseFrom && t < verboseFrom + 4 ? 6 : 120) == 0) {
            std::printf("  t=%5.1f race=%6.1f", t, race->time);
            if (gm->Player) {
                const eng::Vec3 p = gm->Player->transform().Position();
                std::printf(" player=(%.0f %.0f %.0f)", p.x, p.y, p.z);
            }
            for (auto& c : race->aI_Cars)
                if (c) {
                    const eng::Vec3 p = c->transform().Position();
                    std::printf(" %s=(%.0f %.0f %.0f)", c->Name().c_str(), p.x, p.y, p.z);
                    if (auto* d = c->GetComponent<vk::AIDriver>())
                        std::printf("w%d g%.1f b%.1f s%.1f v%.0f", d->currentWaypoint, d->Car()->inputs.gas, d->Car()->inputs.brake,
                                    d->Car()->inputs.steer, d->Car()->ForwardSpeed());
                }
            std::printf("\n");
        }
        if (finish && int(finish->carRanks.size()) >= race->totalCarsInScene) break;
    }
    MultiplayerModeController* race = MultiplayerModeController::Instance.Get();
    GameManager* gm = GameManager::Instance.Get();
    if (!race || !gm || !finish) {
        if (row.note.empty()) row.note = "no race in the scene";
        return row;
    }
    for (auto& c : race->aI_Cars) {
        float time = -1;
        for (size_t k = 0; k < finish->carRanks.size() && k < race->rankingtime.size(); ++k)
            if (finish->carRanks[k].Get() == c.Get()) time = race->rankingtime[k];
        row.aiTimes.push_back(time);
    }
    for (size_t k = 0; k < finish->carRanks.size() && k < race->rankingtime.size(); ++k)
        if (finish->carRanks[k].Get() == gm->Player.Get()) {
            row.place = int(k) + 1;
            row.playerTime = race->rankingtime[k];
        }
    row.falls = 4 - gm->_chances;
    const bool allCrossed = int(finish->carRanks.size()) == race->totalCarsInScene;
    row.finished = allCrossed && row.place > 0;
    if (row.place == 0) row.note = "the player never crossed the line";
    else if (!allCrossed) row.note = "a computer car never crossed the line";
    return row;
}

bool IsRace(int index) { return careers::IsRaceLevel(index); }

// One line for programs (the editor's VERIFY) after a course's row:
//   result finished=no time=31.48 checkpoints=1 lives=0 failure=fell piece=14
// failure: none, fell, stuck, timeout or error; piece: the editor's piece (counted from 1) where it
// happened, 0 when unknown (no editor pieces in the file, or no failure).
std::string CourseResultLine(const Row& r) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "result finished=%s time=%.2f checkpoints=%d lives=%d failure=%s piece=%d",
                  r.failure == "none" ? "yes" : "no", r.time, r.checkpoints, r.lives, r.failure.c_str(), r.piece);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> indices;
    std::vector<std::string> courses;
    std::string galleryDir;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "-v") {
            verbose = true;
            continue;
        }
        if (std::string(argv[i]) == "--intro") {
            withIntro = true;
            continue;
        }
        if (std::string(argv[i]) == "--no-stuck") {
            strictStuck = true;
            continue;
        }
        if (std::string(argv[i]) == "--camera-clear") {
            checkCamera = true;
            continue;
        }
        if (std::string(argv[i]) == "--car" && i + 1 < argc) {
            car = std::atoi(argv[++i]);
            continue;
        }
        if (std::string(argv[i]) == "--contest") {
            contest = true;
            continue;
        }
        if (std::string(argv[i]) == "--pace") {
            char* end = nullptr;
            const double p = i + 1 < argc ? std::strtod(argv[i + 1], &end) : 0;
            if (i + 1 >= argc || !end || *end || end == argv[i + 1] || !(p >= 0.3 && p <= 2.0)) {
                std::fprintf(stderr, "quillhaven-levelcheck: --pace %s: expected a factor of the route's speeds from 0.3 to 2\n",
                             i + 1 < argc ? argv[i + 1] : "");
                return 2;
            }
            pace = float(p);
            ++i;
            continue;
        }
        if (std::string(argv[i]) == "--gallery" && i + 1 < argc) {
            galleryDir = argv[++i];
            continue;
        }
        if (std::string(argv[i]).rfind("-t", 0) == 0) {
            verboseFrom = std::atof(argv[i] + 2);
            continue;
        }
        // A course file.
        if (const std::string a = argv[i]; a.find('/') != std::string::npos || a.find(".json") != std::string::npos) {
            courses.push_back(a);
            continue;
        }
        // An index, or a range FIRST-LAST.
        char* end = nullptr;
        long v = std::strtol(argv[i], &end, 10);
        long last = v;
        if (end && end != argv[i] && *end == '-') {
            const char* second = end + 1;
            last = std::strtol(second, &end, 10);
            if (end == second) end = nullptr;
        }
        if (!end || *end || end == argv[i] || v < 0 || v >= careers::kLevelCount || last < v || last >= careers::kLevelCount) {
            std::fprintf(stderr, "quillhaven-levelcheck: \"%s\": expected a level index from 0 to 49 or a range such as 0-39\n", argv[i]);
            return 2;
        }
        for (long k = v; k <= last; ++k) indices.push_back(int(k));
    }
    if (indices.empty() && courses.empty()) indices = LevelFile::AvailableIndices();
    std::unique_ptr<LevelGallery> gallery;
    if (!galleryDir.empty()) {
        std::string error;
        gallery = LevelGallery::Open(galleryDir, error);
        if (!gallery) {
            std::fprintf(stderr, "quillhaven-levelcheck: --gallery %s: %s\n", galleryDir.c_str(), error.c_str());
            return 2;
        }
    }
    bool all = true;
    bool stuntHeader = false, raceHeader = false;
    ContestTally tally;
    for (int index : indices) {
        if (IsRace(index)) {
            if (!raceHeader)
                std::printf("%-6s %-9s %-6s %-10s %-6s %s\n", "race", "finished", "place", "race time", "falls",
                            "computer cars (time)");
            raceHeader = true;
            RaceRow r = PlayRace(index, 400);
            all = all && r.finished;
            std::printf("%-6d %-9s %-6d %-10.2f %-6d", r.index, r.finished ? "yes" : "no", r.place, r.playerTime, r.falls);
            float best = -1, worst = -1;
            for (size_t i = 0; i < r.aiTimes.size(); ++i) {
                if (r.aiTimes[i] < 0) std::printf(" AICar%zu=stuck", i);
                else std::printf(" AICar%zu=%.2f", i, r.aiTimes[i]);
                if (r.aiTimes[i] >= 0 && (best < 0 || r.aiTimes[i] < best)) best = r.aiTimes[i];
                worst = std::max(worst, r.aiTimes[i]);
            }
            if (r.finished && best >= 0) tally.Add(index, r.playerTime - best, worst - std::min(best, r.playerTime));
            else tally.NotFinished(index);
            // The player's time against the fastest computer car's: below 0 the player beat it.
            if (r.place > 0 && best >= 0) std::printf(" margin=%+.2f", r.playerTime - best);
            std::printf(" %s\n", r.note.c_str());
            std::fflush(stdout);
            continue;
        }
        if (!stuntHeader)
            std::printf("%-6s %-9s %-12s %-12s %-5s %-18s %-10s %s\n", "level", "finished", "finish time", "checkpoints",
                        "lives", "coins got/reach/all", "difficulty", "note");
        stuntHeader = true;
        Row r = Play(index, 300, gallery.get());
        all = all && r.finished && (!strictStuck || r.stuckReveals == 0) && r.cameraInside == 0;
        char coins[32], difficulty[16] = "-";
        std::snprintf(coins, sizeof coins, "%d/%d/%d", r.coinsPicked, r.coinsReachable, r.coinsTotal);
        if (r.difficulty >= 0) std::snprintf(difficulty, sizeof difficulty, "%.1f", r.difficulty);
        std::printf("%-6d %-9s %-12s %-12d %-5d %-18s %-10s %s\n", r.index, r.finished ? "yes" : "no",
                    GameManager::ClockText(r.time).c_str(), r.checkpoints, r.lives, coins, difficulty, r.note.c_str());
        std::fflush(stdout);
    }
    // The courses after the levels, each row headed by its path.
    for (const std::string& path : courses) {
        if (!stuntHeader)
            std::printf("%-6s %-9s %-12s %-12s %-5s %-18s %-10s %s\n", "level", "finished", "finish time", "checkpoints",
                        "lives", "coins got/reach/all", "difficulty", "note");
        stuntHeader = true;
        Row r = Play(EditorCourse::kCourseIndex, 300, nullptr, path);
        all = all && r.finished && (!strictStuck || r.stuckReveals == 0) && r.cameraInside == 0;
        char coins[32];
        std::snprintf(coins, sizeof coins, "%d/%d/%d", r.coinsPicked, r.coinsReachable, r.coinsTotal);
        std::printf("%s\n%-6s %-9s %-12s %-12d %-5d %-18s %-10s %s\n", path.c_str(), "", r.finished ? "yes" : "no",
                    GameManager::ClockText(r.time).c_str(), r.checkpoints, r.lives, coins, "-", r.note.c_str());
        std::printf("%s\n", CourseResultLine(r).c_str());
        std::fflush(stdout);
    }
    if (gallery && !gallery->WriteIndex()) return 1;
    if (contest) {
        const std::string failures = tally.Failures();
        std::printf("contest: %s\n", failures.empty() ? "yes" : failures.c_str());
        all = all && failures.empty();
    }
    return all ? 0 : 1;
}
