// The race set-up and start: placing the player and the level, spawning the computer cars with
// their names, the start button, the end of the countdown and the release of the cars.
#include "engine/scene/Published.h"
#include "engine/scene/FieldCodec.h"
#include "game/race/MultiplayerModeController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/Text.h"
#include "game/audio/sound.h"
#include "game/race/MultiplayerStartingCutscene.h"
#include "game/race/RacePace.h"
#include "game/race/RankManager.h"
#include "game/race/RankingUI.h"
#include "game/race/TrackPoint.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"
#include "game/state/PlayerName.h"

namespace game {

// An `Instance` that is already set is kept. The countdown object has to be off from the start,
// since StartCountdown begins the countdown by switching it on.
void MultiplayerModeController::OnCreate() {
    if (!Instance) Instance = this;
    Publish();
    if (multiplayerStartingCutscene) multiplayerStartingCutscene->gameObject().SetActive(false);
}

void MultiplayerModeController::OnDestroy() {
    eng::Unpublish(Instance, this);
    Unpublish();
}

// The race clock stands still until OnCutsceneCompleted sets `multiplayer`, so the start panel,
// intro and countdown do not count towards finish times.
void MultiplayerModeController::OnUpdate() {
    if (multiplayer) time += eng::Time::DeltaTime();
}

// A level outside 0-9, even a negative one, also gives 4; GenerateAICar still spawns nothing for
// it unless the pose list has an entry at that index.
int MultiplayerModeController::AICarsFor(int raceLevel) {
    if (raceLevel >= 0 && raceLevel <= 2) return 2;
    if (raceLevel >= 3 && raceLevel <= 5) return 3;
    return 4;
}

float MultiplayerModeController::PaceOf(int raceLevel) {
    // Set race by race against a clean run on the line at the route's speeds (the level checker's
    // --pace 1): in the first five races the winner wins by less than 2 s, in the last five the
    // computer cars beat such a run more often than not. The tracks and the cars each race fields
    // differ, hence the uneven steps.
    static constexpr float kPace[kRaceCount] = {1.0f, 0.92f, 0.92f, 0.94f, 0.94f, 0.95f, 0.95f, 1.0f, 0.97f, 0.95f};
    return raceLevel >= 0 && raceLevel < kRaceCount ? kPace[raceLevel] : kPace[kRaceCount - 1];
}

// Compares list sizes only. An empty reference inside a long enough list is not reported here; the
// null checks in SetUpLevels and GenerateAICar deal with it. Problems are joined with "; ", so one
// call reports them all. For example, race 3 with two poses adds "race 3 (level 43) has 2 computer
// start poses, expected 3".
std::string MultiplayerModeController::MissingSceneData(int rosterSize) const {
    std::string missing;
    auto note = [&](const std::string& what) { missing += (missing.empty() ? "" : "; ") + what; };
    auto covers = [&](const char* field, size_t size) {
        if (int(size) < kRaceCount)
            note(std::string(field) + " has " + std::to_string(size) + " entries, expected one per race (" +
                 std::to_string(kRaceCount) + ")");
    };
    covers("levelStartingPos", levelStartingPos.size());
    covers("levelPos", levelPos.size());
    covers("startingCutscenePos", startingCutscenePos.size());
    covers("playerSpawningPos", playerSpawningPos.size());
    covers("waypointContainers", waypointContainers.size());
    covers("currentLevelAIData.currentCarPos", currentLevelAIData.currentCarPos.size());
    for (size_t r = 0; r < currentLevelAIData.currentCarPos.size() && r < size_t(kRaceCount); ++r) {
        const size_t poses = currentLevelAIData.currentCarPos[r].currentCarPos.size();
        const int needed = AICarsFor(int(r));
        if (int(poses) < needed)
            note("race " + std::to_string(r) + " (level " + std::to_string(kFirstRaceLevel + r) + ") has " +
                 std::to_string(poses) + " computer start poses, expected " + std::to_string(needed));
    }
    // Repeated names count once, because the pool must give each car a different one: A, A, B, C
    // is only three names and is reported.
    std::vector<std::string> distinct;
    for (auto& n : aIPlayerName)
        if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) distinct.push_back(n);
    if (int(distinct.size()) < kMinDriverNames)
        note("aIPlayerName has " + std::to_string(distinct.size()) + " distinct names, expected at least " +
             std::to_string(kMinDriverNames));
    if (int(aiCarsTemplates.size()) < rosterSize)
        note("aiCarsTemplates has " + std::to_string(aiCarsTemplates.size()) + " templates, expected one per roster car (" +
             std::to_string(rosterSize) + ")");
    return missing;
}

