// carSelection: the roster side — start, the availability check, browsing with wrap-around (each
// step resets the restyling), buying with coins, Continue into the mode's gameplay scene, Back,
// the watch-video button and the interface slide.
#include "engine/systems/platform/Translator.h"
#include "engine/scene/Published.h"
#include "engine/scene/FieldCodec.h"
#include "game/garage/carSelection.h"

#include "engine/systems/anim/Animation.h"
#include "engine/systems/ads/RewardedAd.h"
#include "engine/systems/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Text.h"
#include "game/state/ShowToast.h"
#include "game/ads/adsManager.h"
#include "game/garage/PurchaseConfirm.h"
#include "game/garage/PurchaseMoment.h"
#include "game/audio/sound.h"
#include "game/state/ActionTimer.h"
#include "game/state/Careers.h"
#include "game/state/CoinText.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/garage/Roster.h"

namespace game {

namespace {
// An unset reference is skipped, so a scene may leave objects unassigned.
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

bool carSelection::Owned(int vehicle) const { return roster::Owned(vehicle); }

// Null when the picked index lies outside the roster, so callers test it. The pointer reaches into
// _PlayerCars and holds only until that vector changes size.
const cars* carSelection::Displayed() const {
    if (Picks().CurrentVehicle < 0 || Picks().CurrentVehicle >= int(_PlayerCars.size())) return nullptr;
    return &_PlayerCars[size_t(Picks().CurrentVehicle)];
}

// The order matters. The free-option flags are written first, because IfNotPurchased reads them
// and would take options 0 and 1 for locked on a first run. The index is brought into range before
// the displayed car is looked up.
void carSelection::OnStart() {
    isCarTex = isCarSpoiler = isCarRims = isCarRimsClr = false;
    WriteFirstRunDefaults();
    // A displayed index from a longer roster (or a damaged static) shows car 0.
    if (Picks().CurrentVehicle < 0 || Picks().CurrentVehicle >= int(_PlayerCars.size())) Picks().CurrentVehicle = 0;
    ShowCar(Picks().CurrentVehicle);
    if (!instance) instance = this;
    // IfNotPurchased, which follows, ends by asking for Continue. NextBuyWatchVid_activity turns
    // that request into Buy for a car not owned, so the price text set by this call still belongs
    // to a visible button.
    check_Available_Vehicle();
    IfNotPurchased();
    UpdateCashText();

    // Glass pick 0 stands for the scene's DefaultGlassColor here; for another pick the material is
    // left as it is.
    if (Picks()._currentGlassColor == 0 && GlassMat) GlassMat->color = DefaultGlassColor;
    // The car as it is: its chosen paint, or its own colour when none was chosen.
    if (eng::Material* body = BodyMaterial()) body->color = PaintColour(Picks()._currentColor);
    // Runs after IfNotPurchased, so a locked texture preview has already gone back to option 0
    // when the pick is applied.
    Apply(Kind::Texture, Picks()._currentTex);
    RememberLook();

    for (size_t i = 0; i < carTextures.size(); ++i) SetShown(carTextures[i], int(i) == Picks().CurrentVehicle);
    // The tab is found by its place, index 4, so the bar needs at least five children. Reordering
    // them in the scene would light a different tab.
    if (TopBar && TopBar->transform().ChildCount() > 4) {
        eng::Transform* tab = TopBar->transform().GetChild(4);
        if (tab->ChildCount() > 0) tab->GetChild(0)->gameObject().SetActive(true);
    }
    RefreshMarks(Bar(Kind::Texture), Picks()._currentTex);
    RefreshLocks(Kind::Texture);
}

void carSelection::OnDestroy() {
    eng::Unpublish(instance, this);
}

// ShowFactorySwatch reads the displayed pick and not `index`, so Picks().CurrentVehicle must be
// set before this call, as OnStart and Browse do. An index outside the roster hides the cars and
// leaves the name text unchanged.
void carSelection::ShowCar(int index) {
    for (size_t i = 0; i < _PlayerCars.size(); ++i) SetShown(_PlayerCars[i].car, int(i) == index);
    if (VehicleNameText && index >= 0 && index < int(_PlayerCars.size()))
        VehicleNameText->SetText(_PlayerCars[size_t(index)].Name);
    ShowFactorySwatch();
}

// The rim step is needed when browsing: ResetCustomization has just hidden the car's rim sets, and
// this turns the picked one on again.
void carSelection::check_Available_Vehicle() {
    ShowRimSet(Picks()._currentRim, true);
    if (!Owned(Picks().CurrentVehicle)) {
        NextBuyWatchVid_activity(true, false, false);
        const int price = roster::PriceOf(Picks().CurrentVehicle, VehiclePrice);
        if (VehiclePriceText) VehiclePriceText->SetTextMaker([price] { return CoinText(price); });
    } else {
        NextBuyWatchVid_activity(false, true, false);
    }
}

// isNext is a request, and ownership of the displayed car decides the outcome. For example,
// (false, true, false) on a car not owned shows Buy although isBuy is false. For a locked option
// Select passes (false, false, true), which hides both roster buttons and leaves just the video
// button.
void carSelection::NextBuyWatchVid_activity(bool isBuy, bool isNext, bool isWatchVid) {
    if (isNext) {
        const bool owned = Owned(Picks().CurrentVehicle);
        SetShown(StoreNextBtn, owned);
        SetShown(StoreBuyBtn, owned ? isBuy : true);
    } else {
        SetShown(StoreNextBtn, false);
        SetShown(StoreBuyBtn, isBuy);
    }
    SetShown(watchVideoCusBtn, isWatchVid);
}

// The index moves first, because ShowCar's swatch and ResetCustomization both work on the
// displayed car. The availability check comes last, after the reset has picked rim 0, and fills in
// the new car's price. An empty roster gets the sound and nothing else.
void carSelection::Browse(int step, const std::string& pan) {
    sound::PlaySwitch(pan);
    const int count = int(_PlayerCars.size());
    if (count == 0) return;
    Picks().CurrentVehicle = roster::Wrapped(Picks().CurrentVehicle, step, count);
    ShowCar(Picks().CurrentVehicle);
    ResetCustomization();
    check_Available_Vehicle();
}

void carSelection::Next_vehicle() { Browse(1, "right"); }
void carSelection::Previous_vehicle() { Browse(-1, "left"); }

void carSelection::BuyVehicle_onCash() {
    sound::PlayNext();
    // The display shows a car missing from the price list at 0 coins, through PriceOf. This
    // return, like the range check in roster::Buy, keeps such a car from being sold for nothing.
    if (Picks().CurrentVehicle < 0 || Picks().CurrentVehicle >= int(VehiclePrice.size())) return;
    const int price = VehiclePrice[size_t(Picks().CurrentVehicle)];
    // An affordable car is asked about once; with too few coins nothing happens, as before.
    if (purchaseConfirm && price <= eng::Prefs::GetInt(SaveKeys::TotalCash)) {
        // The price list may be longer than the roster, so the name needs its own range check.
        const std::string name = Picks().CurrentVehicle < int(_PlayerCars.size())
                                     ? _PlayerCars[size_t(Picks().CurrentVehicle)].Name
                                     : eng::Tr("this car");
        // The action carries no car or price with it: CompletePurchase looks up the displayed car
        // when it runs, and roster::Buy repeats the coin check against the stored balance.
        purchaseConfirm->Ask(name, price, [this] { CompletePurchase(); });
        return;
    }
    CompletePurchase();
}

// Passing `false` leaves the "CurrentVehicle" key alone; a bought car is stored as the one driven
// only at Continue.
void carSelection::CompletePurchase() {
    // Too few coins, or a purchase that could not be saved: nothing changes.
    if (roster::Buy(Picks().CurrentVehicle, VehiclePrice, false) != roster::Purchase::Bought) return;
    // Must follow the save: Owned now reads true, so Buy gives way to Continue.
    check_Available_Vehicle();
    UpdateCashText();
    if (purchaseMoment && Picks().CurrentVehicle < int(_PlayerCars.size()))
        purchaseMoment->Play(_PlayerCars[size_t(Picks().CurrentVehicle)].car.Get());
}

// The balance is read once and the texts keep that number, so a later change to the stored coins
// shows only after another call. Whoever changes the balance in this garage has to call this
// afterwards, as CompletePurchase does.
void carSelection::UpdateCashText() {
    const int cash = eng::Prefs::GetInt(SaveKeys::TotalCash);
    for (auto& t : totalCash)
        if (t) t->SetTextMaker([cash] { return CoinText(cash); });
}

void carSelection::onNext_vehicleSel() {
    sound::PlayNext();
    // The car shown is the car driven: the gameplay scenes spawn the car named by the key, and
    // the menu garage opens on it next time.
    eng::Prefs::SetInt(SaveKeys::CurrentVehicle, Picks().CurrentVehicle);
    // The index is kept both in the stored key and in the run's menu state, so the two are set
    // together.
    CurrentRun().menu.CurrentVehicle = Picks().CurrentVehicle;
    SetShown(Loading_Panel, true);
    SetShown(carselection_Panel, false);
    // The scene name is worked out now and copied into the delayed action, so a change of mode
    // during the wait does not alter which scene loads.
    const std::string scene = careers::GamePlaySceneOf(CurrentRun().menu.CurrentMode);
    ActionTimer::AfterWait(this, [scene] { eng::SceneManager::LoadSceneAsync(scene); }, kContinueDelay, false);
}

// The revert comes first because the picks live in the run state and outlast this component: a
// locked preview left there would be carried along. This method loads no scene itself; it marks
// the return in the menu state and swaps the panels.
void carSelection::Back() {
    IfNotPurchased();
    CurrentRun().menu.isCarBack = true;
    SetShown(carselection_Panel, false);
    SetShown(Loading_Panel, true);
}

void carSelection::WatchVideo() {
    sound::PlayNext();
    adsManager* ads = adsManager::Instance.Get();
    if (!ads || !ads->isRewardedVideoAdLoaded || !ads->rewardBasedVideo) {
        ShowToast::showToastMessage(kVideoNotReady);
        return;
    }
    // The ad manager's own dispatch grants nothing in this scene: the garage listens to this
    // one showing itself. A video loads for one showing, so the slot is needed once.
    std::shared_ptr<eng::RewardedAd> ad = ads->rewardBasedVideo;
    // The listener can fire after this call has returned, when the garage may be gone. It
    // therefore goes through a reference that is tested for null, and without a garage it grants
    // nothing.
    eng::Ref<carSelection> self(this);
    // The listener must disconnect itself, but its connection id exists only once Connect has
    // returned; the shared int carries the id in afterwards. The ad is held weakly because an ad
    // owning a listener that owns the ad would keep both alive.
    auto slot = std::make_shared<int>(0);
    *slot = ad->onUserEarnedReward.Connect([self, slot, weak = std::weak_ptr<eng::RewardedAd>(ad)](const eng::AdReward&) {
        if (carSelection* c = self.Get()) c->GrantReward();
        if (auto a = weak.lock()) a->onUserEarnedReward.Disconnect(*slot);
    });
    ads->ShowRewardedVideoAd();
}

// The same clips serve both directions. Hiding puts each state at its end and plays it at speed
// -1, since a backward run from time 0 would have nothing left to play; showing plays at speed 1.
// wasShown is taken before offUI flips, so it describes the state being left.
void carSelection::OnUiOffOn() {
    const bool wasShown = !offUI;
    offUI = !offUI;
    for (auto& a : _Animations) {
        if (!a) continue;
        for (eng::AnimationState& s : a->States()) {
            if (wasShown) {
                s.speed = -1;
                s.time = s.Length();
            } else {
                s.speed = 1;
            }
            a->Play(s.name);
        }
    }
}

void carSelection::Describe(eng::ClassInfo<carSelection>& c) {
    c.Field("lerpTime", &carSelection::lerpTime)
        .Field("WheelSpeed", &carSelection::WheelSpeed)
        .Field("VehiclePrice", &carSelection::VehiclePrice)
        .Field("isCarTex", &carSelection::isCarTex)
        .Field("isCarColor", &carSelection::isCarColor)
        .Field("isCarRims", &carSelection::isCarRims)
        .Field("isCarRimsClr", &carSelection::isCarRimsClr)
        .Field("isCarSpoiler", &carSelection::isCarSpoiler)
        .Field("isCarSkomeClr", &carSelection::isCarSkomeClr)
        .Field("isCarGlassClr", &carSelection::isCarGlassClr)
        .Field("offUI", &carSelection::offUI);
    // The picks belong to the run state and not to this component, so they are registered through
    // getters instead of member pointers.
    c.Property("CurrentVehicle", [](const carSelection&) { return Picks().CurrentVehicle; });
    c.Property("_currentTex", [](const carSelection&) { return Picks()._currentTex; });
    c.Property("_currentColor", [](const carSelection&) { return Picks()._currentColor; });
    c.Property("_currentRim", [](const carSelection&) { return Picks()._currentRim; });
    c.Property("_currentRimColor", [](const carSelection&) { return Picks()._currentRimColor; });
    c.Property("_currentSpoiler", [](const carSelection&) { return Picks()._currentSpoiler; });
    c.Property("_currentSmokeColor", [](const carSelection&) { return Picks()._currentSmokeColor; });
    c.Property("_currentGlassColor", [](const carSelection&) { return Picks()._currentGlassColor; });
    c.Property("isRotateWheels", [](const carSelection&) { return Picks().isRotateWheels; });
    c.Method("Next_vehicle", &carSelection::Next_vehicle)
        .Method("Previous_vehicle", &carSelection::Previous_vehicle)
        .Method("BuyVehicle_onCash", &carSelection::BuyVehicle_onCash)
        .Method("CompletePurchase", &carSelection::CompletePurchase)
        .Method("UpdateCashText", &carSelection::UpdateCashText)
        .Method("onNext_vehicleSel", &carSelection::onNext_vehicleSel)
        .Method("Back", &carSelection::Back)
        .Method("WatchVideo", &carSelection::WatchVideo)
        .Method("OnUiOffOn", &carSelection::OnUiOffOn)
        .Method("carTexturesCustomizeBtn", &carSelection::carTexturesCustomizeBtn)
        .Method("carColorsCustomizeBtn", &carSelection::carColorsCustomizeBtn)
        .Method("carRimsCustomizeBtn", &carSelection::carRimsCustomizeBtn)
        .Method("carRimColorsCustomizeBtn", &carSelection::carRimColorsCustomizeBtn)
        .Method("carSpoilersCustomizeBtn", &carSelection::carSpoilersCustomizeBtn)
        .Method("carSmokeCustomizeBtn", &carSelection::carSmokeCustomizeBtn)
        .Method("carGlassColorsCustomizeBtn", &carSelection::carGlassColorsCustomizeBtn)
        .Method("Texture", &carSelection::Texture)
        .Method("Colors", &carSelection::Colors)
        .Method("Rim", &carSelection::Rim)
        .Method("RimColors", &carSelection::RimColors)
        .Method("Spoiler", &carSelection::Spoiler)
        .Method("SmokeColor", &carSelection::SmokeColor)
        .Method("GlassColors", &carSelection::GlassColors)
        .Method("IfNotPurchased", &carSelection::IfNotPurchased)
        .Method("ResetCustomization", &carSelection::ResetCustomization)
        .Method("GrantReward", &carSelection::GrantReward);
}

}  // namespace game
