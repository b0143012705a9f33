// The customizing garage's interface: a drag surface over the showroom, the top bar of the seven
// kinds, one option bar per kind (a texture bar per car), the roster buttons (browse, Buy with
// the price, Continue, the watch-video unlock), Back, the coin display, the hide/show button
// with its slide, and the loading panel. Option buttons carry their selection mark as child 0
// and their lock icon as child 1, the top bar's buttons their highlight as child 0.
#include "engine/systems/platform/Translator.h"
#include <memory>

#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/anim/Animation.h"
#include "engine/systems/anim/AnimationClip.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/garage/GarageExit.h"
#include "game/garage/PurchaseConfirm.h"
#include "game/garage/PurchaseMoment.h"
#include "game/garage/carSelection.h"
#include "game/garage/garage_drag.h"
#include "game/scenes/GarageBuild.h"
#include "game/scenes/PurchaseDialog.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;
using Kind = carSelection::Kind;

namespace {

const Color kPanel{0.03f, 0.05f, 0.12f, 0.72f};
const Color kOrange{0.98f, 0.62f, 0.12f, 1};
const Color kGreen{0.2f, 0.78f, 0.35f, 1};
const Color kBlue{0.16f, 0.5f, 0.95f, 1};
const Color kPurple{0.6f, 0.3f, 0.95f, 1};
const Color kGold{1, 0.82f, 0.15f, 1};
const Color kTab{0.12f, 0.16f, 0.3f, 0.95f};

constexpr float kOption = 78;     // option button size, canvas units
constexpr float kOptionGap = 10;
constexpr float kBarY = 150;      // option bars' centre above the bottom edge
constexpr float kSlide = 260;     // how far the interface slides out of view
// The top strip a top banner may take (the standard banner and a margin): at its sides only the
// Back button and the coins, the tabs start below it.
constexpr float kTabsTop = 132;  // F3's frame-rate line fits between the banner and the tabs

void Outline(eng::GameObject* label) {
    if (auto* t = label->GetComponent<eng::Text>()) {
        t->outline = true;
        t->fontStyle = eng::FontStyle::Bold;
    }
}

// A button bound to one carSelection operation, named after it (and its argument).
eng::GameObject* Bound(eng::Transform& parent, carSelection& cs, const std::string& method, const std::string& label,
                       const Vec2& anchor, const Vec2& pos, const Vec2& size, const Color& color,
                       const std::string& icon = "") {
    eng::GameObject* b = UiFactory::Button(parent, method, label, anchor, pos, size, color, icon);
    b->GetComponent<eng::Button>()->Bind(&cs, method);
    if (auto* img = b->GetComponent<eng::Image>()) img->shadow = true;
    if (eng::Transform* t = b->transform().Find("Text")) Outline(&t->gameObject());
    return b;
}

// An option button: mark (child 0) and lock (child 1) first, then its face.
eng::GameObject* OptionButton(eng::Transform& bar, carSelection& cs, const std::string& method, int i, int count,
                              const Color& face, const std::string& label) {
    const float x = (i - (count - 1) / 2.0f) * (kOption + kOptionGap);
    eng::GameObject* b = UiFactory::Widget(bar, method + "_" + std::to_string(i), {0.5f, 0.5f}, {x, 0}, {kOption, kOption});
    auto* img = b->AddComponent<eng::Image>(face, "rounded");
    img->shadow = true;
    b->AddComponent<eng::Button>()->Bind(&cs, method, eng::MethodArg::Int(i));
    // A tick on a gold disc at the lower-left corner: readable over any swatch colour.
    eng::GameObject* mark = UiFactory::Widget(b->transform(), "Selected", {0, 0}, {-6, -6}, {38, 38});
    mark->AddComponent<eng::Image>(kGold, "circle")->raycastTarget = false;
    eng::GameObject* tick = UiFactory::Widget(mark->transform(), "Tick", {0.5f, 0.5f}, {0, 0}, {28, 28});
    tick->AddComponent<eng::Image>(Color{0.05f, 0.05f, 0.08f, 1}, "check")->raycastTarget = false;
    mark->SetActive(false);
    eng::GameObject* lock = UiFactory::Widget(b->transform(), "Lock", {1, 1}, {-4, -4}, {34, 34});
    lock->AddComponent<eng::Image>(Color::White(), "lock")->raycastTarget = false;
    lock->SetActive(false);
    if (!label.empty()) {
        eng::GameObject* t = UiFactory::Label(b->transform(), "Text", label, 34, {0.5f, 0.5f}, {0, 0}, {kOption, kOption});
        Outline(t);
        t->GetComponent<eng::Text>()->raycastTarget = false;
    }
    return b;
}

eng::GameObject* ColourBar(eng::Transform& parent, carSelection& cs, const std::string& name, const std::string& method,
                           const std::vector<Color>& palette) {
    eng::GameObject* bar = UiFactory::Widget(parent, name, {0.5f, 0}, {0, kBarY}, {1100, kOption});
    for (int i = 0; i < int(palette.size()); ++i) OptionButton(bar->transform(), cs, method, i, int(palette.size()), palette[size_t(i)], "");
    bar->SetActive(false);
    return bar;
}

eng::GameObject* NumberBar(eng::Transform& parent, carSelection& cs, const std::string& name, const std::string& method,
                           int count) {
    eng::GameObject* bar = UiFactory::Widget(parent, name, {0.5f, 0}, {0, kBarY}, {1100, kOption});
    for (int i = 0; i < count; ++i) OptionButton(bar->transform(), cs, method, i, count, kTab, std::to_string(i + 1));
    bar->SetActive(false);
    return bar;
}

// The slide of one interface part: from `hidden` to where it stands now, over 0.35 s. The
// hide/show button plays it backwards to slide the part away.
void AddSlide(eng::GameObject& part, carSelection& cs, const Vec2& hidden) {
    const Vec2 shown = part.GetComponent<eng::RectTransform>()->anchoredPosition;
    auto clip = std::make_shared<eng::AnimationClip>("ui_slide", eng::WrapMode::Once);
    clip->SetCurve("", "RectTransform.anchoredPosition.x", eng::Curve::Smooth({{0, hidden.x}, {0.35f, shown.x}}));
    clip->SetCurve("", "RectTransform.anchoredPosition.y", eng::Curve::Smooth({{0, hidden.y}, {0.35f, shown.y}}));
    auto* anim = part.AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->AddClip(clip);
    // The clip rests at its end: the part stands where it was built until the first slide.
    if (auto* s = anim->GetState("ui_slide")) s->time = s->Length();
    cs._Animations.emplace_back(anim);
}

void BuildTopBar(eng::Transform& p, carSelection& cs) {
    // The tab order: the texture tab is fifth, the one lit when the garage opens.
    struct Tab {
        const char* open;
        const char* label;
    } tabs[] = {{"carColorsCustomizeBtn", eng::TrMark("PAINT")},  {"carRimsCustomizeBtn", eng::TrMark("RIMS")},
                {"carRimColorsCustomizeBtn", eng::TrMark("RIM")}, {"carSpoilersCustomizeBtn", eng::TrMark("WING")},
                {"carTexturesCustomizeBtn", eng::TrMark("SKIN")}, {"carSmokeCustomizeBtn", eng::TrMark("SMOKE")},
                {"carGlassColorsCustomizeBtn", eng::TrMark("GLASS")}};
    // Named "top": the highlight rule lights the selected element whose parent has that name.
    eng::GameObject* top = UiFactory::Widget(p, "top", {0.5f, 1}, {0, -kTabsTop}, {7 * 132.0f, 84});
    const int n = int(std::size(tabs));
    for (int i = 0; i < n; ++i) {
        const float x = (i - (n - 1) / 2.0f) * 132;
        eng::GameObject* b = UiFactory::Widget(top->transform(), tabs[i].open, {0.5f, 0.5f}, {x, 0}, {124, 76});
        b->AddComponent<eng::Image>(kTab, "rounded")->shadow = true;
        b->AddComponent<eng::Button>()->Bind(&cs, tabs[i].open);
        eng::GameObject* hl = UiFactory::Panel(b->transform(), "Highlight", {0.5f, 0}, {0, 0}, {124, 8}, kGold, "");
        hl->GetComponent<eng::Image>()->raycastTarget = false;
        hl->SetActive(false);
        eng::GameObject* t = UiFactory::Label(b->transform(), "Text", tabs[i].label, 28, {0.5f, 0.5f}, {0, 4}, {124, 60});
        Outline(t);
        t->GetComponent<eng::Text>()->raycastTarget = false;
        cs.TopBarButtons.emplace_back(b);
    }
    cs.TopBar = top;
    AddSlide(*top, cs, {0, kSlide});
}

void BuildBars(eng::Transform& p, carSelection& cs) {
    eng::GameObject* bottom = UiFactory::Panel(p, "BottomBar", {0.5f, 0}, {0, kBarY - 60}, {1160, 120}, kPanel);
    bottom->GetComponent<eng::Image>()->SetEnabled(false);
    cs.BottomBar = bottom;
    eng::Transform& b = bottom->transform();
    // The bars sit inside the bottom bar, so they slide with it.
    auto rebase = [&](eng::GameObject* bar) {
        bar->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 60};
        return bar;
    };
    cs.carColorsBar = rebase(ColourBar(b, cs, "carColorsBar", "Colors", cs._PlayerColors));
    cs.carRimColorsBar = rebase(ColourBar(b, cs, "carRimColorsBar", "RimColors", cs._RimColors));
    cs.carSmokeBar = rebase(ColourBar(b, cs, "carSmokeBar", "SmokeColor", cs._SmokeColor));
    cs.carGlassColorsBar = rebase(ColourBar(b, cs, "carGlassColorsBar", "GlassColors", cs._GlassColor));
    int rimSets = 0, spoilers = 0;
    for (const cars& c : cs._PlayerCars) {
        rimSets = std::max(rimSets, int(c.rims.size()));
        spoilers = std::max(spoilers, int(c.spoilers.size()));
    }
    cs.carRimsBar = rebase(NumberBar(b, cs, "carRimsBar", "Rim", rimSets));
    cs.carSpoilersBar = rebase(NumberBar(b, cs, "carSpoilersBar", "Spoiler", spoilers));
    eng::GameObject* textures = UiFactory::Widget(b, "carTexturesBar", {0.5f, 0}, {0, 60}, {1100, kOption});
    textures->SetActive(false);
    cs.carTexturesBar = textures;
    for (size_t v = 0; v < cs._textures._cars.size(); ++v) {
        const int count = int(cs._textures._cars[v]._textures.size());
        eng::GameObject* bar = NumberBar(textures->transform(), cs, "carTextures_" + std::to_string(v), "Texture", count);
        bar->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 0};
        bar->GetComponent<eng::RectTransform>()->anchorMin = bar->GetComponent<eng::RectTransform>()->anchorMax = {0.5f, 0.5f};
        cs.carTextures.emplace_back(bar);
    }
    AddSlide(*bottom, cs, {0, -kSlide});
}