// `currentLevel` has to be set first, since every lookup below and the spawning of the computer
// cars use it: level index 43 becomes race 3. A lookup that finds nothing skips its step, so that
// object stays where it was.
void MultiplayerModeController::SetUpLevels(int levelNum, eng::GameObject* levelObject, eng::GameObject* playerCar) {
    currentLevel = levelNum - kFirstRaceLevel;
    GameManager* gm = GameManager::Instance.Get();
    // Incomplete data is only logged; the set-up goes on with what there is. Without a game
    // manager the roster size is 0, so the template check cannot fail.
    if (const std::string missing = MissingSceneData(gm ? int(gm->PlayerCars.size()) : 0); !missing.empty())
        eng::Log::Error("GamePlay_Multiplayer: the race data is incomplete: ", missing);
    if (eng::GameObject* p = Entry(levelStartingPos, currentLevel); p && levelStartingObj)
        levelStartingObj->transform().SetPosition(p->transform().Position());
    if (eng::GameObject* p = Entry(playerSpawningPos, currentLevel); p && playerCar) {
        playerCar->transform().SetPosition(p->transform().Position());
        playerCar->transform().SetRotation(p->transform().Rotation());
    }
    // The player's car waits at the start until the countdown is over.
    if (playerCar)
        if (auto* car = playerCar->GetComponent<vk::CarController>()) car->canControl = false;
    if (playerCar)
        if (auto* ui = playerCar->GetComponent<RankingUI>()) ui->Init(1, StoredPlayerName());
    if (eng::GameObject* p = Entry(levelPos, currentLevel); p && levelObject) {
        levelObject->transform().SetPosition(p->transform().Position());
        levelObject->transform().SetRotation(p->transform().Rotation());
        levelObject->transform().SetLocalScale(p->transform().LocalScale());
    }
    GetAICars();
    if (eng::GameObject* p = Entry(startingCutscenePos, currentLevel); p && animationCamera)
        animationCamera->transform().SetPosition(p->transform().Position());
    if (selectPlayersPanel) selectPlayersPanel->SetActive(true);
}

// The total includes the player: race 3 has three computer cars and a total of 4. The finish line
// compares its number of crossings with this total to tell whether the player came last.
void MultiplayerModeController::GetAICars() {
    const int count = AICarsFor(currentLevel);
    GenerateAICar(count);
    totalCarsInScene = count + 1;
}

