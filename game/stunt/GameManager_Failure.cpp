// Losing the car, lives and the revive offer, and the buttons that pause, restart or leave.
#include "engine/runtime/Time.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/ShowToast.h"
#include "game/ads/adsManager.h"
#include "game/audio/sound.h"
#include "game/stunt/IntroCutscene.h"
#include "game/state/ActionTimer.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/CourseRun.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelFile.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/ControlSettings.h"

namespace game {

namespace {
// A missing manager counts as no video. WatchAdToRevive and OnBtn_SkipLevel depend on this: once
// it returns true they use adsManager::Instance without a null check of their own.
bool VideoLoaded() { return adsManager::Instance && adsManager::Instance->isRewardedVideoAdLoaded; }
void ShowInterstitial() {
    if (adsManager::Instance) adsManager::Instance->ShowInterstitialAd();
}
void LogEvent(const std::string& name) {
    if (adsManager::Instance) adsManager::Instance->LogEvent(name);
}
}  // namespace

void GameManager::GameFail() {
    if (_GameStatus != CurrentGameStatus::GamePlay) return;
    SetPlayerSounds(false);
    _GameStatus = CurrentGameStatus::Fail;
    lossTime_ = eng::Time::Now();  // the physics step of the loss: the respawn keys on it
    PanelActivity(LevelPanels::None());
    if (_chances > 0) {
        PlayerCar::SetCameraFollow(false);
        StartSequence(ReviveAfterLoss());
        return;
    }
    PlayerCar::SetCameraFollow(false);
    if (VideoLoaded()) {
        if (NothanksButton) NothanksButton->SetActive(false);
        ActionTimer::AfterWait(this, [this] { PanelActivity(LevelPanels::Only(LevelPanel::Revive)); }, 1.0f);
        ActionTimer::AfterWait(this, [this] {
            if (NothanksButton) NothanksButton->SetActive(true);
        }, 4.0f);
    } else {
        _GameStatus = CurrentGameStatus::Fail;
        ActionTimer::AfterWait(this, [this] {
            ShowInterstitial();
            PanelActivity(LevelPanels::Only(LevelPanel::Fail));
        }, 1.0f);
    }
    LogEvent("gamefail_level_" + std::to_string(CurrentRun().menu.CurrentLevel));
}

// One second after the loss a life goes and the car is revived. The second is counted in physics
// steps from the step of the loss, so the respawn that follows lands on the same step at any frame
// rate (a delay counted in frames would end up to a frame late, later at a low rate).
eng::Sequence GameManager::ReviveAfterLoss() {
    const double at = (lossTime_ >= 0 ? lossTime_ : eng::Time::Now()) + kReviveAfterLoss;
    while (eng::Time::Now() < at - 1e-4) co_await eng::NextPhysicsStep();
    _chances -= 1;
    if (CurrentRun().level.Current_Level < careers::kLevelCount && _chances < int(FourLives.size()) &&
        FourLives[_chances])
        FourLives[_chances]->SetActive(false);
    Revive();
}

void GameManager::Revive() {
    SetPlayerSounds(true);
    PlayerCar::SetCameraFollow(true);
    UpdatePlayerPosition();
    if (DisableCutsceneObjects) {
        if (start_Ani) start_Ani->DisableCutscene();
        PanelActivity(LevelPanels::None());
        DisableCutsceneObjects = false;
    }
    PanelActivity(LevelPanels::Only(LevelPanel::GamePlay));
    _GameStatus = CurrentGameStatus::GamePlay;
}

void GameManager::WatchAdToRevive() {
    sound::PlayNext();
    if (!VideoLoaded()) {
        ShowToast::showToastMessage("Video is not ready yet");
        return;
    }
    // The kind of reward is recorded before the video is shown, because Revive is not called from
    // here. OnBtn_SkipLevel uses the same field with another value.
    Reward_type = "Revive";
    // Counted when the video is asked for, not when it ends. StarsFor gives one star for any count
    // but 0, and the saturating add stops at the top of the range, so the count cannot wrap.
    watchvideoCounter = eng::math::SaturatingAdd(watchvideoCounter, 1);
    adsManager::Instance->ShowRewardedVideoAd();
}

void GameManager::CloseRevival() {
    sound::PlayNext();
    _GameStatus = CurrentGameStatus::Fail;
    PanelActivity(LevelPanels::Only(LevelPanel::Fail));
    ShowInterstitial();
}

void GameManager::MultiplayerFailed() {
    PlayerCar::SetCameraFollow(false);
    _GameStatus = CurrentGameStatus::Fail;
    PanelActivity(LevelPanels::Only(LevelPanel::Fail));
    ShowInterstitial();
    LogEvent("gamefail_level_" + std::to_string(CurrentRun().menu.CurrentLevel));
}

// Stops time one frame after the pause button, so the frame of the press still runs at full scale.
// The state is tested again after the wait because another button may have acted in between. A
// scene without a pause panel counts as having it up.
eng::Sequence GameManager::PauseNextFrame() {
    co_await eng::NextFrame();
    // A resume (or any leaving button) in the same frame as the pause has already set the time
    // scale back to 1: stopping time now would freeze the game with no pause panel to leave by.
    const bool panelUp = !Pasue_Panel || Pasue_Panel->ActiveInHierarchy();
    if (_GameStatus == CurrentGameStatus::Pause && panelUp) eng::Time::SetTimeScale(0);
}

void GameManager::OnBtn_Pause() {
    sound::PlayNext();
    if (vk::ControlSettings::Scheme() == vk::ControlSettings::kSteeringWheel) {
        if (SteeringWheel) SteeringWheel->SetActive(false);
        if (steeringNOS) steeringNOS->SetActive(false);
    }
    PanelActivity(LevelPanels::Only(LevelPanel::Pause));
    _GameStatus = CurrentGameStatus::Pause;
    StartSequence(PauseNextFrame());
    SetPlayerSounds(false);
}

void GameManager::OnBtn_Resume() {
    sound::PlayNext();
    if (vk::ControlSettings::Scheme() == vk::ControlSettings::kSteeringWheel) {
        if (SteeringWheel) SteeringWheel->SetActive(true);
        if (steeringNOS) steeringNOS->SetActive(true);
    }
    SetPlayerSounds(true);
    PanelActivity(LevelPanels::Only(LevelPanel::GamePlay));
    _GameStatus = CurrentGameStatus::GamePlay;
    eng::Time::SetTimeScale(1);
}

void GameManager::OnBtn_Restart() {
    sound::PlayNext();
    eng::Time::SetTimeScale(1);
    PanelActivity(LevelPanels::Only(LevelPanel::Loading));
    ActionTimer::AfterWait(this, [] { eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneName()); }, 1.0f);
}

