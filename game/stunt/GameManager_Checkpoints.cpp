// The respawn: the car goes back to the last checkpoint, or to where the level started it when
// no checkpoint has been passed yet (just above the spot where it was lost would be over the
// water it fell into, and it would fall straight in again).
#include "engine/runtime/Time.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/menu/menu_manager.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void GameManager::UpdatePlayerPosition() {
    if (auto* car = dynamic_cast<StuntCarController*>(PlayerVehicle())) {
        if (car->BoostEffect) car->BoostEffect->SetActive(false);
        if (car->UseNitroObj) car->UseNitroObj->SetActive(false);
    }
    eng::Rigidbody* body = PlayerBody();
    if (!Player || !body) return;
    body->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
    body->SetAngularVelocity(eng::Vec3(0));
    body->SetVelocity(eng::Vec3(0));
    if (isCheckPointCrossed) StartSequence(PlacePlayer(TempPlayerPosition - eng::Vec3(0, 5, 0), TempPlayerRotation));
    else StartSequence(PlacePlayer(StartPlayerPosition, StartPlayerRotation));
    // In a race the label goes while the car is put back, and the car ranks from the waypoint of
    // its last checkpoint.
    if (menu_manager::CurrentMode == 2)
        if (MultiplayerModeController* race = MultiplayerModeController::Instance.Get()) {
            if (auto* ui = Player->GetComponent<RankingUI>()) ui->DisableCanvas();
            race->AssignWaypoint();
            StartSequence(race->EnableCanvas());
        }
}

namespace {
// After a loss the car is placed on the physics step this long after the step that lost it.
// The revive that asks for the respawn comes on a frame, up to two frames late at a low frame
// rate; waiting for one fixed step after the loss places the car on the same step at any rate
// from 10 frames a second up, so the drive after a respawn repeats too.
constexpr double kPlaceAfterLoss = 1.25;
}  // namespace

eng::Sequence GameManager::PlacePlayer(eng::Vec3 target, eng::Vec3 euler) {
    co_await eng::Wait(0.01f);
    if (lossTime_ >= 0) {
        const double at = lossTime_ + kPlaceAfterLoss;
        lossTime_ = -1;
        while (eng::Time::Now() < at - 1e-4) co_await eng::NextPhysicsStep();
    }
    if (Player) {
        Player->transform().SetPosition(target);
        Player->transform().SetEulerAngles(euler);
        if (eng::Rigidbody* body = PlayerBody()) {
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
