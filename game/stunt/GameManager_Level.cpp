// The level controller's set-up and running: creation, first run, the clock, panels, buttons.
#include "engine/scene/Published.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Text.h"
#include "game/ads/adsManager.h"
#include "game/state/LaunchChoice.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveNotices.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/GenerateLevel.h"
#include "game/stunt/LevelMode.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

// Runs the set-up in a fixed order: the publishing comes first, then the level and car, then the
// start pose read from that car, and the play status after that. Mode 3 leaves the car to the
// active LevelMode, every other mode goes through SpawnLevelAndCar.
void GameManager::OnCreate() {
    watchvideoCounter = 0;
    // The count lives in the run state, not in this object, so it is cleared here before
    // GameComplete pays 10 for each checkpoint.
    CurrentRun().level.CheckPoints = 0;
    if (!Instance) Instance = this;
    CarLevel::current.Publish(*this, *this);
    LevelRewards::current.Publish(*this, *this);
    PlayPanel::current.Publish(*this, *this);

    if (CurrentRun().menu.CurrentMode == 3) {
        // Free drive spawns its own car and puts the live car in PlayerCars.
        int v = DrivenCar();
        // The index SpawnCar returns replaces the chosen one, so the lookup below reads the slot
        // of the car really spawned. With no active mode the DrivenCar index stands.
        if (LevelMode* freeDrive = LevelMode::Active.Get()) v = freeDrive->SpawnCar(v);
        if (v >= 0 && v < int(PlayerCars.size())) Player = PlayerCars[v];
        PlayerCar::Publish(Player.Get(), v);
    } else {
        SpawnLevelAndCar();
    }
    if (Player) {
        StartPlayerPosition = Player->transform().Position();
        StartPlayerRotation = Player->transform().EulerAngles();
    }
    // GameFail and GameComplete return at once in any other status, so a level can be lost or won
    // only from here on.
    _GameStatus = CurrentGameStatus::GamePlay;
    save_notices::ShowOnceWhenUnwritable();  // a level started straight from the command line
    SwapSprite();
    PickSkyAndWeather();
    if (adsManager::Instance)
        adsManager::Instance->LogEvent("scene_gameplay_level_" + std::to_string(CurrentRun().menu.CurrentLevel));
}

// Settles the level and car indices first, since the descriptor, the car template and the water
// position are all looked up by them. A missing descriptor or template is logged and the set-up
// carries on, so currentLevelObject and Player may be empty afterwards.
void GameManager::SpawnLevelAndCar() {
    int vehicle;
    if (isTest) {
        CurrentRun().level.Current_Level = _current_level_Test;
        vehicle = _current_Car;
    } else {
        // A free try plays the level earned by video and leaves the menu's own level alone.
        // Otherwise a negative menu level is raised to 0, so -1 plays level 0.
        CurrentRun().level.Current_Level = CurrentRun().menu.TryFree ? CurrentRun().menu.videoRewardedLevel
                                              : std::max(0, CurrentRun().menu.CurrentLevel);
        vehicle = DrivenCar();
    }
    Current_Car = vehicle;
    if (levelNumText) levelNumText->SetText(LevelName(CurrentRun().level.Current_Level));

    // The scene holds one descriptor per level index; callers never pick an index without one.
    if (CurrentRun().level.Current_Level < int(newLevels.size()) && newLevels[CurrentRun().level.Current_Level]) {
        currentLevel = newLevels[CurrentRun().level.Current_Level];
        if (auto* gen = currentLevel->GetComponent<GenerateLevel>())
            currentLevelObject = gen->GenerateObjectsandTransform();
    } else {
        eng::Log::Error("GameManager: no level descriptor for level ", CurrentRun().level.Current_Level);
    }

    if (Current_Car >= 0 && Current_Car < int(PlayerCars.size()) && PlayerCars[Current_Car]) {
        eng::GameObject& tmpl = *PlayerCars[Current_Car];
        eng::GameObject* car = eng::Instantiate(tmpl, tmpl.transform().Position(), tmpl.transform().Rotation());
        Player = car;
        // The live copy takes the template's slot, so later reads of PlayerCars at this index
        // reach the car being driven.
        PlayerCars[Current_Car] = car;
    } else {
        eng::Log::Error("GameManager: no car template for vehicle ", Current_Car);
    }
    // Published before the camera calls below, which work through PlayerCar and the active camera.
    PlayerCar::Publish(Player.Get(), Current_Car);

    if (Water && CurrentRun().level.Current_Level < int(WaterPos.size()) &&
        WaterPos[CurrentRun().level.Current_Level]) {
        Water->transform().SetPosition(WaterPos[CurrentRun().level.Current_Level]->transform().Position());
        Water->SetActive(true);
    }
    if (Player) Player->SetActive(true);
    // The chase camera follows the spawned car from the start.
    PlayerCar::SetCameraFollow(true);
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) cam->Snap();
    // Races hand the level and the car to the race set-up.
    if (CurrentRun().menu.CurrentMode == 2)
        if (LevelMode* race = LevelMode::Active.Get())
            race->SetUpLevel(CurrentRun().level.Current_Level, currentLevelObject.Get(), Player.Get());
}

