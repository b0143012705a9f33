/*
 * Raises the menu's garage flag in the current run, then loads the main menu after the wait.
 */
#include "game/garage/GarageExit.h"

#include "engine/scene/SceneManager.h"
#include "game/state/ActionTimer.h"
#include "game/state/RunState.h"

namespace game {

void GarageExit::ToMenu() {
    CurrentRun().customizingGarage.toMenuGarage = true;
    ActionTimer::AfterWait(this, [] { eng::SceneManager::LoadSceneAsync("MainMenu"); }, kDelay, false);
}

}  // namespace game
