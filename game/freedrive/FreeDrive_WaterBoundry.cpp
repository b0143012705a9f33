/*
 * Answers a trigger contact from an object tagged Player with a splash, a camera that stops
 * following, and a call to the free-drive controller's WaterDrop; without a GameManager the
 * controller is still called.
 */
#include "game/freedrive/FreeDrive_WaterBoundry.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/freedrive/FreeDriveModeController.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void FreeDrive_WaterBoundry::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->WaterSplash) {
        const eng::Rigidbody* body = other.AttachedRigidbody();
        const eng::Vec3 car = body ? body->transform().Position() : other.transform().Position();
        // The splash takes x and z from the car but its height from the water, or from this
        // trigger if no water is set: a surface at y = -3 puts it at y = -2.
        const float waterY = gm->Water ? gm->Water->transform().Position().y : transform().Position().y;
        waterSplash = eng::Instantiate(*gm->WaterSplash, eng::Vec3(car.x, waterY + 1, car.z), eng::Quat(1, 0, 0, 0));
    }
    if (gm) PlayerCar::SetCameraFollow(false);
    if (FreeDriveModeController* fd = FreeDriveModeController::Instance.Get()) fd->WaterDrop();
}

void FreeDrive_WaterBoundry::Describe(eng::ClassInfo<FreeDrive_WaterBoundry>& c) {
    c.Field("waterSplash", &FreeDrive_WaterBoundry::waterSplash);
}

}  // namespace game
