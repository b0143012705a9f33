// The respawn: the car goes back to the last checkpoint, or to where the level started it when
// no checkpoint has been passed yet (just above the spot where it was lost would be over the
// water it fell into, and it would fall straight in again).
#include "engine/runtime/Time.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/state/RunState.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelMode.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void GameManager::UpdatePlayerPosition() {
    if (auto* car = dynamic_cast<StuntCarController*>(PlayerCar::Vehicle())) {
        if (car->BoostEffect) car->BoostEffect->SetActive(false);
        if (car->UseNitroObj) car->UseNitroObj->SetActive(false);
    }
    eng::Rigidbody* body = PlayerCar::Body();
    if (!Player || !body) return;
    body->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
    body->SetAngularVelocity(eng::Vec3(0));
    body->SetVelocity(eng::Vec3(0));
    if (isCheckPointCrossed) StartSequence(PlacePlayer(TempPlayerPosition - eng::Vec3(0, 5, 0), TempPlayerRotation));
    else StartSequence(PlacePlayer(StartPlayerPosition, StartPlayerRotation));
    // In a race the car ranks from the waypoint of its last checkpoint.
    if (CurrentRun().menu.CurrentMode == 2)
        if (LevelMode* race = LevelMode::Active.Get()) race->OnPlayerRespawn(*Player);
}

eng::Sequence GameManager::PlacePlayer(eng::Vec3 target, eng::Vec3 euler) {
    if (lossTime_ >= 0) {
        // After a loss: on the first physics step at or after 1.01 s from the step of the loss
        // (the revive at 1 s, the placement 0.01 s later), the same step at any frame rate.
        const double at = lossTime_ + kReviveAfterLoss + kPlaceAfterRevive;
        lossTime_ = -1;
        while (eng::Time::Now() < at - 1e-4) co_await eng::NextPhysicsStep();
    } else {
        co_await eng::Wait(kPlaceAfterRevive);
    }
    if (Player) {
        Player->transform().SetPosition(target);
        Player->transform().SetEulerAngles(euler);
        if (eng::Rigidbody* body = PlayerCar::Body()) {
            body->SetConstraints(eng::RigidbodyConstraints::None);
            body->SetVelocity(eng::Vec3(0));
            body->SetAngularVelocity(eng::Vec3(0));
        }
    }
    if (Boundary::instance) Boundary::instance->isTrigger = false;
    // The camera cuts to its place behind the car: easing there would sweep it up from the water
    // through the course.
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) cam->Snap();
}

}  // namespace game
