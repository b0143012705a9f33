#pragma once
// The level controller of every gameplay scene. When its object is created it reads the
// cross-scene state, builds the level, spawns the player's car and places the water; then it runs
// the level: status, panels, clock and level name, checkpoints and respawn, completion and
// rewards, failure, revive and the pause menu, and the in-level controls. Its operations are
// split over GameManager_*.cpp by subject.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/LevelRewards.h"
#include "game/audio/PlayPanel.h"
#include "game/state/RunState.h"
#include "game/stunt/CurrentGameStatus.h"
#include "game/stunt/LevelPanels.h"
#include "game/vehicle/CarLevel.h"

namespace eng {
class AudioSource;
class Button;
class Camera;
class Image;
class Material;
class RectTransform;
class Rigidbody;
class Text;
}  // namespace eng
namespace vk {
class CarController;
class MobileControls;
}  // namespace vk

namespace game {

class IntroCutscene;

// The floors below reach it through the interfaces they declare: the cars through CarLevel, the
// ad manager's reward dispatch through LevelRewards, the music through PlayPanel.
class GameManager : public eng::Component, public CarLevel, public LevelRewards, public PlayPanel {
public:
    // The controller of the loaded gameplay scene. The level played, its checkpoints and the
    // Home flag are the run's, in CurrentRun().level (game/state/RunState.h).
    static inline eng::Ref<GameManager> Instance;

    // --- Scene data, in declaration order ---
    eng::Ref<eng::GameObject> CoinCanvas;
    eng::Ref<eng::RectTransform> CoinEndPoint;
    int coinsCount = 0;
    eng::Ref<eng::Text> _coinsCount;
    CurrentGameStatus _GameStatus = CurrentGameStatus::GamePlay;
    eng::Ref<eng::Camera> PlayerCam;
    eng::Ref<eng::GameObject> GamePlay_Panel, SteeringWheel_Panel, Complete_Panel, Fail_Panel,
        Pasue_Panel, Revive_Panel, Loading_Panel;
    eng::Ref<eng::GameObject> win, success, Star;
    std::vector<eng::Ref<eng::GameObject>> newLevels;
    std::vector<eng::Ref<eng::GameObject>> WaterPos;
    std::vector<eng::Ref<eng::GameObject>> PlayerCars;
    eng::Ref<eng::GameObject> Water;
    eng::Vec3 TempPlayerPosition{0};
    eng::Vec3 TempPlayerRotation{0};
    bool isTest = false;
    int _current_level_Test = 0;
    int _current_Car = 0;
    int Current_Car = 0;
    int _chances = 4;
    eng::Ref<eng::Image> ChngCtrlButton;
    std::string ButtonSprite = "controls_buttons";
    std::string SteeringSprite = "controls_wheel";
    eng::Ref<eng::GameObject> BoostEffect;
    std::string Reward_type;
    std::vector<std::shared_ptr<eng::Material>> skyBox;
    std::vector<eng::Ref<eng::GameObject>> weather;
    eng::Ref<eng::Text> timeTxt, checkPointTxt, NoCrashTxt, totalTxt, starsText;
    std::vector<eng::Ref<eng::GameObject>> starObjs;
    int watchvideoCounter = 0;
    eng::Ref<eng::Text> counterText;
    float seconds = 0, minutes = 0, hours = 0;
    float time = 0;
    eng::Ref<eng::GameObject> FinishSound;
    int ChkPoint_Count = 0;
    std::vector<eng::Ref<eng::GameObject>> FourLives;
    eng::Ref<eng::GameObject> NothanksButton;
    eng::Ref<eng::GameObject> WaterSplash;
    bool nearToComplete = false;
    eng::Ref<eng::GameObject> Player;
    eng::Ref<eng::GameObject> FreeCarGiftPanel;
    std::vector<eng::Ref<eng::GameObject>> giftCars;
    eng::Ref<eng::GameObject> FreeGiftCarObj;
    eng::Ref<eng::Text> levelNumText;
    eng::Ref<eng::GameObject> SteeringWheel, steeringNOS;
    std::vector<eng::Ref<eng::AudioSource>> audioSources, anim_AudioSources;
    float audioVolume = 0.5f;
    eng::Ref<eng::Button> SpwanBtn, pauseBtn;
    eng::Ref<eng::Camera> MainCamera;
    bool enableSound = false;
    eng::Ref<eng::GameObject> currentLevelObject;
    eng::Ref<eng::GameObject> currentLevel;
    bool isCheckPointCrossed = false;
    eng::Ref<vk::MobileControls> mobileButtons;
    eng::Ref<IntroCutscene> start_Ani;  // the level-start cutscene controller, when the scene has one
    bool DisableCutsceneObjects = true;
    // Where the player's car was spawned: the respawn pose until a checkpoint is passed.
    eng::Vec3 StartPlayerPosition{0};
    eng::Vec3 StartPlayerRotation{0};