void BuildRoster(eng::Transform& p, carSelection& cs, GarageExit& exit) {
    // Back hides the panel and raises the flags; the exit, which stays shown, then loads the menu.
    eng::GameObject* back = Bound(p, cs, "Back", "", {0, 1}, {24, -20}, {92, 92}, kBlue, "back");
    back->GetComponent<eng::Button>()->Bind(&exit, "ToMenu");
    AddSlide(*back, cs, {-kSlide, 0});

    eng::GameObject* plate = UiFactory::Panel(p, "CoinPlate", {1, 1}, {-24, -24}, {230, 64}, kPanel);
    eng::GameObject* coin = UiFactory::Widget(plate->transform(), "CoinIcon", {0, 0.5f}, {10, 0}, {50, 50});
    coin->AddComponent<eng::Image>(kGold, "coin");
    eng::GameObject* cash = UiFactory::Label(plate->transform(), "totalCash", "0", 34, {1, 0.5f}, {-14, 0}, {160, 56}, kGold,
                                             eng::TextAnchor::MiddleRight);
    Outline(cash);
    cs.totalCash.emplace_back(cash->GetComponent<eng::Text>());
    AddSlide(*plate, cs, {kSlide, 0});

    eng::GameObject* name = UiFactory::Label(p, "VehicleNameText", "", 46, {0.5f, 1}, {0, -kTabsTop - 92}, {600, 56}, kGold);
    Outline(name);
    cs.VehicleNameText = name->GetComponent<eng::Text>();

    eng::GameObject* prev = Bound(p, cs, "Previous_vehicle", "", {0, 0.5f}, {30, 40}, {100, 120}, kBlue, "back");
    AddSlide(*prev, cs, {-kSlide, 0});
    eng::GameObject* next = Bound(p, cs, "Next_vehicle", "", {1, 0.5f}, {-30, 40}, {100, 120}, kBlue, "arrow");
    AddSlide(*next, cs, {kSlide, 0});

    // The action row: Buy (with the price) or Continue, or the unlock video for a locked preview.
    eng::GameObject* actions = UiFactory::Widget(p, "Actions", {0.5f, 0}, {0, 8}, {eng::ReferenceCanvas::kWidth, 90});
    eng::Transform& a = actions->transform();
    eng::GameObject* buy = UiFactory::Widget(a, "StoreBuyBtn", {0.5f, 0.5f}, {0, 0}, {380, 84});
    eng::GameObject* buyBtn = Bound(buy->transform(), cs, "BuyVehicle_onCash", "", {0.5f, 0.5f}, {0, 0}, {380, 84}, kOrange);
    Outline(UiFactory::Label(buyBtn->transform(), "BuyText", "BUY", 40, {0.5f, 0.5f}, {-95, 0}, {150, 60}));
    eng::GameObject* priceCoin = UiFactory::Widget(buyBtn->transform(), "PriceCoin", {0.5f, 0.5f}, {-10, 0}, {44, 44});
    priceCoin->AddComponent<eng::Image>(kGold, "coin")->raycastTarget = false;
    eng::GameObject* price = UiFactory::Label(buyBtn->transform(), "VehiclePriceText", "0", 38, {0.5f, 0.5f}, {90, 0},
                                              {170, 60}, kGold);
    Outline(price);
    cs.VehiclePriceText = price->GetComponent<eng::Text>();
    cs.StoreBuyBtn = buy;
    eng::GameObject* cont = UiFactory::Widget(a, "StoreNextBtn", {1, 0.5f}, {-30, 0}, {360, 84});
    Bound(cont->transform(), cs, "onNext_vehicleSel", "CONTINUE", {0.5f, 0.5f}, {0, 0}, {360, 84}, kGreen, "play");
    cs.StoreNextBtn = cont;
    eng::GameObject* video = UiFactory::Widget(a, "watchVideoCusBtn", {0.5f, 0.5f}, {0, 0}, {380, 84});
    Bound(video->transform(), cs, "WatchVideo", "UNLOCK", {0.5f, 0.5f}, {0, 0}, {380, 84}, kPurple, "video");
    video->SetActive(false);
    cs.watchVideoCusBtn = video;
    AddSlide(*actions, cs, {0, -kSlide});
}

}  // namespace

