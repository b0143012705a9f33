// carSelection: the restyling — the seven kinds share one open / select / revert path keyed by
// the kind; the named operations bound to the bar and option buttons are thin entries into it.
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/Image.h"
#include "game/garage/carSelection.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/garage/wheels_animation.h"

namespace game {

using Kind = carSelection::Kind;

namespace {
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// Every component eases toward the target by the same factor.
void EaseToward(eng::Color& c, const eng::Color& target, float t) {
    // With t = 0.1 a component going from 0 to 1 becomes 0.1, then 0.19: each step covers a tenth
    // of what is left, so the change slows as it nears the target. The unclamped form overshoots
    // when t is above 1.
    c.r = eng::math::LerpUnclamped(c.r, target.r, t);
    c.g = eng::math::LerpUnclamped(c.g, target.g, t);
    c.b = eng::math::LerpUnclamped(c.b, target.b, t);
    c.a = eng::math::LerpUnclamped(c.a, target.a, t);
}
// Null for an index outside the palette. The pointer reaches into the vector, so use it before the
// palette can change.
const eng::Color* At(const std::vector<eng::Color>& palette, int i) {
    return i >= 0 && i < int(palette.size()) ? &palette[size_t(i)] : nullptr;
}
}  // namespace

// Returns a reference into the run state, so assigning through it changes the pick itself. Glass
// is handled by `default`: a new kind would be treated as glass until it gets its own case here
// and in OpenFlag, OptionCount and Bar.
int& carSelection::Current(Kind kind) {
    switch (kind) {
        case Kind::Texture: return Picks()._currentTex;
        case Kind::Color: return Picks()._currentColor;
        case Kind::Rim: return Picks()._currentRim;
        case Kind::RimColor: return Picks()._currentRimColor;
        case Kind::Spoiler: return Picks()._currentSpoiler;
        case Kind::Smoke: return Picks()._currentSmokeColor;
        default: return Picks()._currentGlassColor;
    }
}

// The flag tells whether the bar of this kind is open. BarsActivity sets these flags, and
// GrantReward reads them to find out which kind is being previewed.
bool& carSelection::OpenFlag(carSelection& s, Kind kind) {
    switch (kind) {
        case Kind::Texture: return s.isCarTex;
        case Kind::Color: return s.isCarColor;
        case Kind::Rim: return s.isCarRims;
        case Kind::RimColor: return s.isCarRimsClr;
        case Kind::Spoiler: return s.isCarSpoiler;
        case Kind::Smoke: return s.isCarSkomeClr;
        default: return s.isCarGlassClr;
    }
}

// The enum value is the index, so the entries must stay in the order of Kind. Swapping two would
// make saved unlocks of one kind count for the other.
const std::string& carSelection::Suffix(Kind kind) {
    static const std::string* suffixes[kKinds] = {&SaveKeys::KindTexture,  &SaveKeys::KindColor,
                                                  &SaveKeys::KindRim,      &SaveKeys::KindRimColor,
                                                  &SaveKeys::KindSpoiler,  &SaveKeys::KindSmokeColor,
                                                  &SaveKeys::KindGlassColor};
    return *suffixes[int(kind)];
}

std::string carSelection::UnlockKey(int vehicle, Kind kind, int option) {
    return SaveKeys::CarOption(vehicle, Suffix(kind), option);
}

// Answers for the displayed car only. A missing key reads as 0 and so as locked, which is why
// WriteFirstRunDefaults has to run before the free options count as unlocked.
bool carSelection::Unlocked(Kind kind, int option) const {
    return eng::Prefs::GetInt(UnlockKey(Picks().CurrentVehicle, kind, option)) != 0;
}

// Textures, rims and spoilers are counted per car, while the four colour palettes are shared by
// the roster. A car without a list of its own gives 0, which makes Select refuse every option of
// that kind.
int carSelection::OptionCount(Kind kind) const {
    const cars* car = Displayed();
    switch (kind) {
        case Kind::Texture:
            return Picks().CurrentVehicle >= 0 && Picks().CurrentVehicle < int(_textures._cars.size())
                       ? int(_textures._cars[size_t(Picks().CurrentVehicle)]._textures.size())
                       : 0;
        case Kind::Color: return int(_PlayerColors.size());
        case Kind::Rim: return car ? int(car->rims.size()) : 0;
        case Kind::RimColor: return int(_RimColors.size());
        case Kind::Spoiler: return car ? int(car->spoilers.size()) : 0;
        case Kind::Smoke: return int(_SmokeColor.size());
        default: return int(_GlassColor.size());
    }
}

// For textures this is the car's own option bar from carTextures, whereas BarsActivity switches
// carTexturesBar, a separate object. The result may be null, which RefreshMarks and RefreshLocks
// accept.
eng::GameObject* carSelection::Bar(Kind kind) const {
    switch (kind) {
        case Kind::Texture:
            return Picks().CurrentVehicle >= 0 && Picks().CurrentVehicle < int(carTextures.size())
                       ? carTextures[size_t(Picks().CurrentVehicle)].Get()
                       : nullptr;
        case Kind::Color: return carColorsBar.Get();
        case Kind::Rim: return carRimsBar.Get();
        case Kind::RimColor: return carRimColorsBar.Get();
        case Kind::Spoiler: return carSpoilersBar.Get();
        case Kind::Smoke: return carSmokeBar.Get();
        default: return carGlassColorsBar.Get();
    }
}

// Paint and body texture both go on material slot 0 of the displayed car's mesh.
eng::Material* carSelection::BodyMaterial() const {
    const cars* car = Displayed();
    return car && car->meshRenderer ? car->meshRenderer->GetMaterial(0) : nullptr;
}

// Option 0 and options past the palette both give the car's DefaultColor. The palette's own entry
// 0 is used only when no car is displayed, and white only when the palette is empty as well.
eng::Color carSelection::PaintColour(int option) const {
    if (option > 0 && option < int(_PlayerColors.size())) return _PlayerColors[size_t(option)];
    if (const cars* car = Displayed()) return car->DefaultColor;
    return _PlayerColors.empty() ? eng::Color::White() : _PlayerColors[0];
}

// Since paint option 0 differs from car to car, the swatch has to be recoloured whenever the
// displayed car changes; ShowCar does this.
void carSelection::ShowFactorySwatch() const {
    const cars* car = Displayed();
    if (!car || !carColorsBar || carColorsBar->transform().ChildCount() == 0) return;
    if (auto* face = carColorsBar->transform().GetChild(0)->gameObject().GetComponent<eng::Image>())
        face->color = car->DefaultColor;
}

// Both values are cleared first, so paint option 0 leaves wornPaint empty, meaning no chosen
// paint. Smoke option 0 is different: its palette colour is stored like that of the others. Call
// this after changing either pick, as Select, IfNotPurchased and ResetCustomization do.
void carSelection::RememberLook() const {
    Picks().wornPaint.reset();
    if (Picks()._currentColor > 0 && Picks()._currentColor < int(_PlayerColors.size()))
        Picks().wornPaint = _PlayerColors[size_t(Picks()._currentColor)];
    Picks().wornSmoke.reset();
    if (const eng::Color* c = At(_SmokeColor, Picks()._currentSmokeColor))
        Picks().wornSmoke = eng::Color(c->r, c->g, c->b, kSmokeAlpha);
}

void carSelection::WriteFirstRunDefaults() {
    // Options 0 and 1 of every kind are free on every car, and nothing ever locks them again. They
    // are saved in one batch, the car-0 option-0 keys that mark each kind done among them, so a
    // first visit cut short leaves every kind done or none. Every visit checks them all, which
    // mends a store where an earlier, interrupted visit left some of them out or at 0; the keys
    // in place are not written again. Options past 1 stay missing, which reads as locked, so the
    // cost does not grow with the palettes.
    eng::PrefsBatch defaults;
    // With 3 cars this queues 7 x 3 x 2 = 42 flags, whatever the size of the palettes.
    for (int kind = 0; kind < kKinds; ++kind)
        for (int v = 0; v < int(_PlayerCars.size()); ++v)
            for (int k = 0; k < 2; ++k) defaults.SetInt(UnlockKey(v, Kind(kind), k), 1);
    defaults.Commit();  // a failure is logged; the next visit tries again
}

// Switches one set and leaves the others alone, so a caller changing sets must hide the old one
// itself.
void carSelection::ShowRimSet(int set, bool on) {
    const cars* car = Displayed();
    if (car && set >= 0 && set < int(car->rims.size())) SetShown(car->rims[size_t(set)], on);
}

// An index that matches no spoiler hides them all.
void carSelection::ShowOnlySpoiler(int index) {
    const cars* car = Displayed();
    if (!car) return;
    for (size_t i = 0; i < car->spoilers.size(); ++i) SetShown(car->spoilers[i], int(i) == index);
}

// --- Selecting ---

void carSelection::Apply(Kind kind, int num) {
    const cars* car = Displayed();
    switch (kind) {
        case Kind::Texture:
            // OptionCount is 0 when the car has no texture list, so this one range check covers
            // both lookups in the assignment.
            if (eng::Material* body = BodyMaterial(); body && num >= 0 && num < OptionCount(Kind::Texture))
                body->texture = _textures._cars[size_t(Picks().CurrentVehicle)]._textures[size_t(num)];
            break;
        case Kind::Rim:
            // The outgoing set slides its wheels in; its rim component swaps the sets when they
            // arrive. The set already shown starts nothing.
            if (car && num != Picks().previousRim && Picks().previousRim >= 0 &&
                Picks().previousRim < int(car->rims.size()))
                if (auto* anim = car->rims[size_t(Picks().previousRim)]->GetComponent<wheels_animation>()) {
                    anim->MoveToTarget = true;
                    anim->MoveToOrignal = false;
                }
            break;
        case Kind::Spoiler: ShowOnlySpoiler(num); break;
        case Kind::Smoke:
            if (const eng::Color* c = At(_SmokeColor, num); c && car && car->Smoke)
                for (eng::Transform* t : car->Smoke->transform().Children())
                    if (auto* ps = t->gameObject().GetComponent<eng::ParticleSystem>())
                        ps->startColor = eng::Color(c->r, c->g, c->b, kSmokeAlpha);
            break;
        default: break;  // the colours ease toward their option in the physics step
    }
}

// Relies on the layout of an option button: child 0 is the selection mark and child 1 the lock
// that RefreshLocks switches. The marks are all cleared before one is set, so at most one stays
// lit, and none when `selected` is outside the bar.
void carSelection::RefreshMarks(eng::GameObject* bar, int selected) const {
    if (!bar) return;
    eng::Transform& b = bar->transform();
    for (int i = 0; i < b.ChildCount(); ++i) {
        eng::Transform* option = b.GetChild(i);
        if (option->ChildCount() > 0) option->GetChild(0)->gameObject().SetActive(false);
    }
    if (selected >= 0 && selected < b.ChildCount()) {
        eng::Transform* option = b.GetChild(selected);
        if (option->ChildCount() > 0) option->GetChild(0)->gameObject().SetActive(true);
    }
}

// A button's place in the bar is taken as its option number, so the buttons must stand in the same
// order as the options.
void carSelection::RefreshLocks(Kind kind) const {
    eng::GameObject* bar = Bar(kind);
    if (!bar) return;
    eng::Transform& b = bar->transform();
    for (int i = 0; i < b.ChildCount(); ++i) {
        eng::Transform* option = b.GetChild(i);
        if (option->ChildCount() > 1) option->GetChild(1)->gameObject().SetActive(!Unlocked(kind, i));
    }
}

// The pick is stored and applied even when the option is locked; that is the preview, and
// IfNotPurchased takes it back later. An option that does not exist changes nothing beyond the
// logged warning.
void carSelection::Select(Kind kind, int num) {
    if (num < 0 || num >= OptionCount(kind)) {
        eng::Log::Warning("carSelection: option ", num, " of kind ", Suffix(kind), " does not exist for car ",
                          Picks().CurrentVehicle);
        return;
    }
    // Must come before the pick is overwritten, because Apply finds the outgoing set through
    // previousRim. Going from rim 2 to 3 leaves 2 here and slides that set; choosing 3 again makes
    // both 3, and nothing moves.
    if (kind == Kind::Rim) Picks().previousRim = Picks()._currentRim;
    Current(kind) = num;
    Apply(kind, num);
    const bool unlocked = Unlocked(kind, num);
    NextBuyWatchVid_activity(false, unlocked, !unlocked);
    RefreshMarks(Bar(kind), num);
    RememberLook();
}

void carSelection::Texture(int num) { Select(Kind::Texture, num); }
void carSelection::Colors(int num) { Select(Kind::Color, num); }
void carSelection::Rim(int num) { Select(Kind::Rim, num); }
void carSelection::RimColors(int num) { Select(Kind::RimColor, num); }
void carSelection::Spoiler(int num) { Select(Kind::Spoiler, num); }
void carSelection::SmokeColor(int num) { Select(Kind::Smoke, num); }
void carSelection::GlassColors(int num) { Select(Kind::Glass, num); }

// --- Opening a bar ---

void carSelection::Open(Kind kind) {
    bool flags[kKinds] = {};
    flags[int(kind)] = true;
    // BarsActivity takes smoke before spoiler and rim colour last, unlike the order of Kind, so
    // each flag is picked by name and not by position.
    BarsActivity(flags[int(Kind::Texture)], flags[int(Kind::Color)], flags[int(Kind::Rim)], flags[int(Kind::Smoke)],
                 flags[int(Kind::Spoiler)], flags[int(Kind::Glass)], flags[int(Kind::RimColor)]);
    if (kind == Kind::Texture)
        for (size_t i = 0; i < carTextures.size(); ++i) SetShown(carTextures[i], int(i) == Picks().CurrentVehicle);
    RefreshLocks(kind);
    // The pick is read after BarsActivity has run IfNotPurchased, so a locked preview has already
    // gone back to 0. Selecting the current pick again brings the marks and buttons up to date for
    // this bar; for rims it makes previousRim equal the pick, so no wheels slide.
    Select(kind, Current(kind));
}

void carSelection::carTexturesCustomizeBtn() { Open(Kind::Texture); }
void carSelection::carColorsCustomizeBtn() { Open(Kind::Color); }
void carSelection::carRimsCustomizeBtn() { Open(Kind::Rim); }
void carSelection::carRimColorsCustomizeBtn() { Open(Kind::RimColor); }
void carSelection::carSpoilersCustomizeBtn() { Open(Kind::Spoiler); }
void carSelection::carSmokeCustomizeBtn() { Open(Kind::Smoke); }
void carSelection::carGlassColorsCustomizeBtn() { Open(Kind::Glass); }

// Sets the open flags and the bars together, because OnPhysicsStep and GrantReward go by the flags
// and not by what is visible. Passing false throughout closes every bar, as ResetCustomization
// does.
void carSelection::BarsActivity(bool isCarTexturesBar, bool isCarColorsBar, bool isCarRimsBar, bool isCarSmokeBar,
                                bool isCarSpoilersBar, bool isCarGlassColorsBar, bool isCarRimColorsBar) {
    isCarTex = isCarTexturesBar;
    isCarColor = isCarColorsBar;
    isCarRims = isCarRimsBar;
    isCarSkomeClr = isCarSmokeBar;
    isCarSpoiler = isCarSpoilersBar;
    isCarGlassClr = isCarGlassColorsBar;
    isCarRimsClr = isCarRimColorsBar;
    SetShown(carTexturesBar, isCarTexturesBar);
    SetShown(carColorsBar, isCarColorsBar);
    SetShown(carRimsBar, isCarRimsBar);
    SetShown(carSmokeBar, isCarSmokeBar);
    SetShown(carSpoilersBar, isCarSpoilersBar);
    SetShown(carGlassColorsBar, isCarGlassColorsBar);
    SetShown(carRimColorsBar, isCarRimColorsBar);
    Smoke(isCarSkomeClr);
    if (BottomBar)
        if (auto* img = BottomBar->GetComponent<eng::Image>()) img->SetEnabled(true);
    for (auto& b : TopBarButtons)
        if (b && b->transform().ChildCount() > 0) b->transform().GetChild(0)->gameObject().SetActive(false);
    // With the highlights cleared, the one on the button now selected in the event system is lit.
    // That works only if the button's parent object is named exactly "top", so renaming it in the
    // scene would leave the tabs dark.
    if (eng::GameObject* sel = eng::EventSystem::Get().CurrentSelected()) {
        eng::Transform* parent = sel->transform().Parent();
        if (parent && parent->gameObject().Name() == "top" && sel->transform().ChildCount() > 0)
            sel->transform().GetChild(0)->gameObject().SetActive(true);
    }
    IfNotPurchased();
}

// Covers the whole roster and not just the displayed car, so a car browsed away from does not keep
// smoking. Switching off ends the emission without stopping the particle system, which is why
// switching on first checks whether it is already playing.
void carSelection::Smoke(bool state) {
    Picks().isRotateWheels = state;
    for (const cars& car : _PlayerCars) {
        if (!car.Smoke) continue;
        for (eng::Transform* t : car.Smoke->transform().Children())
            if (auto* ps = t->gameObject().GetComponent<eng::ParticleSystem>()) {
                if (state && !ps->IsPlaying()) ps->Play();
                ps->SetEmission(state);
            }
    }
}

// --- Reverting, resetting, granting ---

void carSelection::IfNotPurchased() {
    // Each pick is checked against the displayed car's flags, and a locked one returns to option
    // 0. With texture 4 previewed and its flag unset, the pick becomes 0 and texture 0 goes back
    // on the body.
    if (!Unlocked(Kind::Texture, Picks()._currentTex)) {
        Picks()._currentTex = 0;
        Apply(Kind::Texture, 0);
    }
    if (!Unlocked(Kind::Color, Picks()._currentColor)) {
        Picks()._currentColor = 0;
        // The colour is set at once, because the easing in OnPhysicsStep runs only while the
        // colour bar is open.
        if (eng::Material* body = BodyMaterial()) body->color = PaintColour(0);
    }
    if (!Unlocked(Kind::Rim, Picks()._currentRim)) {
        // The sets are switched directly, without the wheel slide that Apply starts. The old one
        // must be hidden before the pick is overwritten, since the pick is what names it.
        ShowRimSet(Picks()._currentRim, false);
        Picks()._currentRim = 0;
        ShowRimSet(0, true);
    }
    if (!Unlocked(Kind::RimColor, Picks()._currentRimColor)) {
        Picks()._currentRimColor = 0;
        if (rimMat && !_RimColors.empty()) rimMat->color = _RimColors[0];
    }
    if (!Unlocked(Kind::Spoiler, Picks()._currentSpoiler)) {
        if (const cars* car = Displayed();
            car && Picks()._currentSpoiler >= 0 && Picks()._currentSpoiler < int(car->spoilers.size()))
            SetShown(car->spoilers[size_t(Picks()._currentSpoiler)], false);
        Picks()._currentSpoiler = 0;
        if (const cars* car = Displayed(); car && !car->spoilers.empty()) SetShown(car->spoilers[0], true);
    }
    if (!Unlocked(Kind::Smoke, Picks()._currentSmokeColor)) {
        Picks()._currentSmokeColor = 0;
        Apply(Kind::Smoke, 0);
    }
    if (!Unlocked(Kind::Glass, Picks()._currentGlassColor)) {
        Picks()._currentGlassColor = 0;
        if (GlassMat && !_GlassColor.empty()) GlassMat->color = _GlassColor[0];
    }
    // This hides the video button and asks for Continue. A caller that needs other buttons sets
    // them afterwards, as Select does at the end of Open.
    NextBuyWatchVid_activity(false, true, false);
    RememberLook();
}

// Returns the displayed car to option 0 of every kind and leaves the saved unlocks alone. Browse
// calls it once the index has moved, so it is the newly shown car that is reset.
void carSelection::ResetCustomization() {
    isCarTex = isCarColor = isCarGlassClr = isCarRimsClr = isCarSpoiler = false;
    if (const cars* car = Displayed())
        for (auto& r : car->rims) SetShown(r, false);
    Picks()._currentRim = Picks().previousRim = 0;
    Picks()._currentColor = Picks()._currentRimColor = Picks()._currentGlassColor = Picks()._currentTex =
        Picks()._currentSmokeColor = 0;
    Picks()._currentSpoiler = 0;
    ShowOnlySpoiler(0);
    if (const cars* car = Displayed())
        if (eng::Material* body = BodyMaterial()) body->color = car->DefaultColor;
    // The rim and glass materials are shared by the cars, so without this the last car's colours
    // would show on the next one.
    if (rimMat) rimMat->color = DefaultRimColor;
    if (GlassMat) GlassMat->color = DefaultGlassColor;
    Apply(Kind::Texture, 0);
    // BarsActivity enables the bottom bar's image, so the image can be disabled only after this
    // call.
    BarsActivity(false, false, false, false, false, false, false);
    if (BottomBar)
        if (auto* img = BottomBar->GetComponent<eng::Image>()) img->SetEnabled(false);
    RememberLook();
}

// The open bar gives the kind and Current gives the option to unlock, for the displayed car. With
// no bar open, no flag is saved.
void carSelection::GrantReward() {
    // The order in which the open bar is looked for.
    static const Kind order[] = {Kind::Texture, Kind::Color,   Kind::Rim,  Kind::RimColor,
                                 Kind::Spoiler, Kind::Glass, Kind::Smoke};
    for (Kind kind : order) {
        if (!OpenFlag(*this, kind)) continue;
        // The flag must be saved before Open runs, because Open reverts locked picks: the option
        // just earned would otherwise go back to 0.
        eng::Prefs::SetInt(UnlockKey(Picks().CurrentVehicle, kind, Current(kind)), 1);
        Open(kind);
        break;
    }
    NextBuyWatchVid_activity(false, true, false);
}

// --- Colour easing ---

void carSelection::OnPhysicsStep() {
    // A step of 0.02 seconds with lerpTime 1 gives t = 0.02, so each step closes 2 percent of the
    // remaining difference; a larger lerpTime eases faster.
    const float t = eng::Time::DeltaTime() * lerpTime;
    if (isCarColor)
        if (eng::Material* body = BodyMaterial())
            EaseToward(body->color, PaintColour(Picks()._currentColor), t);
    // A pick outside the palette gives null, and the colour then stays as it is.
    if (isCarRimsClr && rimMat)
        if (const eng::Color* c = At(_RimColors, Picks()._currentRimColor)) EaseToward(rimMat->color, *c, t);
    if (isCarGlassClr && GlassMat)
        if (const eng::Color* c = At(_GlassColor, Picks()._currentGlassColor)) EaseToward(GlassMat->color, *c, t);
}

}  // namespace game
