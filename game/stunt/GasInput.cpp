/*
 * While an object tagged Player stays inside, auto control is set again on each call through
 * GameManager, and leaving clears it; without a manager nothing happens.
 */
#include "game/stunt/GasInput.h"

#include "engine/systems/physics/Collider.h"
#include "game/stunt/GameManager.h"

namespace game {

void GasInput::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameManager* gm = GameManager::Instance.Get()) gm->SetPlayerAutoControl(true);
}

void GasInput::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameManager* gm = GameManager::Instance.Get()) gm->SetPlayerAutoControl(false);
}

}  // namespace game
