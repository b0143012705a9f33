/*
 * Puts the player's car into the scene and handles its returns to the spawn point.
 * GenerateFreeDrive replaces the chosen template in the level controller's list with a live car. A
 * respawn is a timed sequence: hide the panels, freeze the body, then move it, release it and lay
 * the road again. Leaving for the menu passes through the run state and a delayed scene load.
 */
#include "game/freedrive/FreeDriveModeController.h"

#include "engine/scene/Published.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/freedrive/CarTag.h"
#include "game/freedrive/LevelLayoutGenerator.h"
#include "game/audio/sound.h"
#include "game/state/ActionTimer.h"
#include "game/state/LaunchChoice.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void FreeDriveModeController::OnCreate() {
    // The first controller created keeps the Instance slot; a later one does not displace it.
    if (!Instance) Instance = this;
    Publish();
}

void FreeDriveModeController::OnDestroy() {
    eng::Unpublish(Instance, this);
    Unpublish();
}

// The index passed in is ignored, because GenerateFreeDrive asks DrivenCar for the choice itself.
int FreeDriveModeController::SpawnCar(int) {
    GenerateFreeDrive();
    return Current_Car;  // the store's choice, or car 0 when the store names no car
}

void FreeDriveModeController::GenerateFreeDrive() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) {
        eng::Log::Error("FreeDriveModeController: GenerateFreeDrive needs the level controller");
        return;
    }
    Current_Car = DrivenCar();
    // An index out of range and an empty slot are treated alike: with five cars, a stored 7 is
    // logged against the range 0 to 4 and car 0 is driven. If car 0 is missing too, nothing is
    // spawned.
    if (Current_Car < 0 || Current_Car >= int(gm->PlayerCars.size()) || !gm->PlayerCars[Current_Car]) {
        // A stored index without a car (an old save, a hand-edited store) drives the first car
        // rather than leaving the player on foot.
        eng::Log::Error("FreeDriveModeController: \"", SaveKeys::CurrentVehicle, "\" is ", Current_Car,
                        ", expected a car index from 0 to ", int(gm->PlayerCars.size()) - 1, "; driving car 0");
        Current_Car = 0;
        if (gm->PlayerCars.empty() || !gm->PlayerCars[0]) return;
    }
    // Without a spawn point the car appears at the world origin, unrotated.
    eng::Vec3 pos(0);
    eng::Quat rot(1, 0, 0, 0);
    if (playerSpawnPoint_FreeDrive) {
        pos = playerSpawnPoint_FreeDrive->transform().Position();
        rot = playerSpawnPoint_FreeDrive->transform().Rotation();
    }
    eng::GameObject* car = eng::Instantiate(*gm->PlayerCars[Current_Car], pos, rot);
    // The slot now holds the running car instead of its template, so later lookups by index reach
    // the car being driven.
    gm->PlayerCars[Current_Car] = car;
    // The chunks' exit triggers know the car by this marker on its colliders.
    for (eng::Collider* c : car->GetComponentsInChildren<eng::Collider>(true))
        if (!c->IsTrigger() && !c->gameObject().GetComponent<CarTag>()) c->gameObject().AddComponent<CarTag>();
    car->SetActive(true);
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) {
        cam->SetTarget(car->GetComponent<vk::CarController>());
        // Jumps the camera straight to its new target instead of letting it travel there.
        cam->Snap();
    }
}

void FreeDriveModeController::WaterDrop() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->PanelActivity(LevelPanels::None());
    // Both delays count from this call: the body freezes after 0.5 s and the car is moved at 1 s,
    // so it hangs still for half a second. ReSpawn freezes it sooner, at 0.3 s.
    Invoke("ActivateRB", 0.5f);
    Invoke("SetCarPosition", 1.0f);
}

void FreeDriveModeController::ReSpawn() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->PanelActivity(LevelPanels::None());
    Invoke("ActivateRB", 0.3f);
    Invoke("SetCarPosition", 1.0f);
}

void FreeDriveModeController::ActivateRB() {
    // A kinematic body ignores gravity and forces, so the car stays put until SetCarPosition
    // releases it.
    if (eng::Rigidbody* body = PlayerCar::Body()) body->SetKinematic(true);
}

void FreeDriveModeController::SetCarPosition() {
    GameManager* gm = GameManager::Instance.Get();
    eng::GameObject* car = PlayerCar::Object();
    if (!gm || !car) return;
    if (playerSpawnPoint_FreeDrive) {
        car->transform().SetPosition(playerSpawnPoint_FreeDrive->transform().Position());
        car->transform().SetRotation(playerSpawnPoint_FreeDrive->transform().Rotation());
    }
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) {
        cam->SetTarget(car->GetComponent<vk::CarController>());
        cam->Snap();
    }
    if (eng::Rigidbody* body = PlayerCar::Body()) {
        // The body is released only after the car stands at the spawn point, and both velocities
        // are zeroed so it does not carry on with the motion of its fall.
        body->SetKinematic(false);
        body->SetVelocity(eng::Vec3(0));
        body->SetAngularVelocity(eng::Vec3(0));
    }
    if (roadGenerator) roadGenerator->RestartRoad();
    gm->PanelActivity(LevelPanels::Only(LevelPanel::GamePlay));
}

void FreeDriveModeController::OnBtn_Home() {
    sound::PlayNext();
    // The time scale is global and would carry over into the menu, so it returns to normal before
    // leaving.
    eng::Time::SetTimeScale(1);
    if (GameManager* gm = GameManager::Instance.Get()) gm->PanelActivity(LevelPanels::Only(LevelPanel::Loading));
    // Set before the load is scheduled, so the menu finds it raised when it starts.
    CurrentRun().freeDrive.isMovingBack = true;
    ActionTimer::AfterWait(this, [] { eng::SceneManager::LoadSceneAsync("MainMenu"); }, 1.0f);
}

void FreeDriveModeController::Describe(eng::ClassInfo<FreeDriveModeController>& c) {
    c.Field("playerSpawnPoint_FreeDrive", &FreeDriveModeController::playerSpawnPoint_FreeDrive)
        .Field("Current_Car", &FreeDriveModeController::Current_Car);
    // Reads the run state, not a member, so the value does not depend on this controller's own
    // life.
    c.Property("isMovingBack", [](const FreeDriveModeController&) { return CurrentRun().freeDrive.isMovingBack; });
    // ActivateRB and SetCarPosition are registered under the same names that the respawn calls
    // pass to Invoke; a rename has to cover both places.
    c.Method("WaterDrop", &FreeDriveModeController::WaterDrop)
        .Method("ReSpawn", &FreeDriveModeController::ReSpawn)
        .Method("ActivateRB", &FreeDriveModeController::ActivateRB)
        .Method("SetCarPosition", &FreeDriveModeController::SetCarPosition)
        .Method("OnBtn_Home", &FreeDriveModeController::OnBtn_Home);
}

}  // namespace game
