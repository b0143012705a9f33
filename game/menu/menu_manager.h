#pragma once
// The controller of the "MainMenu" scene. It chooses the first panel on each arrival (first run
// with the privacy notice, the first arrival of a run behind the splash overlay, a return from a
// level or a garage), writes the first-run defaults, switches the panels, answers the back
// button, keeps the coin texts, runs mode and level selection with try-for-free, and runs the
// menu garage (browse, buy, continue into the mode's gameplay scene). Its operations are split
// by subject over menu_manager_Panels.cpp, menu_manager_Levels.cpp and menu_manager_Garage.cpp.
// What is not the menu's own has components of its own on the panels, bound to their buttons:
// the settings' desktop rows (DesktopSettingsPanel), the driving keys (KeyBindingsPanel) and the
// way into the customizing garage and back (CustomizeEntry).
// The values it leaves for the scenes after it (mode, level, try-for-free, ...) are the run's,
// in CurrentRun().menu (game/state/RunState.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/menu/CurrentStatus.h"
#include "game/menu/Modes.h"
#include "game/state/RunState.h"

namespace eng {
class Button;
class Image;
class Material;
class Scrollbar;
class Text;
}  // namespace eng

namespace game {

class PurchaseConfirm;
class PurchaseMoment;

class menu_manager : public eng::Component {
public:
    // The menu of the loaded "MainMenu" scene.
    static inline eng::Ref<menu_manager> instance;

    // --- Scene data: panels (Part of the main menu) ---
    bool ClearSavedKeys = false;
    CurrentStatus _CurrentPanel = CurrentStatus::Quit;
    eng::Ref<eng::GameObject> menu_panel, menuObj, modeSelection_panel, levelSelection_panel, ModeLock_Panel,
        setting_panel, quite_panel, loading_panel, privacyPolicy_panel, rateUs_panel, carSelectionPanel,
        splashloadingPanel, morePanel, AvatarPanel;
    float delayLoadingMenu = 2.0f;  // seconds of the splash overlay
    std::vector<eng::Ref<eng::Text>> totalCash;
    std::shared_ptr<eng::Material> skyMaterial;  // turned by "_Rotation" every frame

    // --- Scene data: mode and level selection ---
    std::vector<Modes> modes;
    std::vector<eng::Ref<eng::Button>> levels;  // index = level index
    eng::Ref<eng::Scrollbar> mScroll1, mScroll2, mScroll3;
    bool isScroll = false;
    float j = 0, k = 0, l = 0;
    eng::Ref<eng::GameObject> stars, Lock, Selector, Try_ForFree;
    int TFF_Level = 0, tryForFree_UnlockedLevel = 0;
    eng::Ref<eng::GameObject> Level_Unlocked;

    // --- Scene data: the menu garage ---
    eng::Ref<eng::GameObject> StoreBuyBtn, StoreNextBtn;
    eng::Ref<eng::Text> VehiclePriceText;
    eng::Ref<eng::Text> VehicleNameText;  // the displayed car's name
    eng::Ref<PurchaseConfirm> purchaseConfirm;  // asks before coins are spent (none: buys at once)
    eng::Ref<PurchaseMoment> purchaseMoment;    // a bought car's spin, light sweep and chime
    std::vector<eng::Ref<eng::GameObject>> garrageObjects, OneGBGarrageObjectDeactivator, Vehicles;
    std::vector<int> VehiclePrice;
    std::vector<std::string> VehicleNames;

    // --- Scene data: free coins ---
    eng::Ref<eng::GameObject> rewarded_panel, NotEnoughCoins_panel;

    // --- Scene data: settings and rating ---
    eng::Ref<eng::Image> SoundOn, MusicOn, ButtonCtrl, SteeringCtrl;
    eng::Ref<eng::Image> GhostOn;  // the ghost switch's mark: the best run drives beside the player
    std::vector<eng::Ref<eng::GameObject>> RateUSBTn, RateUSBTn2;
    int star = 5;  // the rating picked; 5 whenever a star row is shown afresh
    eng::Ref<eng::GameObject> ThankYou;

    // Small devices (this much system memory or less) keep part of the garage scenery hidden.
    static constexpr int kSmallDeviceMemoryMb = 1100;
    static constexpr int kFreeCoinsReward = 1000;

