// menu_manager: the menu's start, the panel switch, the first-run flow, the main menu's buttons,
// the back button, the coin texts and the free-coins reward.
#include "engine/systems/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "engine/systems/ui/Scrollbar.h"
#include "engine/systems/ui/Text.h"
#include "game/ads/adsManager.h"
#include "game/menu/CustomizeEntry.h"
#include "game/menu/menu_manager.h"
#include "game/menu/ProfileCreator.h"
#include "game/audio/sound.h"
#include "game/state/Careers.h"
#include "game/state/CoinText.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveNotices.h"
#include "engine/scene/Published.h"

namespace game {

namespace {
// Starts the menu and holds the panel switch that the other menu code goes through. OnStart picks
// the first panel from saved keys and from flags the last scene left in CurrentRun(), then writes
// the start keys and refreshes marks, coin texts and ads. ShowAlone decides what is visible, while
// _CurrentPanel separately records where the player is and is what BackBtn goes by, so a new panel
// has to deal with both. Ad rewards come back through MenuRewardHandler to GrantMenuReward, which
// uses Reward_type to tell a level unlock from coins.
adsManager* Ads() { return adsManager::Instance.Get(); }
void LogEvent(const std::string& name) {
    if (adsManager* a = Ads()) a->LogEvent(name);
}
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void menu_manager::OnCreate() {
    SetShown(privacyPolicy_panel, false);
    // The phone build keeps the screen awake here; a desktop window never dims on its own.
}

void menu_manager::OnStart() {
    if (eng::Prefs::GetInt(SaveKeys::Sound) == 1) eng::AudioListener::SetVolume(1);
    // The first menu to start keeps the slot; OnDestroy gives it up.
    if (!instance) instance = this;
    // The handler looks the menu up through `instance` instead of capturing `this`, so a reward
    // that arrives with no menu published does nothing.
    CurrentRun().ads.MenuRewardHandler = [] {
        if (menu_manager* m = instance.Get()) m->GrantMenuReward();
    };

    // The first panel, from what the last scene left behind.
    if (eng::Prefs::GetInt(SaveKeys::PrivacyPolicyAccepted) != 1) {
        // The tests run in order and the first match wins, so an unaccepted policy comes before
        // every other way into the menu.
        ShowAlone(Panel::PrivacyPolicy);
    } else if (CustomizeEntry::Returning()) {
        CustomizeEntry::ReturnFromCustomizeGarage(*this);
    } else if (CurrentRun().menu.canShowSplash) {
        ShowAlone(Panel::SplashLoading);
        // Cleared on use, so a later return to the menu in the same run skips the splash.
        CurrentRun().menu.canShowSplash = false;
        StartSequence(CallMainMenu(delayLoadingMenu));
    } else if (CurrentRun().freeDrive.isMovingBack) {
        // The isMovingBack flags are used up here; left set, they would steer the next menu start
        // as well.
        CurrentRun().freeDrive.isMovingBack = false;
        ShowAlone(Panel::Mode);
    } else if (CurrentRun().level.isMovingBack) {
        CurrentRun().level.isMovingBack = false;
        ModeSelection(CurrentRun().menu.CurrentMode);
    } else if (eng::Prefs::GetInt(SaveKeys::GameComplete) == 1) {
        ShowAlone(Panel::Mode);
    } else {
        StartSequence(ActivateMenu());
    }

    // The wipe has to come before WriteStartKeys, which then fills the store as on a first run.
    if (ClearSavedKeys) eng::Prefs::DeleteAll();
    CurrentRun().menu.TryFree = false;
    CurrentRun().launch.car = -1;  // from the menus on, the player's own garage choice is driven
    // Undoes whatever time scale the previous scene left behind.
    eng::Time::SetTimeScale(1);
    WriteStartKeys();
    // A store that cannot be written: the game plays on what this run holds, and says so once.
    save_notices::ShowOnceWhenUnwritable();
    SoundMusic_Swipesprites();
    Control_Swipesprites();
    isScroll = false;
    UpdateCashText();
    // A video that is already loaded is kept; a request goes out only when there is none.
    if (adsManager* a = Ads(); a && !a->isRewardedVideoAdLoaded) a->RequestRewardedVideoAd();
    Invoke("ShowBanner", 2.0f);
}

void menu_manager::WriteStartKeys() {
    // One batch: a first run cut short never leaves "mode_0" (the first-run marker) without the
    // starting coins, and a menu start whose keys are already in place writes nothing.
    eng::PrefsBatch keys;
    keys.SetInt(SaveKeys::Level(0), 1);
    // Coins, sound and music get their starting values only inside this block, so later menu
    // starts leave the balance and the player's switches alone.
    if (!eng::Prefs::HasKey(SaveKeys::Mode(0))) {
        keys.SetInt(SaveKeys::Level(careers::FirstLevelOf(1)), 1);
        keys.SetInt(SaveKeys::Level(0), 1);
        keys.SetInt(SaveKeys::Sound, 1);
        keys.SetInt(SaveKeys::Music, 1);
        keys.SetInt(SaveKeys::TotalCash, 100);
        keys.SetInt(SaveKeys::Mode(0), 1);
        keys.SetInt(SaveKeys::StarLevel(0), 0);
    }
    keys.SetInt(SaveKeys::Level(careers::FirstLevelOf(1)), 1);
    keys.SetInt(SaveKeys::Level(careers::FirstLevelOf(careers::kRaceMode)), 1);
    // Asked of the batch and not of Prefs, because the key was set just above and is not committed
    // yet.
    if (keys.GetInt(SaveKeys::Level(careers::FirstLevelOf(1))) == 1) {
        keys.SetInt(SaveKeys::Mode(1), 1);
        keys.SetInt(SaveKeys::Level(careers::FirstLevelOf(1)), 1);
    }
    if (keys.GetInt(SaveKeys::Level(careers::FirstLevelOf(careers::kRaceMode))) == 1) {
        keys.SetInt(SaveKeys::Mode(2), 1);
        keys.SetInt(SaveKeys::Level(careers::FirstLevelOf(careers::kRaceMode)), 1);
    }
    keys.SetInt(SaveKeys::Mode(3), 1);
    // Written at each menu start, so the player has at least one car to drive.
    keys.SetString(SaveKeys::Vehicle(0), SaveKeys::Purchased);
    keys.Commit();  // a failure is logged; the next menu start writes them again
}

void menu_manager::OnUpdate() {
    // While the flag is set the bars are rewritten every frame, so they cannot be dragged.
    // _waitUntil sets it and clears it again.
    if (isScroll) {
        if (mScroll1) mScroll1->SetValue(j);
        if (mScroll2) mScroll2->SetValue(k);
        if (mScroll3) mScroll3->SetValue(l);
    }
    // The angle is taken from the clock and not added up frame by frame, so the turning speed does
    // not depend on the frame rate.
    if (skyMaterial) skyMaterial->SetFloat("_Rotation", float(eng::Time::Now()));
}

void menu_manager::OnDestroy() {
    // The handler serves whichever menu `instance` names, so it is cleared only when Unpublish
    // reports that this object gave up the slot.
    if (eng::Unpublish(instance, this)) CurrentRun().ads.MenuRewardHandler = nullptr;
}

// Each call sets every panel listed here, on or off, so whatever is not asked for disappears. The
// flags are plain bools matched by position: a new panel needs the same place here and in
// ShowAlone. AvatarPanel, rewarded_panel, NotEnoughCoins_panel and ThankYou are not covered and
// have to be switched by their own code.
void menu_manager::PanelActivity(bool isMenu, bool isMode, bool isLevelSelection, bool isSetting, bool isQuite,
                                 bool isLoading, bool isPrivacyPolicy, bool isRateUS, bool isModeLock,
                                 bool isCarSelection, bool isSplashLoading, bool isMore) {
    if (menu_panel) {
        menu_panel->SetActive(isMenu);
        SetShown(menuObj, isMenu);
    }
    SetShown(levelSelection_panel, isLevelSelection);
    SetShown(setting_panel, isSetting);
    SetShown(quite_panel, isQuite);
    SetShown(loading_panel, isLoading);
    SetShown(privacyPolicy_panel, isPrivacyPolicy);
    SetShown(rateUs_panel, isRateUS);
    if (modeSelection_panel) {
        // The lock icons are refreshed at each panel change, whichever panel is being opened.
        Check_n_Unlock_modes();
        modeSelection_panel->SetActive(isMode);
    }
    SetShown(ModeLock_Panel, isModeLock);
    SetShown(carSelectionPanel, isCarSelection);
    SetShown(splashloadingPanel, isSplashLoading);
    SetShown(morePanel, isMore);
}

// Panel::None matches no comparison, so it hides the whole set.
void menu_manager::ShowAlone(Panel p) {
    PanelActivity(p == Panel::Menu, p == Panel::Mode, p == Panel::LevelSelection, p == Panel::Setting,
                  p == Panel::Quite, p == Panel::Loading, p == Panel::PrivacyPolicy, p == Panel::RateUS,
                  p == Panel::ModeLock, p == Panel::CarSelection, p == Panel::SplashLoading, p == Panel::More);
}

void menu_manager::AcceptPrivacyPolicy() {
    sound::PlayNext();
    // The acceptance and the profile offer's mark are saved together.
    const bool offered = eng::Prefs::GetInt(SaveKeys::ShowAvatar) == 1;
    eng::PrefsBatch accepted;
    // `offered` is read before this batch writes 1 to the same key; read afterwards, it would be
    // true each time and the profile panel would never be offered.
    accepted.SetInt(SaveKeys::PrivacyPolicyAccepted, 1).SetInt(SaveKeys::ShowAvatar, 1);
    accepted.Commit();
    ShowAlone(Panel::SplashLoading);
    // The splash is being shown right now, so OnStart must not show it again later in this run.
    CurrentRun().menu.canShowSplash = false;
    if (offered) StartSequence(CallMainMenu(delayLoadingMenu));
    else StartSequence(CallAvatar(delayLoadingMenu));
}

eng::Sequence menu_manager::CallAvatar(float delayTime) {
    co_await eng::Wait(delayTime);
    ShowAlone(Panel::None);
    // The profile panel is not part of ShowAlone's set, so the others are cleared first and it is
    // shown by hand.
    SetShown(AvatarPanel, true);
}

void menu_manager::ActivateMainMenu() {
    sound::PlayNext();
    if (AvatarPanel)
        if (auto* editor = AvatarPanel->GetComponent<ProfileCreator>()) editor->KeepTypedName();
    SetShown(AvatarPanel, false);
    ShowAlone(Panel::Menu);
    _CurrentPanel = CurrentStatus::MainMenu;
}

eng::Sequence menu_manager::CallMainMenu(float delayTime) {
    co_await eng::Wait(delayTime);
    StartSequence(ActivateMenu());
}

eng::Sequence menu_manager::ActivateMenu() {
    if (CurrentRun().menu.isNext || CurrentRun().menu.isCarBack) {
        // isCarBack is used up here, while isNext lasts until _waitUntil has pinned the scroll
        // bars.
        CurrentRun().menu.isCarBack = false;
        CheckAndUnlocklvl();
        ShowAlone(Panel::LevelSelection);
        _CurrentPanel = CurrentStatus::LevelSelection;
        LogEvent("scene_level_selection");
    } else {
        ShowAlone(Panel::Menu);
        _CurrentPanel = CurrentStatus::MainMenu;
        LogEvent("scene_main_menu");
    }
    co_await eng::NextFrame();
}

void menu_manager::PlayBtn_Menu() {
    // This runs alongside the lines below: the mode panel opens without waiting, the ad is asked
    // for at 0.5 s, and the loading panel is hidden at 0.5 + 1.5 = 2 s.
    StartSequence(enableLoading());
    sound::PlayNext();
    ActiveModeSelection();
    LogEvent("scene_mode_selection");
}

void menu_manager::ActiveModeSelection() {
    _CurrentPanel = CurrentStatus::ModeSelection;
    ShowAlone(Panel::Mode);
}

void menu_manager::SettingBtn_menu() {
    sound::PlayNext();
    _CurrentPanel = CurrentStatus::Settings;
    ShowAlone(Panel::Setting);
}

void menu_manager::RateUsBtn_menu() {
    sound::PlayNext();
    _CurrentPanel = CurrentStatus::RateuS;
    ShowAlone(Panel::RateUS);
}

void menu_manager::More_menu() {
    sound::PlayNext();
    _CurrentPanel = CurrentStatus::More;
    ShowAlone(Panel::More);
}

void menu_manager::EnableDummyLoading() {
    eng::Log::Info("Loading");
    StartSequence(enableLoading());
}

eng::Sequence menu_manager::enableLoading() {
    co_await eng::Wait(0.5f);
    if (adsManager* a = Ads()) a->ShowInterstitialAd();
    co_await eng::Wait(1.5f);
    SetShown(loading_panel, false);
}

void menu_manager::BackBtn() {
    sound::PlayBack();
    // Decided by _CurrentPanel, not by what is visible. From the main menu, one press opens the
    // quit panel and a second one returns to the menu.
    switch (_CurrentPanel) {
        case CurrentStatus::MainMenu:
            ShowAlone(Panel::Quite);
            _CurrentPanel = CurrentStatus::Quit;
            break;
        case CurrentStatus::LevelSelection:
            ShowAlone(Panel::Mode);  // the switch refreshes the mode lock icons
            _CurrentPanel = CurrentStatus::ModeSelection;
            break;
        case CurrentStatus::Quit:
        case CurrentStatus::ModeSelection:
        case CurrentStatus::Settings:
        case CurrentStatus::RateuS:
        case CurrentStatus::More:
            ShowAlone(Panel::Menu);
            _CurrentPanel = CurrentStatus::MainMenu;
            break;
        // Back does nothing but make its sound while loading.
        case CurrentStatus::Loading:
            break;
    }
}

void menu_manager::ShowBanner() {
    if (adsManager* a = Ads()) a->ShowSmartBanner();
}

void menu_manager::UpdateCashText() {
    const int cash = eng::Prefs::GetInt(SaveKeys::TotalCash);
    // The balance is captured by value, so the text maker goes on giving this amount; each change
    // of TotalCash needs another call here.
    for (auto& t : totalCash)
        if (t) t->SetTextMaker([cash] { return CoinText(cash); });
}

void menu_manager::QuitYes_Quit() {
    sound::PlayNext();
    eng::Platform::Quit();
}

void menu_manager::GetFreeCoins() {
    CurrentRun().menu.Reward_type = "";
    sound::PlayNext();
    adsManager* a = Ads();
    if (!a) return;
    // Read before the call below, since showing the video may change the flag.
    const bool loaded = a->isRewardedVideoAdLoaded;
    a->ShowRewardedVideoAd();
    // Without a loaded video the menu objects stay visible. Once hidden, they come back through
    // CloseReward_Panel.
    if (loaded) Invoke("HideMenuObj", 0.2f);
}

void menu_manager::HideMenuObj() { SetShown(menuObj, false); }

void menu_manager::CloseReward_Panel() {
    sound::PlayNext();
    SetShown(rewarded_panel, false);
    SetShown(menuObj, true);
    CurrentRun().menu.Reward_type = "";
}

void menu_manager::GrantMenuReward() {
    // For "lvl" the level itself was already opened by TryForFree, so only the panel is shown. Any
    // other type pays coins.
    if (CurrentRun().menu.Reward_type == "lvl") {
        TryForFree_Success();
    } else {
        eng::Prefs::AddInt(SaveKeys::TotalCash, kFreeCoinsReward);  // stops at the int maximum
        UpdateCashText();
        SetShown(rewarded_panel, true);
        // "coin" is the offer made when a car is too expensive, so its panel closes with the
        // reward.
        if (CurrentRun().menu.Reward_type == "coin") SetShown(NotEnoughCoins_panel, false);
    }
    CurrentRun().menu.Reward_type = "";
}

}  // namespace game
