// garageManager: the roster rules of the stand-alone garage scene.
#include "engine/scene/Published.h"
#include "engine/scene/FieldCodec.h"
#include "game/garage/garageManager.h"

#include "engine/systems/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Text.h"
#include "game/state/ActionTimer.h"
#include "game/state/CoinText.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/garage/Roster.h"

namespace game {

namespace {
// References left unset in the scene are skipped, so callers need no check of their own.
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// Car 0's ownership is written on each creation, so a fresh save has it before OnStart picks a
// starting car.
void garageManager::OnCreate() {
    instance = this;
    eng::Prefs::SetString(SaveKeys::Vehicle(0), SaveKeys::Purchased);
    ShowBalance();
}

void garageManager::OnDestroy() {
    eng::Unpublish(instance, this);
}

// The current vehicle is set first because both calls after it work from that index.
void garageManager::OnStart() {
    CurrentRun().garageRoster.CurrentVehicle = roster::StartingVehicle(int(Vehicles.size()));
    check_Available_Vehicle();
    ShowCar(CurrentRun().garageRoster.CurrentVehicle);
}

// The balance is read once, here, and captured by value. The text therefore does not follow later
// changes to the stored coins, and this has to be called again after a purchase.
void garageManager::ShowBalance() {
    if (TotalCash_Text)
        TotalCash_Text->SetTextMaker([cash = eng::Prefs::GetInt(SaveKeys::TotalCash)] { return CoinText(cash); });
}

void garageManager::Play(const eng::AudioClip* clip) {
    if (Audio && clip) Audio->PlayOneShot(clip);
}

// Exactly one car is left active for an index inside the list; an index outside it hides them all.
void garageManager::ShowCar(int index) {
    for (size_t i = 0; i < Vehicles.size(); ++i) SetShown(Vehicles[i], int(i) == index);
}

// Refreshes the buttons and price for the run's current car, so it must follow a change of car or
// of ownership.
void garageManager::check_Available_Vehicle() {
    roster::ShowAvailability(CurrentRun().garageRoster.CurrentVehicle, VehiclePrice, StoreBuyBtn, StoreNextBtn,
                             VehiclePriceText);
}

// The empty list returns before Wrapped is asked to wrap around a count of zero. With 5 cars, Next
// from 4 gives 0 and Previous from 0 gives 4.
void garageManager::Browse(int step) {
    Play(sound);
    const int count = int(Vehicles.size());
    if (count == 0) return;
    CurrentRun().garageRoster.CurrentVehicle = roster::Wrapped(CurrentRun().garageRoster.CurrentVehicle, step, count);
    ShowCar(CurrentRun().garageRoster.CurrentVehicle);
    check_Available_Vehicle();
}

void garageManager::Next_vehicle() { Browse(1); }
void garageManager::Previous_vehicle() { Browse(-1); }

void garageManager::BuyVehicle_onCash() {
    Play(clickSound);
    // Too few coins, or a purchase that could not be saved: nothing changes.
    if (roster::Buy(CurrentRun().garageRoster.CurrentVehicle, VehiclePrice, true) != roster::Purchase::Bought) return;
    ShowBalance();
    check_Available_Vehicle();
}

// The choice goes from the run into the stored preferences before the pause starts. The panels
// swap at once; the load follows kContinueDelay later.
void garageManager::onNext_vehicleSel() {
    eng::Prefs::SetInt(SaveKeys::CurrentVehicle, CurrentRun().garageRoster.CurrentVehicle);
    Play(clickSound);
    SetShown(carselection_Panel, false);
    SetShown(Loading_Panel, true);
    ActionTimer::AfterWait(this, [] { eng::SceneManager::LoadSceneAsync("GamePlay"); }, kContinueDelay, false);
}

void garageManager::OnBackBtn() {
    if (carselection_Panel && carselection_Panel->ActiveInHierarchy()) {
        // The flag is set before the menu load is requested, so it is already in the run when that
        // scene starts.
        CurrentRun().menu.isCarBack = true;
        eng::SceneManager::LoadSceneAsync("MainMenu");
    } else {
        SetShown(carselection_Panel, true);
        SetShown(Loading_Panel, false);
    }
}

void garageManager::Describe(eng::ClassInfo<garageManager>& c) {
    c.Field("VehiclePrice", &garageManager::VehiclePrice);
    // Exposed through a getter because the index lives in the run, not in a member of this class.
    c.Property("CurrentVehicle", [](const garageManager&) { return CurrentRun().garageRoster.CurrentVehicle; });
    c.Method("Next_vehicle", &garageManager::Next_vehicle)
        .Method("Previous_vehicle", &garageManager::Previous_vehicle)
        .Method("BuyVehicle_onCash", &garageManager::BuyVehicle_onCash)
        .Method("onNext_vehicleSel", &garageManager::onNext_vehicleSel)
        .Method("OnBackBtn", &garageManager::OnBackBtn);
}

}  // namespace game
