// menu_manager: the menu garage — opening it, the availability check, browsing with wrap-around,
// buying with coins, Continue into the mode's gameplay scene, and Back.
#include "engine/systems/platform/Translator.h"
#include "game/garage/Roster.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Text.h"
#include "game/ads/adsManager.h"
#include "game/garage/PurchaseConfirm.h"
#include "game/garage/PurchaseMoment.h"
#include "game/menu/menu_manager.h"
#include "game/audio/sound.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"

namespace game {

namespace {
// Runs the garage around one shared index, CurrentRun().menu.CurrentVehicle, which browsing, the
// price check, the purchase and Continue read. GarrageStarter sets that index before anything uses
// it, and each browsing step follows its change with ShowVehicle and check_Available_Vehicle, so
// the model, the name and the buttons stay on the same car. Continue saves the index and then runs
// a timed chain that ends in LoadScene. ShowAlone does not touch the garage objects or the cars,
// so the ways out call DeactivatGarrage as well.
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

eng::Sequence menu_manager::ActivateGarrageObjects() {
    ShowAlone(Panel::CarSelection);
    ActivateGarrage();
    GarrageStarter();
    co_await eng::NextFrame();
}

void menu_manager::ActivateGarrage() {
    // Everything is switched on first and the small-memory list off afterwards, so an object that
    // is in both lists ends up hidden on a device at or below the limit.
    for (auto& o : garrageObjects) SetShown(o, true);
    if (eng::Platform::DeviceMemoryMb() <= kSmallDeviceMemoryMb)
        for (auto& o : OneGBGarrageObjectDeactivator) SetShown(o, false);
}

void menu_manager::GarrageStarter() {
    // The index must be set before the next two calls, since both read it.
    CurrentRun().menu.CurrentVehicle = roster::StartingVehicle(int(Vehicles.size()));
    check_Available_Vehicle();
    ShowVehicle(CurrentRun().menu.CurrentVehicle);
    ShowAlone(Panel::CarSelection);
    if (adsManager* a = adsManager::Instance.Get()) a->LogEvent("scene_car_selection");
}

void menu_manager::ShowVehicle(int index) {
    // Exactly one car is active afterwards; an index outside the list hides them all.
    for (size_t i = 0; i < Vehicles.size(); ++i) SetShown(Vehicles[i], int(i) == index);
    // VehicleNames may be shorter than Vehicles. A car without an entry leaves the label at its
    // previous text.
    if (VehicleNameText && index >= 0 && index < int(VehicleNames.size()))
        VehicleNameText->SetText(VehicleNames[size_t(index)]);
}

void menu_manager::check_Available_Vehicle() {
    roster::ShowAvailability(CurrentRun().menu.CurrentVehicle, VehiclePrice, StoreBuyBtn, StoreNextBtn,
                             VehiclePriceText);
}

void menu_manager::Next_vehicle() {
    sound::PlayCarSwitching();
    const int count = int(Vehicles.size());
    // With no cars the index stays untouched, though the press has already made its sound.
    if (count == 0) return;
    // With 5 cars, a step from index 4 comes round to 0.
    CurrentRun().menu.CurrentVehicle = roster::Wrapped(CurrentRun().menu.CurrentVehicle, 1, count);
    ShowVehicle(CurrentRun().menu.CurrentVehicle);
    check_Available_Vehicle();
}

void menu_manager::Previous_vehicle() {
    sound::PlayCarSwitching();
    const int count = int(Vehicles.size());
    if (count == 0) return;
    // With 5 cars, a step back from index 0 comes round to 4.
    CurrentRun().menu.CurrentVehicle = roster::Wrapped(CurrentRun().menu.CurrentVehicle, -1, count);
    ShowVehicle(CurrentRun().menu.CurrentVehicle);
    check_Available_Vehicle();
}

void menu_manager::BuyVehicle_onCash() {
    sound::PlayNext();
    // The range test comes before the cast below, where a negative index would turn into a huge
    // size_t.
    if (CurrentRun().menu.CurrentVehicle < 0 || CurrentRun().menu.CurrentVehicle >= int(VehiclePrice.size())) return;
    const int price = VehiclePrice[size_t(CurrentRun().menu.CurrentVehicle)];
    // An affordable car is asked about once; too few coins goes straight to the coin offer.
    if (purchaseConfirm && price <= eng::Prefs::GetInt(SaveKeys::TotalCash)) {
        const std::string name = CurrentRun().menu.CurrentVehicle < int(VehicleNames.size())
                                     ? VehicleNames[size_t(CurrentRun().menu.CurrentVehicle)]
                                     : eng::Tr("this car");
        // The callback carries neither the car nor the price: CompletePurchase reads the current
        // index again when the player agrees, and repeats the range test.
        purchaseConfirm->Ask(name, price, [this] { CompletePurchase(); });
        return;
    }
    // Reached when the car costs more than the balance, or when no confirmation dialog is set, in
    // which case an affordable car is bought straight away.
    CompletePurchase();
}

void menu_manager::CompletePurchase() {
    if (CurrentRun().menu.CurrentVehicle < 0 || CurrentRun().menu.CurrentVehicle >= int(VehiclePrice.size())) return;
    const roster::Purchase bought = roster::Buy(CurrentRun().menu.CurrentVehicle, VehiclePrice, true);
    if (bought == roster::Purchase::Bought) {
        UpdatePriceText();
        check_Available_Vehicle();
        // The index was tested against the price list only, so the car list needs its own test.
        if (purchaseMoment && CurrentRun().menu.CurrentVehicle < int(Vehicles.size()))
            purchaseMoment->Play(Vehicles[size_t(CurrentRun().menu.CurrentVehicle)].Get());
    } else if (bought == roster::Purchase::TooFewCoins && NotEnoughCoins_panel) {
        // The balance stays as it is; the player is offered coins for a video.
        NotEnoughCoins_panel->SetActive(true);
    }
}

void menu_manager::UpdatePriceText() { UpdateCashText(); }

void menu_manager::onNext_vehicleSel() { StartSequence(onNextBtn()); }

eng::Sequence menu_manager::onNextBtn() {
    eng::Prefs::SetInt(SaveKeys::CurrentVehicle, CurrentRun().menu.CurrentVehicle);
    sound::PlayNext();
    DeactivatGarrage();
    ShowAlone(Panel::Loading);
    // From the press, the ad is asked for after 0.5 s, and LoadScene runs 0.5 s after the second
    // wait: 0.5 + 1.5 + 0.5 = 2.5 s in all.
    co_await eng::Wait(0.5f);
    if (adsManager* a = adsManager::Instance.Get()) a->ShowInterstitialAd();
    co_await eng::Wait(1.5f);
    // LoadScene is looked up by this string, so renaming the method means changing it here too.
    Invoke("LoadScene", 0.5f);
}

void menu_manager::LoadScene() {
    eng::SceneManager::LoadSceneAsync(careers::GamePlaySceneOf(CurrentRun().menu.CurrentMode));
}

void menu_manager::OnBackBtn() {
    sound::PlayNext();
    if (carSelectionPanel && carSelectionPanel->ActiveInHierarchy()) {
        // ActivateMenu reads this flag and then opens the level list instead of the main menu.
        CurrentRun().menu.isCarBack = true;
        DeactivatGarrage();
        // Free drive goes from the mode panel straight to the garage, so Back skips the level list
        // as well.
        if (CurrentRun().menu.CurrentMode == careers::kFreeDriveMode) {
            _CurrentPanel = CurrentStatus::ModeSelection;
            ShowAlone(Panel::Mode);
        } else {
            _CurrentPanel = CurrentStatus::LevelSelection;
            CheckAndUnlocklvl();
            ShowAlone(Panel::LevelSelection);
        }
    } else {
        ShowAlone(Panel::CarSelection);
    }
}

void menu_manager::DeactivatGarrage() {
    // The cars are hidden separately from the garage objects; ShowVehicle brings one back at the
    // next opening.
    for (auto& o : garrageObjects) SetShown(o, false);
    for (auto& v : Vehicles) SetShown(v, false);
}

}  // namespace game
