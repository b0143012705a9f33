/*
 * Switches GameManager's buttons off when a collider tagged "DeactivateSpwanBtn" is entered and on
 * again when it is left. Entries are not counted, so each exit turns the buttons on, whatever
 * other volumes were entered.
 */
#include "game/race/ShowPosition.h"

#include "engine/base/Log.h"
#include "engine/systems/physics/Collider.h"
#include "game/stunt/GameManager.h"

namespace game {

void ShowPosition::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("DeactivateSpwanBtn")) return;
    eng::Log::Info("Button deactivate");
    if (GameManager* gm = GameManager::Instance.Get()) gm->DeactivateBtn();
}

void ShowPosition::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("DeactivateSpwanBtn")) return;
    eng::Log::Info("Button Activate");
    if (GameManager* gm = GameManager::Instance.Get()) gm->ActivateBtn();
}

}  // namespace game