// Both temporary pools are appended to, not cleared, so they must be empty on entry; otherwise the
// index erased below would not point at the player's model. Templates stay in the pool after a
// pick, so two computer cars may share a model, whereas driver names are used up.
void MultiplayerModeController::GenerateAICar(int totalAICarsInScene) {
    GameManager* gm = GameManager::Instance.Get();
    const int playerCar = gm ? gm->Current_Car : -1;
    for (auto& t : aiCarsTemplates) tempAICars.push_back(t);
    // Relies on `aiCarsTemplates` having the same order as the game manager's roster, as
    // `Current_Car` indexes both. With no game manager the index is -1 and nothing is removed.
    if (playerCar >= 0 && playerCar < int(tempAICars.size())) tempAICars.erase(tempAICars.begin() + playerCar);
    for (auto& n : aIPlayerName) tempDriverNames.push_back(n);
    aI_Cars.clear();
    carsDriverNames.clear();

    vk::WaypointContainer* route = Entry(waypointContainers, currentLevel);
    const AICarPoses* poses = currentLevel >= 0 && currentLevel < int(currentLevelAIData.currentCarPos.size())
                                  ? &currentLevelAIData.currentCarPos[currentLevel]
                                  : nullptr;
    for (int i = 0; i < totalAICarsInScene; ++i) {
        // Scene data short of templates or poses spawns fewer cars rather than reading past a
        // list; the scene's start reports what is missing.
        if (tempAICars.empty() || !poses || i >= int(poses->currentCarPos.size()) || !poses->currentCarPos[i]) break;
        eng::GameObject* tmpl = tempAICars[eng::Random::Range(0, int(tempAICars.size()))].Get();
        // An empty template costs this slot its car: the loop moves on to the next pose without
        // picking again.
        if (!tmpl) continue;
        const eng::Transform& pose = poses->currentCarPos[i]->transform();
        eng::GameObject* car = eng::Instantiate(*tmpl, pose.Position(), pose.Rotation());
        car->SetName("AICar" + std::to_string(i));
        car->SetActive(true);
        if (auto* driver = car->GetComponent<vk::AIDriver>()) {
            driver->SetRoute(route);
            RacePace* pace = car->GetComponent<RacePace>();
            if (!pace) pace = car->AddComponent<RacePace>();
            // The car's own skill must be saved before `speedFactor` is overwritten, so that
            // RacePace holds the unscaled value. With a skill of 0.9, `aiPace` 1 and race 1's
            // 0.92, the driver gets 0.9 × 0.92 = 0.828.
            pace->skill = driver->speedFactor;
            pace->racePace = aiPace * PaceOf(currentLevel);
            driver->speedFactor = pace->skill * pace->racePace;
        }
        aI_Cars.emplace_back(car);
        const std::string driverName = GetAIDriverName();
        // The player was initialised with 1, so the computer cars count on from 2.
        if (auto* ui = car->GetComponent<RankingUI>()) ui->Init(i + 2, driverName);
        carsDriverNames.push_back(driverName);
    }
}

// Takes the name out of the pool, so no entry is handed out twice in a race. An exhausted pool
// gives an empty name, and the car still races.
std::string MultiplayerModeController::GetAIDriverName() {
    if (tempDriverNames.empty()) return "";
    const int pick = eng::Random::Range(0, int(tempDriverNames.size()));
    std::string name = tempDriverNames[pick];
    tempDriverNames.erase(tempDriverNames.begin() + pick);
    return name;
}

// First step of the start: this switches on the intro camera, StartCountdown follows when the
// flight ends or is skipped, and OnCutsceneCompleted then releases the race.
void MultiplayerModeController::OnStartRaceBtn() {
    sound::PlayNext();
    if (selectPlayersPanel) selectPlayersPanel->SetActive(false);
    if (animationCamera) animationCamera->SetActive(true);
    if (skipCutscenePanel) skipCutscenePanel->SetActive(true);
}

void MultiplayerModeController::StartCountdown() {
    // Once: an intro that hands over a second time (cut short after its own end) changes nothing.
    if (countdownStarted_ || !multiplayerStartingCutscene) return;
    countdownStarted_ = true;
    multiplayerStartingCutscene->gameObject().SetActive(true);
}

// Needs the cars spawned by SetUpLevels, since the name tags and the release go through `aI_Cars`.
// The player gets control in the same call that starts the clock, so race time counts from the
// moment the player can drive.
void MultiplayerModeController::OnCutsceneCompleted() {
    sound::PlayNext();
    if (animationCamera) animationCamera->SetActive(false);
    if (chaseCamera) chaseCamera->SetActive(true);
    if (GameManager* gm = GameManager::Instance.Get()) gm->PanelActivity(LevelPanels::Only(LevelPanel::GamePlay));
    if (skipCutscenePanel) skipCutscenePanel->SetActive(false);
    EnableDriversNames();
    if (RankManager* rm = RankManager::instance.Get()) rm->GenerateGamePlayRank();
    if (GameManager* gm = GameManager::Instance.Get())
        if (vk::CarController* car = PlayerCar::Vehicle()) car->canControl = true;
    multiplayer = true;
    StartSequence(StartAICar());
}

