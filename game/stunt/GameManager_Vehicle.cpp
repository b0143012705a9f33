// The player's car's sounds, and the controller's described fields.
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

// True in the GamePlay status alone: a paused, failed, completed or halted level does not count as
// playing.
bool GameManager::LevelIsPlaying() const { return _GameStatus == CurrentGameStatus::GamePlay; }

eng::GameObject* GameManager::LevelBoostEffect() const { return BoostEffect.Get(); }

// Switches the sounds of the published car, if there is one. Pausing, failing and completing pass
// false, while resuming and reviving pass true. With no car the switch does nothing, but turning
// on still reapplies the volume to the controller's own sources.
void GameManager::SetPlayerSounds(bool on) {
    // The stunt controller is tried first because its own switch must win over the plain one. A
    // cast from null gives null, so a missing car falls through to the second test and is skipped
    // there too.
    if (auto* car = dynamic_cast<StuntCarController*>(PlayerCar::Vehicle())) car->EnableDisableSound(on);
    else if (vk::CarController* plain = PlayerCar::Vehicle()) plain->EnableSounds(on);
    // Switching the car's sounds on enables its sources again; with "Sound" off the volume rule
    // must still hold, or the engine is heard after the first resume or revive.
    if (on) ApplyVolume();
}

// Ties text names to the members, so a renamed member needs its string considered separately.
// Names applies to the field described just before it, so it must stay directly after _GameStatus,
// and its list has to follow the order of the enum's values.
void GameManager::Describe(eng::ClassInfo<GameManager>& c) {
    c.Field("coinsCount", &GameManager::coinsCount)
        .Field("_GameStatus", &GameManager::_GameStatus)
        .Names({"GamePlay", "Pause", "Fail", "Complete", "Revive", "Halt"})
        .Field("TempPlayerPosition", &GameManager::TempPlayerPosition)
        .Field("TempPlayerRotation", &GameManager::TempPlayerRotation)
        .Field("isTest", &GameManager::isTest)
        .Field("_current_level_Test", &GameManager::_current_level_Test)
        .Field("_current_Car", &GameManager::_current_Car)
        .Field("Current_Car", &GameManager::Current_Car)
        .Field("_chances", &GameManager::_chances)
        .Field("Reward_type", &GameManager::Reward_type)
        .Field("watchvideoCounter", &GameManager::watchvideoCounter)
        .Field("seconds", &GameManager::seconds)
        .Field("minutes", &GameManager::minutes)
        .Field("hours", &GameManager::hours)
        .Field("time", &GameManager::time)
        .Field("ChkPoint_Count", &GameManager::ChkPoint_Count)
        .Field("nearToComplete", &GameManager::nearToComplete)
        .Field("audioVolume", &GameManager::audioVolume)
        .Field("enableSound", &GameManager::enableSound)
        .Field("isCheckPointCrossed", &GameManager::isCheckPointCrossed)
        .Field("DisableCutsceneObjects", &GameManager::DisableCutsceneObjects)
        .Field("Player", &GameManager::Player);
    // These two are properties and not fields because their values live in the run state: each
    // getter ignores the object it is given and reads CurrentRun at the moment of the call. No
    // setter is given here.
    c.Property("CheckPoints", [](const GameManager&) { return CurrentRun().level.CheckPoints; });
    c.Property("Current_Level", [](const GameManager&) { return CurrentRun().level.Current_Level; });
    // Methods that are reached by name are listed here; OnStart's Invoke uses the string
    // "ShowBanner", so the two spellings must agree. Delayed steps such as NextLevelStep and
    // SkipStep need no entry, since ActionTimer gets them as lambdas.
    c.Method("ShowBanner", &GameManager::ShowBanner)
        .Method("EnableMainCamera", &GameManager::EnableMainCamera)
        .Method("ActivateBtn", &GameManager::ActivateBtn)
        .Method("DeactivateBtn", &GameManager::DeactivateBtn)
        .Method("CP", &GameManager::CP)
        .Method("UpdatePlayerPosition", &GameManager::UpdatePlayerPosition)
        .Method("GameComplete", &GameManager::GameComplete)
        .Method("OnBtn_ContinueCmplt", &GameManager::OnBtn_ContinueCmplt)
        .Method("CheckForGiftCar", &GameManager::CheckForGiftCar)
        .Method("CloseGiftCarPanel", &GameManager::CloseGiftCarPanel)
        .Method("UpdateLevelData", &GameManager::UpdateLevelData)
        .Method("GameFail", &GameManager::GameFail)
        .Method("Revive", &GameManager::Revive)
        .Method("WatchAdToRevive", &GameManager::WatchAdToRevive)
        .Method("CloseRevival", &GameManager::CloseRevival)
        .Method("MultiplayerFailed", &GameManager::MultiplayerFailed)
        .Method("OnBtn_Pause", &GameManager::OnBtn_Pause)
        .Method("OnBtn_Resume", &GameManager::OnBtn_Resume)
        .Method("OnBtn_Restart", &GameManager::OnBtn_Restart)
        .Method("OnBtn_Home", &GameManager::OnBtn_Home)
        .Method("OnBtn_Next", &GameManager::OnBtn_Next)
        .Method("OnBtn_SkipLevel", &GameManager::OnBtn_SkipLevel)
        .Method("SkipLevel_Success", &GameManager::SkipLevel_Success)
        .Method("ChangeControl", &GameManager::ChangeControl)
        .Method("SwapSprite", &GameManager::SwapSprite);
}

}  // namespace game
