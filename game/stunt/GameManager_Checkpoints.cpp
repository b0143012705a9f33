// The respawn: the car goes back to the last checkpoint (or just above where it was lost).
#include "engine/physics/Rigidbody.h"
#include "game/menu/menu_manager.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/CarController.h"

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
    const eng::Vec3 here = Player->transform().Position();
    const eng::Vec3 target = isCheckPointCrossed ? TempPlayerPosition - eng::Vec3(0, 5, 0) : here + eng::Vec3(0, 3, 0);
    StartSequence(PlacePlayer(target));
    // In a race the label goes while the car is put back, and the car ranks from the waypoint of
    // its last checkpoint.
    if (menu_manager::CurrentMode == 2)
        if (MultiplayerModeController* race = MultiplayerModeController::Instance.Get()) {
            if (auto* ui = Player->GetComponent<RankingUI>()) ui->DisableCanvas();
            race->AssignWaypoint();
            StartSequence(race->EnableCanvas());
        }
}

eng::Sequence GameManager::PlacePlayer(eng::Vec3 target) {
    co_await eng::Wait(0.01f);
    if (Player) {
        Player->transform().SetPosition(target);
        Player->transform().SetEulerAngles(TempPlayerRotation);
        if (eng::Rigidbody* body = PlayerBody()) {
            body->SetConstraints(eng::RigidbodyConstraints::None);
            body->SetVelocity(eng::Vec3(0));
            body->SetAngularVelocity(eng::Vec3(0));
        }
    }
    if (Boundary::instance) Boundary::instance->isTrigger = false;
}
