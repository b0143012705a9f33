/*
 * Turns the car's auto control on while an object tagged Player stays in the trigger, and off when
 * it leaves.
 */
#include "game/stunt/GasInput.h"

#include "engine/systems/physics/Collider.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void GasInput::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    PlayerCar::SetAutoControl(true);
}

void GasInput::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    PlayerCar::SetAutoControl(false);
}

}  // namespace game
