#pragma once
// The customizing garage's controller: a roster of cars (browse, buy with coins, continue into
// play) plus seven kinds of restyling per car — body texture, body colour, rim set, rim colour,
// spoiler, tyre-smoke colour and glass colour. Options 0 and 1 of every kind are free; the others
// are unlocked per car by a rewarded video watched while previewing them. A locked preview never
// survives a bar switch, Back or the garage's start. Only the unlock flags are saved; the chosen
// options live for the run (CurrentRun().customizingGarage) and reach the road through `_currentSpoiler` and the
// shared rim and glass materials.
// Roster rules are in carSelection.cpp, the restyling in carSelection_Custom.cpp.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/systems/platform/Translator.h"
#include "game/garage/cars.h"
#include "game/state/RunState.h"
#include "game/state/RunState.h"

namespace eng {
class Animation;
class Image;
class Material;
class Text;
}  // namespace eng

namespace game {

class PurchaseConfirm;
class PurchaseMoment;

class carSelection : public eng::Component {
public:
    // The seven kinds, in the order of the unlock-key suffixes below.
    enum class Kind { Texture, Color, Rim, RimColor, Spoiler, Smoke, Glass, Count };
    static constexpr int kKinds = int(Kind::Count);

    // The garage of the loaded scene. The car shown and the chosen options are the run's, in
    // CurrentRun().customizingGarage (game/state/RunState.h).
    static inline eng::Ref<carSelection> instance;
    // The car shown and the chosen options, kept for the run.
    static RunState::CustomizingGarage& Picks() { return CurrentRun().customizingGarage; }
    // The chosen option of a kind (one of the `_current...` picks).
    static int& Current(Kind kind);

    // --- Scene data: the roster ---
    std::vector<cars> _PlayerCars;
    std::vector<int> VehiclePrice;
    eng::Ref<eng::GameObject> StoreBuyBtn, StoreNextBtn, watchVideoCusBtn, carselection_Panel, Loading_Panel;
    eng::Ref<eng::Text> VehiclePriceText, VehicleNameText;
    std::vector<eng::Ref<eng::Text>> totalCash;
    eng::Ref<PurchaseConfirm> purchaseConfirm;  // asks before coins are spent (none: buys at once)
    eng::Ref<PurchaseMoment> purchaseMoment;    // a bought car's spin, light sweep and chime

    // --- Scene data: the restyling ---
    Textures _textures;
    std::vector<eng::Color> _PlayerColors, _RimColors, _GlassColor, _SmokeColor;
    std::shared_ptr<eng::Material> rimMat, GlassMat;
    eng::Color DefaultRimColor = eng::Color::White(), DefaultGlassColor = eng::Color::White();
    float lerpTime = 1;
    float WheelSpeed = 360;  // degrees per second of the rear wheels while the smoke bar is open
    eng::Ref<eng::GameObject> carColorsBar, carRimsBar, carRimColorsBar, carSpoilersBar, carSmokeBar,
        carGlassColorsBar, carTexturesBar;
    std::vector<eng::Ref<eng::GameObject>> carTextures;  // one texture bar per car
    eng::Ref<eng::GameObject> TopBar, BottomBar;
    std::vector<eng::Ref<eng::GameObject>> TopBarButtons;
    bool isCarTex = false, isCarColor = false, isCarRims = false, isCarRimsClr = false, isCarSpoiler = false,
         isCarSkomeClr = false, isCarGlassClr = false;

    // --- Scene data: the interface slide ---
    std::vector<eng::Ref<eng::Animation>> _Animations;
    bool offUI = false;

    // --- Hooks ---
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // --- Roster (carSelection.cpp) ---
    void check_Available_Vehicle();
    void Next_vehicle();
    void Previous_vehicle();
    void BuyVehicle_onCash();
    // The purchase itself, once asked and confirmed.
    void CompletePurchase();
    void UpdateCashText();
    void onNext_vehicleSel();
    void Back();
    // Shows Buy / Continue / the watch-video button (the rule shared by the roster and the bars).
    void NextBuyWatchVid_activity(bool isBuy, bool isNext, bool isWatchVid);
    // The watch-video button: a rewarded video whose completion unlocks the previewed option.
    void WatchVideo();
    void OnUiOffOn();
    bool Owned(int vehicle) const;

    // --- Restyling (carSelection_Custom.cpp) ---
    void carTexturesCustomizeBtn();
    void carColorsCustomizeBtn();
    void carRimsCustomizeBtn();
    void carRimColorsCustomizeBtn();
    void carSpoilersCustomizeBtn();
    void carSmokeCustomizeBtn();
    void carGlassColorsCustomizeBtn();
    void Texture(int num);
    void Colors(int num);
    void Rim(int num);
    void RimColors(int num);
    void Spoiler(int num);
    void SmokeColor(int num);
    void GlassColors(int num);
    void BarsActivity(bool isCarTexturesBar, bool isCarColorsBar, bool isCarRimsBar, bool isCarSmokeBar,
                      bool isCarSpoilersBar, bool isCarGlassColorsBar, bool isCarRimColorsBar);
    void Smoke(bool state);
    void IfNotPurchased();
    void ResetCustomization();
    void GrantReward();

    // The unlock flag of option `option` of a kind for a car ("car" + V + suffix + K).
    static std::string UnlockKey(int vehicle, Kind kind, int option);
    static const std::string& Suffix(Kind kind);
    bool Unlocked(Kind kind, int option) const;
    // How many options a kind has for the displayed car.
    int OptionCount(Kind kind) const;
    // The bar of a kind (for textures, the displayed car's own bar).
    eng::GameObject* Bar(Kind kind) const;
    const cars* Displayed() const;

    static void Describe(eng::ClassInfo<carSelection>& c);

    // Shown when the watch-video button finds no video ready.
    static constexpr const char* kVideoNotReady = eng::TrMark("Video is not ready yet");
    // Seconds between Continue and the load of the gameplay scene.
    static constexpr float kContinueDelay = 3.0f;
    // Tyre smoke keeps this alpha whatever colour is picked.
    static constexpr float kSmokeAlpha = 0.6f;

private:
    void Select(Kind kind, int num);
    void Open(Kind kind);
    void Apply(Kind kind, int num);
    void RefreshMarks(eng::GameObject* bar, int selected) const;
    void RefreshLocks(Kind kind) const;
    void ShowCar(int index);
    void WriteFirstRunDefaults();
    void Browse(int step, const std::string& pan);
    void ShowRimSet(int set, bool on);
    void ShowOnlySpoiler(int index);
    eng::Material* BodyMaterial() const;
    // The body colour of a paint option for the displayed car: option 0 is its own factory paint.
    eng::Color PaintColour(int option) const;
    // The first paint swatch shows the displayed car's own colour.
    void ShowFactorySwatch() const;
    // Keeps the colours of the chosen paint and smoke options for the level's car.
    void RememberLook() const;
    static bool& OpenFlag(carSelection& self, Kind kind);
};

}  // namespace game
