/*
 * Puts static values that scenes hand to one another back to their starting state. Each one is
 * listed by hand, so a new static that outlives its scene has to be added here or it carries over
 * into the next run.
 */
#include "game/state/CrossSceneState.h"

#include "game/state/ShowToast.h"
#include "game/ads/adsManager.h"
#include "game/garage/GarageExit.h"
#include "game/garage/carSelection.h"
#include "game/garage/garageManager.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/LaunchChoice.h"
#include "game/state/SaveNotices.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/CarLooks.h"
#include "vehiclekit/ControlSettings.h"

namespace game {

// Guard calls this before an engine is made and again after it is gone, so nothing here may need a
// live scene, and running it twice must do no harm.
void CrossSceneState::Reset() {
    // The menu's choices and the flags scenes leave for the menu.
    menu_manager::CurrentMode = 0;
    menu_manager::CurrentLevel = 0;
    menu_manager::videoRewardedLevel = 0;
    menu_manager::currentLevelMode1 = menu_manager::currentlevelMode2 = menu_manager::currentLevelMode3 = 0;
    menu_manager::TryFree = menu_manager::isNext = menu_manager::isCarBack = false;
    menu_manager::isAlreadyUnlocked = false;
    menu_manager::CurrentVehicle = 0;
    menu_manager::Reward_type.clear();
    // Unlike the other menu flags here, this one starts as true.
    menu_manager::canShowSplash = true;
    menu_manager::FreeDriveMovingBack() = false;
    GameManager::isMovingBack = false;
    GameManager::Current_Level = 0;
    GameManager::CheckPoints = 0;

    // How the play scenes were launched.
    GamePlayOptions::autopilot = false;
    GamePlayOptions::skipIntro = false;
    GamePlayOptions::intro = -1;
    GamePlayOptions::courseFile.clear();
    GamePlayOptions::testDrive = false;
    LaunchChoice::car = -1;
    RaceOptions::autopilot = false;
    RaceOptions::autopilotPace = 1.0f;
    FreeDriveOptions::autopilot = false;

    // The garages.
    carSelection::ResetRunValues();
    garageManager::CurrentVehicle = 0;
    GarageExit::toMenuGarage = false;
    // Only the colour is written, into the shared material itself; the material object stays in
    // place.
    RimMaterial()->color = DefaultRimColor();
    GlassMaterial()->color = DefaultGlassColor();

    // Ads and toasts.
    adsManager::Instance.Reset();
    adsManager::gameStartedLogged = false;
    // Dropped so that a handler set in one run is not still in place in the next.
    adsManager::MenuRewardHandler = nullptr;
    ShowToast::toastString.clear();
    save_notices::Reset();

    // The control scheme the player picked lasts the whole run.
    vk::ControlSettings::Reset();
}

}  // namespace game