    // --- Hooks and panels (menu_manager_Panels.cpp) ---
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void PanelActivity(bool isMenu, bool isMode, bool isLevelSelection, bool isSetting, bool isQuite, bool isLoading,
                       bool isPrivacyPolicy, bool isRateUS, bool isModeLock, bool isCarSelection, bool isSplashLoading,
                       bool isMore);
    // The panels of PanelActivity, in its argument order.
    enum class Panel { Menu, Mode, LevelSelection, Setting, Quite, Loading, PrivacyPolicy, RateUS, ModeLock,
                       CarSelection, SplashLoading, More, None };
    // PanelActivity with only that panel's flag set (None: every panel hidden).
    void ShowAlone(Panel panel);
    void AcceptPrivacyPolicy();
    void ActivateMainMenu();
    void PlayBtn_Menu();
    void SettingBtn_menu();
    void RateUsBtn_menu();
    void More_menu();
    void BackBtn();
    void EnableDummyLoading();
    void ActiveModeSelection();
    void ShowBanner();
    void UpdateCashText();
    void QuitYes_Quit();
    // Free coins: a rewarded video pays kFreeCoinsReward through the menu's reward dispatch.
    void GetFreeCoins();
    void HideMenuObj();
    void CloseReward_Panel();
    // The menu's side of the ad manager's reward dispatch, by Reward_type.
    void GrantMenuReward();

    // --- Settings, rating, links and coin offers (menu_manager_Settings.cpp) ---
    void OnSoundBtn_menu();
    void OnMusicBtn_menu();
    void OnGhostBtn_menu();
    void SoundMusic_Swipesprites();
    void onChangeControlBtn_Button();
    void onChangeControlBtn_Steering();
    void Control_Swipesprites();
    void PrivacyPolicyBtn_Stng();
    void RateUSStar(int count);
    void RateUSStar2(int count);
    void QuitRateUS();
    void QuitThankyouCross();
    void RateUS();
    void ShareItBtn_menu();
    void MoreGamesBtn_menu();
    void CP(const std::string& Name);
    void Get1000Coins();
    void CrossNotEnough_coins();
    void GiveReward();
    // The thank-you dialog with its own star row (from the "more" panel).
    void ShowThankYou();

    // --- Mode and level selection (menu_manager_Levels.cpp) ---
    bool Check_n_Unlock_modes();
    void ModeSelection_Btn(int mode);
    void Cross_ModeLockPanel();
    void ModeSelection(int mode);
    void CheckAndUnlocklvl();
    bool isLevelUnlockedWithVideo(int levelIndex);
    void SelectLevelBtn_lvlSec(int level);
    void TryForFree(int level);
    void TryForFree_Success();
    void TryForFree_Play();
    void setLevelRect(float d_time);
    static float SliderValueMode1(int level);
    static float SliderValueMode2(int level);
    static float SliderValueMode3(int level);

    // --- The menu garage (menu_manager_Garage.cpp) ---
    void ActivateGarrage();
    void GarrageStarter();
    void check_Available_Vehicle();
    void Next_vehicle();
    void Previous_vehicle();
    void BuyVehicle_onCash();
    // The purchase itself, once asked and confirmed.
    void CompletePurchase();
    void UpdatePriceText();
    void onNext_vehicleSel();
    void LoadScene();
    void OnBackBtn();
    void DeactivatGarrage();
    // Shows car `index` on the platter, alone.
    void ShowVehicle(int index);
    // The scene Continue loads for a mode.
    static std::string GamePlaySceneFor(int mode);

    static void Describe(eng::ClassInfo<menu_manager>& c);

private:
    eng::Sequence CallMainMenu(float delayTime);
    eng::Sequence ActivateMenu();
    eng::Sequence CallAvatar(float delayTime);
    eng::Sequence enableLoading();
    eng::Sequence _waitUntil(float d_time);
    eng::Sequence ActivateGarrageObjects();
    eng::Sequence onNextBtn();
    void WriteStartKeys();
    // Opens `level` by try-for-free (the unlock and its mark saved together); whether it landed.
    bool OpenForFree(int level);
};

}  // namespace game
