/*
 * Reports a collision with an object tagged Player to GameManager as a failure, or does nothing
 * without a GameManager.
 */
#include "game/stunt/MountainBoundry.h"

#include "engine/systems/physics/Collision.h"
#include "game/stunt/GameManager.h"

namespace game {

void MountainBoundry::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Player"))
        if (GameManager* gm = GameManager::Instance.Get()) gm->GameFail();
}

}  // namespace game
