/*
 * Records the cars that cross the finish line, then decides and stages the end of the race. The
 * trigger handler fills `carRanks`, and the player's crossing also slows time and starts the
 * deciding sequence. That sequence either opens the result board directly or runs the cutscene,
 * whose last step, `_complete`, opens it with the verdict kept in `levelCompleted`.
 */
#include "game/race/Finish_Multiplayer.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/systems/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/stunt/RunWatcher.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/race/TrackAIPositions.h"
#include "game/stunt/FinishStage.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

// The tag comes from the collider that entered, but the car is recorded by its root object, so
// several colliders of one car count once. Each accepted crossing adds one captured time and one
// `carRanks` entry; the two lists pair up by index, so keep both calls together.
void Finish_Multiplayer::OnTriggerEnter(eng::Collider& other) {
    MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get();
    GameManager* gm = GameManager::Instance.Get();
    if (!mmc || !gm) return;
    eng::GameObject& root = other.RootObject();
    if (other.gameObject().CompareTag("Player")) {
        if (_isTrigger) return;
        mmc->CaptureTime();
        if (RunWatcher* watcher = RunWatcher::Current.Get()) watcher->OnFinish();
        carRanks.emplace_back(&root);
        if (auto* ui = root.GetComponent<RankingUI>()) ui->DisableCanvas();
        gm->PanelActivity(LevelPanels::None());
        PlayerCar::SetAutoControl(true);
        _isTrigger = true;
        gm->nearToComplete = true;
        eng::Time::SetTimeScale(0.5f);
        StartSequence(_enableParti());
        // Must come after the player is added to `carRanks`, because the decision counts the
        // player too.
        StartSequence(MakeDicision());
    } else if (other.gameObject().CompareTag("AI_Car")) {
        // Every computer car's first entry counts, also after the player has crossed; a car
        // finishes once (a second entry, from another of its colliders or after it was put back
        // on the track, is not a second finish).
        if (std::any_of(carRanks.begin(), carRanks.end(), [&](const auto& c) { return c.Get() == &root; })) return;
        if (auto* tracker = root.GetComponent<TrackAIPositions>()) tracker->finished = true;
        mmc->CaptureTime();
        carRanks.emplace_back(&root);
        if (auto* driver = root.GetComponent<vk::AIDriver>()) driver->useRays = false;
        if (auto* ui = root.GetComponent<RankingUI>()) ui->DisableCanvas();
    }
}

void Finish_Multiplayer::OnUpdate() {
    if (_isTrigger) FinishStage::EaseCameraHeight();
}

// Meant to run once per race: the body scale is set to 2, but the wheel values are multiplied, so
// a second call would leave wheels at four times their size on a doubled body.
void Finish_Multiplayer::IncreaseAICarScale() {
    MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get();
    if (!mmc) return;
    for (auto& car : mmc->aI_Cars) {
        if (!car) continue;
        car->transform().SetPosition(car->transform().Position() + eng::Vec3(0, 1.5f, 0));
        car->transform().SetLocalScale(eng::Vec3(kCutsceneScale));
        // The wheels grow with the car (the wheel colliders do not take their object's scale), so a
        // car still on the track drives on to the line at its new size.
        for (auto* wheel : car->GetComponentsInChildren<eng::WheelCollider>(true)) {
            wheel->radius *= kCutsceneScale;
            wheel->suspensionDistance *= kCutsceneScale;
        }
    }
}

// Effects appear half a real second apart; an empty entry still uses up its half second.
eng::Sequence Finish_Multiplayer::_enableParti() {
    for (auto& p : _parti) {
        if (p) p->SetActive(true);
        co_await eng::WaitRealtime(0.5f);
    }
}

eng::Sequence Finish_Multiplayer::MakeDicision() {
    MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get();
    GameManager* gm = GameManager::Instance.Get();
    if (mmc && gm) {
        // With two computer cars `totalCarsInScene` is 3: a player crossing third makes the sizes
        // equal and loses, while one crossing second leaves 2 against 3 and wins.
        if (int(carRanks.size()) == mmc->totalCarsInScene) {
            levelCompleted = false;
            mmc->EnableDecisionpanel(false, carRanks);
        } else {
            if (gm->FinishSound) gm->FinishSound->SetActive(true);
            levelCompleted = true;
            StartSequence(PlayCutscene());
        }
    }
    // Neither branch above suspends; this await is what makes the function a coroutine.
    co_await eng::NextFrame();
}

eng::Sequence Finish_Multiplayer::PlayCutscene() {
    co_await eng::WaitRealtime(2.0f);
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) co_return;
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) cam->gameObject().SetActive(false);
    if (eng::GameObject* player = PlayerCar::Object()) player->SetActive(false);
    if (finishCutsceneCamera) finishCutsceneCamera->gameObject().SetActive(true);
    IncreaseAICarScale();
    FinishStage::Show(cars, PlayerCar::Index(), characters, characterTrans, transform().Parent());
    StartSequence(_complete());
}

eng::Sequence Finish_Multiplayer::_complete() {
    co_await eng::WaitRealtime(2.0f);
    // Runs as its own sequence so that its four-second wait does not hold up the board.
    StartSequence(HandBackCamera());
    // Cars that crossed during the cutscene are already in `carRanks` and reach the board too.
    if (MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get())
        mmc->EnableDecisionpanel(levelCompleted, carRanks);
}

eng::Sequence Finish_Multiplayer::HandBackCamera() {
    // Not a real-time wait: while the time scale is 0.5, these 4 seconds last 8.
    co_await eng::Wait(4.0f);
    if (GameManager* gm = GameManager::Instance.Get()) gm->EnableMainCamera();
}

void Finish_Multiplayer::Describe(eng::ClassInfo<Finish_Multiplayer>& c) {
    c.Field("_isTrigger", &Finish_Multiplayer::_isTrigger);
    c.Field("levelCompleted", &Finish_Multiplayer::levelCompleted);
    c.Property("crossed", [](const Finish_Multiplayer& f) { return int(f.carRanks.size()); });
}

}  // namespace game
