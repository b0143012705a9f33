// menu_manager: the settings (sound, music, control scheme, privacy page), the rating flow,
// sharing, more games, outside addresses, and the coins offered when a car is too expensive.
#include "engine/systems/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Image.h"
#include "game/ads/adsManager.h"
#include "game/menu/menu_manager.h"
#include "game/audio/sound.h"
#include "game/state/OutsideLinks.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "vehiclekit/ControlSettings.h"

namespace game {

namespace {
// Handles the settings, rating, sharing and coin-offer buttons. A setting is stored first, and
// then a Swipesprites method redraws the marks from the stored values, so the marks follow the
// store and not the button. Two rows of rating stars share the count in `star`, which QuitRateUS
// reads when the rating panel closes. The buttons that leave for the main menu set _CurrentPanel
// along with ShowAlone, because BackBtn relies on it.
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetMark(const eng::Ref<eng::Image>& mark, bool on) {
    // Only the image is switched; its object stays active.
    if (mark) mark->SetEnabled(on);
}
// 1 becomes 0; anything else (0, a missing key, a foreign value) becomes 1.
void Toggle(const std::string& key) { eng::Prefs::SetInt(key, eng::Prefs::GetInt(key) == 1 ? 0 : 1); }
}  // namespace

void menu_manager::OnSoundBtn_menu() {
    sound::PlayNext();
    Toggle(SaveKeys::Sound);
    SoundMusic_Swipesprites();
}

void menu_manager::OnMusicBtn_menu() {
    sound::PlayNext();
    Toggle(SaveKeys::Music);
    SoundMusic_Swipesprites();
}

// Ghosts are on until the player turns them off: an absent key reads as on.
void menu_manager::OnGhostBtn_menu() {
    sound::PlayNext();
    // Toggle would not do here: it turns an absent key into 1, which already means on, so the
    // first press would change nothing. With the default of 1, an absent key becomes 0.
    eng::Prefs::SetInt(SaveKeys::Ghost, eng::Prefs::GetInt(SaveKeys::Ghost, 1) != 0 ? 0 : 1);
    SoundMusic_Swipesprites();
}

void menu_manager::SoundMusic_Swipesprites() {
    SetMark(SoundOn, eng::Prefs::GetInt(SaveKeys::Sound) == 1);
    SetMark(MusicOn, eng::Prefs::GetInt(SaveKeys::Music) == 1);
    // The default must match the one in OnGhostBtn_menu, or the mark would disagree with the first
    // press.
    SetMark(GhostOn, eng::Prefs::GetInt(SaveKeys::Ghost, 1) != 0);
}

void menu_manager::onChangeControlBtn_Button() {
    sound::PlayNext();
    vk::ControlSettings::SetScheme(vk::ControlSettings::kTouchButtons);
    Control_Swipesprites();
}

void menu_manager::onChangeControlBtn_Steering() {
    sound::PlayNext();
    vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel);
    Control_Swipesprites();
}

void menu_manager::Control_Swipesprites() {
    const int scheme = vk::ControlSettings::Scheme();
    // A scheme that is neither of the two leaves both marks as they were.
    if (scheme == vk::ControlSettings::kTouchButtons) {
        SetMark(ButtonCtrl, true);
        SetMark(SteeringCtrl, false);
    } else if (scheme == vk::ControlSettings::kSteeringWheel) {
        SetMark(ButtonCtrl, false);
        SetMark(SteeringCtrl, true);
    }
}

void menu_manager::PrivacyPolicyBtn_Stng() {
    sound::PlayNext();
    eng::Platform::OpenURL(links::kPrivacyPolicy);
}

void menu_manager::RateUSStar(int count) {
    star = count;
    // The row is cleared first so that a lower rating also works: going from 5 to 2 leaves only
    // the first two lit.
    for (auto& s : RateUSBTn) SetShown(s, false);
    // A count beyond the row lights the whole row, and 0 or less lights none.
    for (int i = 0; i < count && i < int(RateUSBTn.size()); ++i) SetShown(RateUSBTn[size_t(i)], true);
}

void menu_manager::RateUSStar2(int count) {
    // Both rows write the same `star`, so the latest press in either one counts.
    star = count;
    for (auto& s : RateUSBTn2) SetShown(s, false);
    for (int i = 0; i < count && i < int(RateUSBTn2.size()); ++i) SetShown(RateUSBTn2[size_t(i)], true);
}

void menu_manager::QuitRateUS() {
    sound::PlayNext();
    // A rating of 4 or more opens the store page; 3 or less just closes the panel.
    if (star > 3) eng::Platform::OpenURL(links::kStorePage);
    ShowAlone(Panel::None);
    _CurrentPanel = CurrentStatus::MainMenu;
    ShowAlone(Panel::Menu);
}

void menu_manager::QuitThankyouCross() {
    for (auto& s : RateUSBTn) SetShown(s, false);
    for (auto& s : RateUSBTn2) SetShown(s, false);
    // ThankYou is outside ShowAlone's set, so it is hidden by hand before the menu returns.
    SetShown(ThankYou, false);
    _CurrentPanel = CurrentStatus::MainMenu;
    ShowAlone(Panel::Menu);
}

void menu_manager::RateUS() {
    sound::PlayNext();
    eng::Platform::OpenURL(links::kStorePage);
}

void menu_manager::ShareItBtn_menu() {
    sound::PlayNext();
    eng::Platform::Share(links::kStoreWebPage, links::kShareTitle);
}

void menu_manager::MoreGamesBtn_menu() {
    sound::PlayNext();
    eng::Platform::OpenURL(links::kMoreGames);
    ShowAlone(Panel::None);
    // Sets the back button's state to match the menu: the next Back opens the quit panel.
    _CurrentPanel = CurrentStatus::MainMenu;
    ShowAlone(Panel::Menu);
}

void menu_manager::CP(const std::string& Name) { eng::Platform::OpenURL(Name); }

void menu_manager::Get1000Coins() {
    if (adsManager* a = adsManager::Instance.Get()) a->ShowRewardedVideoAd();
    CurrentRun().menu.Reward_type = "coin";
}

void menu_manager::CrossNotEnough_coins() {
    SetShown(NotEnoughCoins_panel, false);
    CurrentRun().menu.Reward_type = "";
}

// Refreshes the texts and shows the reward panel, but adds no coins itself; GrantMenuReward is
// where the balance grows.
void menu_manager::GiveReward() {
    UpdateCashText();
    SetShown(menuObj, false);
    SetShown(rewarded_panel, true);
}

void menu_manager::ShowThankYou() {
    sound::PlayNext();
    // Shown on top of the current panel, which stays active until QuitThankyouCross switches to
    // the menu.
    SetShown(ThankYou, true);
}

}  // namespace game
