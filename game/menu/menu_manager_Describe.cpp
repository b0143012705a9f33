// menu_manager: the description of its fields and of the operations bound to its buttons.
#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Scrollbar.h"
#include "engine/systems/ui/Text.h"
#include "game/menu/menu_manager.h"
#include "game/state/RunState.h"

namespace game {

// Registers members under string names in three forms: Field for values stored in the component,
// Property for values computed on reading, and Method for operations. The strings are separate
// from the C++ identifiers, so renaming a member in code does not rename its entry, and a binding
// that uses the old string depends on that string staying here. A new button operation needs its
// own Method line; helpers such as ShowAlone, ShowVehicle and GrantMenuReward are not registered.
void menu_manager::Describe(eng::ClassInfo<menu_manager>& c) {
    // Names carries no field name of its own, so it must directly follow the Field call for
    // _CurrentPanel that it labels. Its eight labels belong to CurrentStatus, not to the Panel
    // enum, which has thirteen entries in a different order; a change to CurrentStatus has to be
    // carried over here by hand.
    c.Field("ClearSavedKeys", &menu_manager::ClearSavedKeys)
        .Field("_CurrentPanel", &menu_manager::_CurrentPanel)
        .Names({"Quit", "MainMenu", "ModeSelection", "LevelSelection", "Settings", "RateuS", "Loading", "More"});
    // Field receives a member pointer, so each value's type comes from its declaration: float,
    // bool, int, and for VehiclePrice a whole vector of int. Changing a declared type therefore
    // changes the registered type as well. The try-for-free numbers here live in the component,
    // apart from the run's own TryFree below.
    c.Field("delayLoadingMenu", &menu_manager::delayLoadingMenu)
        .Field("isScroll", &menu_manager::isScroll)
        .Field("j", &menu_manager::j)
        .Field("k", &menu_manager::k)
        .Field("l", &menu_manager::l)
        .Field("TFF_Level", &menu_manager::TFF_Level)
        .Field("tryForFree_UnlockedLevel", &menu_manager::tryForFree_UnlockedLevel)
        .Field("VehiclePrice", &menu_manager::VehiclePrice);
    // These properties ignore the component they are given and read CurrentRun().menu at the
    // moment of the call. The values belong to the run, so a newly created menu reports what the
    // previous scene left there, and keeping a copy in this class would let the two drift apart.
    // Only a getter is passed, which returns the value.
    c.Property("CurrentMode", [](const menu_manager&) { return CurrentRun().menu.CurrentMode; });
    c.Property("CurrentLevel", [](const menu_manager&) { return CurrentRun().menu.CurrentLevel; });
    c.Property("CurrentVehicle", [](const menu_manager&) { return CurrentRun().menu.CurrentVehicle; });
    c.Property("TryFree", [](const menu_manager&) { return CurrentRun().menu.TryFree; });
    c.Property("videoRewardedLevel", [](const menu_manager&) { return CurrentRun().menu.videoRewardedLevel; });
    c.Property("isAlreadyUnlocked", [](const menu_manager&) { return CurrentRun().menu.isAlreadyUnlocked; });
    c.Property("currentLevelMode1", [](const menu_manager&) { return CurrentRun().menu.currentLevelMode1; });
    // The string follows the member's spelling with a small l, unlike its Mode1 and Mode3
    // neighbours.
    c.Property("currentlevelMode2", [](const menu_manager&) { return CurrentRun().menu.currentlevelMode2; });
    c.Property("currentLevelMode3", [](const menu_manager&) { return CurrentRun().menu.currentLevelMode3; });
    // Most entries take no argument, but the mode, level and star operations (ModeSelection_Btn,
    // ModeSelection, SelectLevelBtn_lvlSec, TryForFree, RateUSStar, RateUSStar2) take an int,
    // setLevelRect a float and CP a string, so a binding has to supply a matching value. None of
    // these names is overloaded; adding an overload would make its plain member pointer ambiguous
    // and call for a cast, as ProfileCreator does for saveSelectedImageIndex.
    c.Method("AcceptPrivacyPolicy", &menu_manager::AcceptPrivacyPolicy)
        .Method("ActivateMainMenu", &menu_manager::ActivateMainMenu)
        .Method("PlayBtn_Menu", &menu_manager::PlayBtn_Menu)
        .Method("SettingBtn_menu", &menu_manager::SettingBtn_menu)
        .Method("RateUsBtn_menu", &menu_manager::RateUsBtn_menu)
        .Method("More_menu", &menu_manager::More_menu)
        .Method("BackBtn", &menu_manager::BackBtn)
        .Method("EnableDummyLoading", &menu_manager::EnableDummyLoading)
        .Method("ShowBanner", &menu_manager::ShowBanner)
        .Method("UpdateCashText", &menu_manager::UpdateCashText)
        .Method("QuitYes_Quit", &menu_manager::QuitYes_Quit)
        .Method("GetFreeCoins", &menu_manager::GetFreeCoins)
        .Method("HideMenuObj", &menu_manager::HideMenuObj)
        .Method("CloseReward_Panel", &menu_manager::CloseReward_Panel)
        .Method("ModeSelection_Btn", &menu_manager::ModeSelection_Btn)
        .Method("Cross_ModeLockPanel", &menu_manager::Cross_ModeLockPanel)
        .Method("ModeSelection", &menu_manager::ModeSelection)
        .Method("CheckAndUnlocklvl", &menu_manager::CheckAndUnlocklvl)
        .Method("SelectLevelBtn_lvlSec", &menu_manager::SelectLevelBtn_lvlSec)
        .Method("TryForFree", &menu_manager::TryForFree)
        .Method("TryForFree_Success", &menu_manager::TryForFree_Success)
        .Method("TryForFree_Play", &menu_manager::TryForFree_Play)
        .Method("setLevelRect", &menu_manager::setLevelRect)
        .Method("ActivateGarrage", &menu_manager::ActivateGarrage)
        .Method("GarrageStarter", &menu_manager::GarrageStarter)
        .Method("check_Available_Vehicle", &menu_manager::check_Available_Vehicle)
        .Method("Next_vehicle", &menu_manager::Next_vehicle)
        .Method("Previous_vehicle", &menu_manager::Previous_vehicle)
        .Method("BuyVehicle_onCash", &menu_manager::BuyVehicle_onCash)
        .Method("CompletePurchase", &menu_manager::CompletePurchase)
        .Method("UpdatePriceText", &menu_manager::UpdatePriceText)
        .Method("onNext_vehicleSel", &menu_manager::onNext_vehicleSel)
        .Method("LoadScene", &menu_manager::LoadScene)
        .Method("OnBackBtn", &menu_manager::OnBackBtn)
        .Method("DeactivatGarrage", &menu_manager::DeactivatGarrage)
        .Method("OnSoundBtn_menu", &menu_manager::OnSoundBtn_menu)
        .Method("OnMusicBtn_menu", &menu_manager::OnMusicBtn_menu)
        .Method("OnGhostBtn_menu", &menu_manager::OnGhostBtn_menu)
        .Method("SoundMusic_Swipesprites", &menu_manager::SoundMusic_Swipesprites)
        .Method("onChangeControlBtn_Button", &menu_manager::onChangeControlBtn_Button)
        .Method("onChangeControlBtn_Steering", &menu_manager::onChangeControlBtn_Steering)
        .Method("Control_Swipesprites", &menu_manager::Control_Swipesprites)
        .Method("PrivacyPolicyBtn_Stng", &menu_manager::PrivacyPolicyBtn_Stng)
        .Method("RateUSStar", &menu_manager::RateUSStar)
        .Method("RateUSStar2", &menu_manager::RateUSStar2)
        .Method("QuitRateUS", &menu_manager::QuitRateUS)
        .Method("QuitThankyouCross", &menu_manager::QuitThankyouCross)
        .Method("RateUS", &menu_manager::RateUS)
        .Method("ShareItBtn_menu", &menu_manager::ShareItBtn_menu)
        .Method("MoreGamesBtn_menu", &menu_manager::MoreGamesBtn_menu)
        .Method("CP", &menu_manager::CP)
        .Method("Get1000Coins", &menu_manager::Get1000Coins)
        .Method("CrossNotEnough_coins", &menu_manager::CrossNotEnough_coins)
        .Method("GiveReward", &menu_manager::GiveReward)
        .Method("ShowThankYou", &menu_manager::ShowThankYou);
    // The rating is a Field, not a run Property, so it lives with the component and a new
    // menu_manager begins at its default of 5.
    c.Field("star", &menu_manager::star);
}

}  // namespace game