void GameManager::PickSkyAndWeather() {
    // One draw picks both sky and weather, so the two lists pair up by index. Levels 0 and 1 keep
    // the sky they have but still get the weather.
    const int v = eng::Random::Range(0, 3);
    if (CurrentRun().level.Current_Level > 1 && v < int(skyBox.size()) && skyBox[v])
        eng::RenderSettings::skybox = skyBox[v];
    if (v < int(weather.size()) && weather[v]) weather[v]->SetActive(true);
}

void GameManager::OnStart() {
    // Devices with 1100 MB of memory or less draw only to a distance of 150.
    if (MainCamera && eng::Platform::DeviceMemoryMb() <= 1100) MainCamera->farClipPlane = 150;
    // Must be set before ApplyVolume, which copies audioVolume into the sources.
    audioVolume = eng::Prefs::GetInt(SaveKeys::Sound) == 1 ? 0.5f : 0.0f;
    ApplyVolume();
    coinsCount = 0;
    Invoke("ShowBanner", 2.0f);
}

// Sets the volume of the controller's own sources and, with sound off, disables those and the
// car's. It never enables a source, so calling it again is harmless, and SetPlayerSounds does so
// after switching the car's sounds on.
void GameManager::ApplyVolume() {
    const bool soundOff = eng::Prefs::GetInt(SaveKeys::Sound) == 0;
    if (Player) {
        if (eng::Transform* all = Player->transform().Find("All Audio Sources"); all && soundOff)
            for (auto* src : all->gameObject().GetComponentsInChildren<eng::AudioSource>(true))
                src->SetEnabled(false);
    }
    for (auto& src : audioSources) {
        if (!src) continue;
        src->volume = audioVolume;
        if (soundOff) src->SetEnabled(false);
    }
    for (auto& src : anim_AudioSources)
        if (src) src->volume = audioVolume;
}

void GameManager::OnUpdate() {
    // A one-shot request: ReviveRewarded sets the flag and the next update switches the sounds on,
    // once.
    if (enableSound) {
        SetPlayerSounds(true);
        enableSound = false;
    }
    // The level clock counts only while the play panel is visible, so the pause, fail and loading
    // panels all stop it.
    if (!GamePlay_Panel || !GamePlay_Panel->ActiveInHierarchy()) return;
    time += eng::Time::DeltaTime();
    // The three parts are derived afresh from the total each frame: 3725 seconds give 1 hour, 62 %
    // 60 = 2 minutes and 5 seconds.
    hours = std::floor(time / 3600.0f);
    minutes = float(int(std::floor(time / 60.0f)) % 60);
    seconds = std::floor(std::fmod(time, 60.0f));
    if (counterText) counterText->SetText(ClockText(time));
}

// Takes back what OnCreate published, so nothing reaches a destroyed controller through those
// four.
void GameManager::OnDestroy() {
    eng::Unpublish(Instance, this);
    CarLevel::current.Unpublish(*this);
    LevelRewards::current.Unpublish(*this);
    PlayPanel::current.Unpublish(*this);
}

bool GameManager::PlayPanelShown() const { return GamePlay_Panel && GamePlay_Panel->ActiveInHierarchy(); }

// Sets every panel from one set of flags, so showing one also hides the others. The steering wheel
// panel follows the play panel, and the coin canvas is hidden on each call, whichever panel is
// asked for.
void GameManager::PanelActivity(const LevelPanels& panels) {
    if (GamePlay_Panel) {
        GamePlay_Panel->SetActive(panels.gamePlay);
        if (CoinCanvas) CoinCanvas->SetActive(false);
        if (SteeringWheel_Panel) SteeringWheel_Panel->SetActive(panels.gamePlay);
    }
    if (Complete_Panel) Complete_Panel->SetActive(panels.complete);
    if (Pasue_Panel) Pasue_Panel->SetActive(panels.pause);
    if (Fail_Panel) Fail_Panel->SetActive(panels.fail);
    if (Revive_Panel) Revive_Panel->SetActive(panels.revive);
    if (Loading_Panel) Loading_Panel->SetActive(panels.loading);
}

void GameManager::EnableMainCamera() {
    // Switches on the root of the camera's hierarchy, because a camera under an inactive parent
    // would stay off.
    if (MainCamera) MainCamera->transform().Root()->gameObject().SetActive(true);
}

void GameManager::ActivateBtn() {
    if (SpwanBtn) SpwanBtn->interactable = true;
    if (pauseBtn) pauseBtn->interactable = true;
}

void GameManager::DeactivateBtn() {
    if (SpwanBtn) SpwanBtn->interactable = false;
    if (pauseBtn) pauseBtn->interactable = false;
}

void GameManager::ShowBanner() {
    if (adsManager::Instance) adsManager::Instance->ShowSmartBanner();
}

void GameManager::CP(const std::string& Name) { eng::Platform::OpenURL(Name); }

}  // namespace game