    // --- Level (GameManager_Level.cpp) ---
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    // Shows the panels `panels` names and hides the others.
    void PanelActivity(const LevelPanels& panels);
    void EnableMainCamera();
    void ActivateBtn();
    void DeactivateBtn();
    void ShowBanner();
    void CP(const std::string& Name);
    // "Level : N" for a level index: each career counts 1-20, the races 1-10.
    static std::string LevelName(int level);
    // The clock text for a number of seconds of play: "hh:mm:ss".
    static std::string ClockText(float seconds);

    // --- Checkpoints and respawn (GameManager_Checkpoints.cpp) ---
    void UpdatePlayerPosition();

    // --- Completion (GameManager_Completion.cpp) ---
    void GameComplete();
    void OnBtn_ContinueCmplt();
    void CheckForGiftCar();
    void CloseGiftCarPanel();
    void UpdateLevelData();
    // The stars for a finished level: by lives left and rewarded revives.
    static int StarsFor(int chances, int watchvideoCounter);
    // The car given for winning a level (the menu's CurrentLevel), or 0 for none.
    static int GiftCarFor(int level);

    // --- Failure, revive and pause (GameManager_Failure.cpp) ---
    void GameFail();
    void Revive();
    void WatchAdToRevive();
    void CloseRevival();
    void MultiplayerFailed();
    void OnBtn_Pause();
    void OnBtn_Resume();
    void OnBtn_Restart();
    void OnBtn_Home();
    void OnBtn_Next();
    void OnBtn_SkipLevel();
    void SkipLevel_Success();

    // --- In-level controls (GameManager_Controls.cpp) ---
    void ChangeControl();
    void SwapSprite();
    void playerInAir(bool inAir);

    // --- The player's car (the scene finds it through PlayerCar, game/vehicle/PlayerCar.h) ---
    // Its sounds on or off; on, the "Sound" setting's volume holds again.
    void SetPlayerSounds(bool on);

    // --- What the cars, the ad manager and the music ask of the level ---
    bool LevelIsPlaying() const override;
    eng::GameObject* LevelBoostEffect() const override;
    void CarGrounded(bool grounded) override { playerInAir(grounded); }
    const std::string& PendingReward() const override { return Reward_type; }
    void SkipLevelRewarded() override;
    void ReviveRewarded() override;
    bool PlayPanelShown() const override;

    static void Describe(eng::ClassInfo<GameManager>& c);

    // After a loss with lives left: the revive comes this long after the loss, and the respawn
    // places the car this long after the revive (seconds of scaled time).
    static constexpr double kReviveAfterLoss = 1.0;
    static constexpr double kPlaceAfterRevive = 0.01;

private:
    eng::Sequence CompletionPanelSequence();
    eng::Sequence ReviveAfterLoss();
    eng::Sequence PlacePlayer(eng::Vec3 target, eng::Vec3 euler);
    eng::Sequence PauseNextFrame();
    void NextLevelStep();
    double lossTime_ = -1;  // scaled time of the last loss of the car, until the respawn uses it
    void SkipStep();
    void SpawnLevelAndCar();
    void ApplyVolume();
    void PickSkyAndWeather();
};

}  // namespace game