void BuildGaragePanels(eng::Scene& scene, carSelection& cs) {
    eng::GameObject* canvas = UiFactory::Canvas(scene, "GarageCanvas", 5);
    eng::Transform& c = canvas->transform();
    // First, so every button lies above it: drags anywhere else turn the camera.
    eng::GameObject* drag = UiFactory::Widget(c, "garage_drag", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    drag->GetComponent<eng::RectTransform>()->Stretch();
    drag->AddComponent<eng::Image>(Color{0, 0, 0, 0});
    drag->AddComponent<garage_drag>();

    eng::GameObject* panel = UiFactory::Widget(c, "carselection_Panel", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    panel->GetComponent<eng::RectTransform>()->Stretch();
    cs.carselection_Panel = panel;
    eng::Transform& p = panel->transform();
    BuildTopBar(p, cs);
    BuildBars(p, cs);
    BuildRoster(p, cs, *canvas->AddComponent<GarageExit>());

    // Stays on screen whatever slides: it brings the interface back.
    // Above the option bars, below the browse arrow.
    eng::GameObject* toggle = Bound(c, cs, "OnUiOffOn", "", {0, 0}, {24, 232}, {84, 84}, kTab, "dots");
    (void)toggle;

    eng::GameObject* loading = UiFactory::Widget(c, "Loading_Panel", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    loading->GetComponent<eng::RectTransform>()->Stretch();
    loading->AddComponent<eng::Image>(Color{0.02f, 0.03f, 0.08f, 1});
    Outline(UiFactory::Label(loading->transform(), "LoadingText", "LOADING...", 60, {0.5f, 0.5f}, {0, 0}, {700, 90}));
    loading->SetActive(false);
    cs.Loading_Panel = loading;

    const PurchaseDialog dialog = BuildPurchaseDialog(c);
    cs.purchaseConfirm = dialog.confirm;
    cs.purchaseMoment = dialog.moment;
}

}  // namespace game
