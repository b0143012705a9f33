/*
 * Runs the end of a level once the player's car enters the trigger. OnTriggerEnter latches
 * _isTrigger, puts the car under automatic control and starts Effects and Cutscene side by side at
 * half speed. Cutscene swaps the car and chase camera for the stage, restores full speed, starts
 * HandBackCamera and then has GameManager complete the level.
 */
#include "game/stunt/Finish.h"

#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/render/Camera.h"
#include "game/stunt/RunWatcher.h"
#include "game/stunt/FinishStage.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void Finish::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || _isTrigger) return;
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    gm->PanelActivity(LevelPanels::None());
    PlayerCar::SetAutoControl(true);
    _isTrigger = true;
    if (RunWatcher* watcher = RunWatcher::Current.Get()) watcher->OnFinish();
    if (gm->FinishSound) gm->FinishSound->SetActive(true);
    // From here on Boundary only splashes when the car meets the water, instead of failing the
    // level.
    gm->nearToComplete = true;
    StartSequence(Effects());
    StartSequence(Cutscene());
    eng::Time::SetTimeScale(0.5f);
}

void Finish::OnUpdate() {
    if (_isTrigger) FinishStage::EaseCameraHeight();
}

eng::Sequence Finish::Effects() {
    for (auto& p : _parti) {
        if (p) p->SetActive(true);
        // An empty entry still takes its half second: the fourth effect starts 1.5 s after the
        // first.
        co_await eng::WaitRealtime(0.5f);
    }
}

eng::Sequence Finish::Cutscene() {
    // Real time, so half speed does not stretch it: the stage appears about 2 s after the line and
    // full speed returns at about 4 s.
    co_await eng::WaitRealtime(2.0f);
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) co_return;
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) cam->gameObject().SetActive(false);
    if (eng::GameObject* player = PlayerCar::Object()) player->SetActive(false);
    if (finishCutsceneCamera) finishCutsceneCamera->gameObject().SetActive(true);
    FinishStage::Show(cars, PlayerCar::Index(), characters, characterTrans, transform().Parent());
    co_await eng::WaitRealtime(2.0f);
    eng::Time::SetTimeScale(1.0f);
    StartSequence(HandBackCamera());
    if (gm) gm->GameComplete();
}

eng::Sequence Finish::HandBackCamera() {
    co_await eng::Wait(4.0f);
    if (finishCutsceneCamera) finishCutsceneCamera->gameObject().SetActive(false);
    if (GameManager* gm = GameManager::Instance.Get()) gm->EnableMainCamera();
}

void Finish::Describe(eng::ClassInfo<Finish>& c) {
    c.Field("_isTrigger", &Finish::_isTrigger);
}

}  // namespace game