void GameManager::OnBtn_Home() {
    sound::PlayNext();
    eng::Time::SetTimeScale(1);
    PanelActivity(LevelPanels::Only(LevelPanel::Loading));
    if (LeaveCourseRun()) return;
    CurrentRun().level.isMovingBack = true;
    ActionTimer::AfterWait(this, [] { eng::SceneManager::LoadSceneAsync("MainMenu"); }, 1.0f);
}

void GameManager::OnBtn_Next() {
    sound::PlayNext();
    eng::Time::SetTimeScale(1);
    PanelActivity(LevelPanels::Only(LevelPanel::Loading));
    CurrentRun().menu.isNext = true;
    ActionTimer::AfterWait(this, [this] { NextLevelStep(); }, 1.0f);
    ShowInterstitial();
}

void GameManager::NextLevelStep() {
    if (LeaveCourseRun()) return;  // a player's course has no next level, and unlocks none
    UpdateLevelData();
    if (careers::IsLastOfGroup(CurrentRun().level.Current_Level)) {
        eng::Prefs::SetInt(SaveKeys::GameComplete, 1);
        eng::SceneManager::LoadScene("MainMenu");
    } else if (!LevelFile::Exists(CurrentRun().menu.CurrentLevel)) {
        // The next level of the career is not built yet: it is unlocked, and the player goes
        // back to the mode's level list instead of into a level that does not exist.
        eng::Prefs::SetInt(SaveKeys::Level(CurrentRun().menu.CurrentLevel), 1);
        CurrentRun().level.isMovingBack = true;
        eng::SceneManager::LoadScene("MainMenu");
    } else {
        eng::Prefs::SetInt(SaveKeys::Level(CurrentRun().menu.CurrentLevel), 1);
        eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneName());
    }
    CurrentRun().menu.TryFree = false;
    CurrentRun().menu.isNext = false;
}

// Off a phone the skip is granted at once. On a phone it needs a loaded video, and the skip itself
// is not run from here.
void GameManager::OnBtn_SkipLevel() {
    sound::PlayNext();
    if (!eng::Platform::IsPhone()) {
        SkipLevel_Success();
        return;
    }
    if (!VideoLoaded()) {
        ShowToast::showToastMessage("Video is not Ready yet");
        return;
    }
    Reward_type = "skipLevel";
    adsManager::Instance->ShowRewardedVideoAd();
}

void GameManager::SkipLevel_Success() {
    if (eng::Rigidbody* body = PlayerCar::Body()) body->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
    eng::Time::SetTimeScale(1);
    _GameStatus = CurrentGameStatus::Halt;
    PanelActivity(LevelPanels::Only(LevelPanel::Loading));
    ActionTimer::AfterWait(this, [this] { SkipStep(); }, 1.0f);
}

void GameManager::SkipLevelRewarded() {
    SkipLevel_Success();
    Reward_type.clear();
}

void GameManager::ReviveRewarded() {
    UpdatePlayerPosition();
    enableSound = true;
    PanelActivity(LevelPanels::Only(LevelPanel::GamePlay));
    _GameStatus = CurrentGameStatus::GamePlay;
    Reward_type.clear();
}

void GameManager::SkipStep() {
    if (LeaveCourseRun()) return;
    // Skipping past the last level of a group would name a level this scene does not hold: past
    // 39 (40 is a race) and past 49 (there is no 50) the player goes back to the mode's level
    // list, as Home does. From 19 the second career's first level is played.
    const bool leavesGroup = careers::IsLastOfGroup(CurrentRun().level.Current_Level) &&
                             !careers::IsStuntLevel(CurrentRun().level.Current_Level + 1);
    UpdateLevelData();
    if (leavesGroup || !LevelFile::Exists(CurrentRun().menu.CurrentLevel)) {
        CurrentRun().level.isMovingBack = true;
        eng::Prefs::SetInt(SaveKeys::Level(CurrentRun().menu.CurrentLevel), 1);
        CurrentRun().menu.TryFree = false;
        eng::SceneManager::LoadScene("MainMenu");
        return;
    }
    eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneName());
    eng::Prefs::SetInt(SaveKeys::Level(CurrentRun().menu.CurrentLevel), 1);
    if (CurrentRun().menu.TryFree) CurrentRun().menu.TryFree = false;
}

}  // namespace game
