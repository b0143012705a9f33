/*
 * Raises `toMenuGarage` at once and loads the main menu half a second later through ActionTimer.
 */
#include "game/garage/GarageExit.h"

#include "engine/scene/SceneManager.h"
#include "game/state/ActionTimer.h"

namespace game {

void GarageExit::ToMenu() {
    toMenuGarage = true;
    ActionTimer::AfterWait(this, [] { eng::SceneManager::LoadSceneAsync("MainMenu"); }, kDelay, false);
}

}  // namespace game