// Cars without a RankingUI are passed over, as are tags lacking a background or a CanvasGroup on
// the name.
void MultiplayerModeController::EnableDriversNames() {
    auto show = [](eng::GameObject* car) {
        RankingUI* ui = car ? car->GetComponent<RankingUI>() : nullptr;
        if (!ui) return;
        if (ui->bG) ui->bG->SetActive(true);
        if (ui->name)
            if (auto* fade = ui->name->GetComponent<eng::CanvasGroup>()) fade->alpha = 1;
    };
    show(PlayerCar::Object());
    for (auto& car : aI_Cars) show(car.Get());
}

// The wait itself grows by `kReleaseStep` per car, so the gaps widen: waits of 0.4, 0.8 and 1.2 s
// add up to releases at 0.4, 1.2 and 2.4 s. The first car has no wait and goes on the next frame.
// An empty entry still takes its turn.
eng::Sequence MultiplayerModeController::StartAICar() {
    float d = 0;
    // A copy: the list is not changed while the cars are released, but stays readable if it is.
    const std::vector<eng::Ref<eng::GameObject>> cars = aI_Cars;
    for (auto& car : cars) {
        if (d > 0) co_await eng::Wait(d);
        else co_await eng::NextFrame();
        if (car)
            if (auto* driver = car->GetComponent<vk::AIDriver>()) driver->canDrive = true;
        d += kReleaseStep;
    }
}

// Copies the controller's waypoint number onto the player's TrackPoint, replacing whatever that
// held; without a player or a TrackPoint nothing changes.
void MultiplayerModeController::AssignWaypoint() {
    eng::GameObject* player = PlayerCar::Object();
    if (!player) return;
    if (auto* tp = player->GetComponent<TrackPoint>()) tp->activeWaypointIndex = MultiPlayer_WayPointIndex;
}

// The player's car is looked up after the wait, not before, so a car replaced or removed in those
// 0.4 s is not touched.
eng::Sequence MultiplayerModeController::EnableCanvas() {
    co_await eng::Wait(0.4f);
    eng::GameObject* player = PlayerCar::Object();
    if (!player) co_return;
    if (auto* ui = player->GetComponent<RankingUI>(); ui && ui->canvas) ui->canvas->SetActive(true);
}

// Entry i here belongs to entry i of the finish line's `carRanks`. A call without a matching
// crossing would shift every later time onto the wrong car.
void MultiplayerModeController::CaptureTime() { rankingtime.push_back(time); }

void MultiplayerModeController::Describe(eng::ClassInfo<MultiplayerModeController>& c) {
    c.Field("MultiPlayer_WayPointIndex", &MultiplayerModeController::MultiPlayer_WayPointIndex);
    c.Field("time", &MultiplayerModeController::time);
    c.Field("multiplayer", &MultiplayerModeController::multiplayer);
    c.Field("levelStatus", &MultiplayerModeController::levelStatus);
    c.Field("currentLevel", &MultiplayerModeController::currentLevel);
    c.Field("totalCarsInScene", &MultiplayerModeController::totalCarsInScene);
    c.Field("aiPace", &MultiplayerModeController::aiPace);
    c.Field("aIPlayerName", &MultiplayerModeController::aIPlayerName);
    c.Field("carsDriverNames", &MultiplayerModeController::carsDriverNames);
    c.Field("rankingtime", &MultiplayerModeController::rankingtime);
    // Exposes the number of cars actually spawned, which can be lower than `totalCarsInScene` - 1
    // when the scene data runs short.
    c.Property("aiCars", [](const MultiplayerModeController& m) { return int(m.aI_Cars.size()); });
    c.Method("OnStartRaceBtn", &MultiplayerModeController::OnStartRaceBtn);
    c.Method("OnCutsceneCompleted", &MultiplayerModeController::OnCutsceneCompleted);
    c.Method("EnableDriversNames", &MultiplayerModeController::EnableDriversNames);
    c.Method("AssignWaypoint", &MultiplayerModeController::AssignWaypoint);
    c.Method("CaptureTime", &MultiplayerModeController::CaptureTime);
    c.Method("EnableCompletePanel", &MultiplayerModeController::EnableCompletePanel);
    c.Method("EnableFailPanel", &MultiplayerModeController::EnableFailPanel);
}

}  // namespace game
