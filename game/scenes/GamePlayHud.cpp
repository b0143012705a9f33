// The in-play interface: clock, level name, life icons, coin counter, pause, respawn and
// control-scheme buttons, and the on-screen driving controls.
#include "engine/base/ReferenceCanvas.h"
#include "engine/scene/Scene.h"
#include "game/ads/HudBannerInset.h"
#include "game/stunt/HudGauges.h"
#include "game/stunt/LevelTitleCard.h"
#include "game/stunt/NitroRush.h"
#include "game/vehicle/ControlsLayout.h"
#include "engine/systems/ui/RectMask.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/scenes/DrivingControls.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/LandingFlashHud.h"
#include "vehiclekit/MobileControls.h"
#include "game/stunt/GameManager.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;

namespace {
const Color kPanel{0.05f, 0.08f, 0.16f, 0.72f};
const Color kOrange{0.98f, 0.62f, 0.12f, 1};
const Color kBlue{0.16f, 0.5f, 0.95f, 1};
const Color kGold{1, 0.82f, 0.15f, 1};

eng::Text* Outlined(eng::GameObject* label) {
    auto* t = label->GetComponent<eng::Text>();
    t->outline = true;
    return t;
}
}  // namespace

void BuildHud(eng::Scene& scene, GameManager& gm) {
    eng::GameObject* canvas = UiFactory::Canvas(scene, "HudCanvas", 0);
    eng::Transform& c = canvas->transform();

    eng::GameObject* hud = UiFactory::Widget(c, "GamePlay_Panel", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    hud->GetComponent<eng::RectTransform>()->Stretch();
    gm.GamePlay_Panel = hud;
    eng::Transform& h = hud->transform();
    // While a top banner shows, the plates lay out below its strip.
    canvas->AddComponent<HudBannerInset>()->panels.emplace_back(hud->GetComponent<eng::RectTransform>());

    // Top left: level name and clock.
    UiFactory::Panel(h, "InfoPlate", {0, 1}, {20, -20}, {300, 96}, kPanel);
    gm.levelNumText = Outlined(UiFactory::Label(h, "levelNumText", "Level : 1", 30, {0, 1}, {36, -26}, {270, 40},
                                                Color::White(), eng::TextAnchor::MiddleLeft));
    gm.counterText = Outlined(UiFactory::Label(h, "counterText", "00:00:00", 34, {0, 1}, {36, -66}, {270, 44},
                                               {1, 0.9f, 0.4f, 1}, eng::TextAnchor::MiddleLeft));

    // Under the level name: the four lives.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* life = UiFactory::Widget(h, "Life" + std::to_string(i), {0, 1}, {24 + i * 62.0f, -124}, {54, 54});
        life->AddComponent<eng::Image>(Color{1, 0.3f, 0.35f, 1}, "car");
        gm.FourLives.push_back(life);
    }

    // Top right: coins picked up, then pause.
    UiFactory::Panel(h, "CoinPlate", {1, 1}, {-120, -20}, {190, 64}, kPanel);
    // Anchored by its anchors alone (no offset), so its own anchored position is its centre.
    eng::GameObject* coinIcon = UiFactory::Widget(h, "CoinEndPoint", {1, 1}, {-256, -26}, {52, 52});
    {
        auto* rt = coinIcon->GetComponent<eng::RectTransform>();
        const Vec2 at{1 - 282.0f / eng::ReferenceCanvas::kWidth, 1 - 52.0f / eng::ReferenceCanvas::kHeight};
        rt->anchorMin = rt->anchorMax = at;
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = {0, 0};
    }
    coinIcon->AddComponent<eng::Image>(Color{1, 0.82f, 0.15f, 1}, "coin");
    gm.CoinEndPoint = coinIcon->GetComponent<eng::RectTransform>();
    gm._coinsCount = Outlined(UiFactory::Label(h, "_coinsCount", "0", 34, {1, 1}, {-136, -26}, {100, 52},
                                               Color::White(), eng::TextAnchor::MiddleRight));
    eng::GameObject* pause = UiFactory::Button(h, "pauseBtn", "", {1, 1}, {-20, -20}, {88, 88}, kOrange, "pause");
    pause->GetComponent<eng::Button>()->Bind(&gm, "OnBtn_Pause");
    gm.pauseBtn = pause->GetComponent<eng::Button>();

    // Top centre: the course's title as the level starts (the scene gives the text).
    auto* title = Outlined(UiFactory::Label(h, "LevelTitle", "", 46, {0.5f, 1}, {0, -36}, {640, 64}, kGold));
    title->fontStyle = eng::FontStyle::Bold;
    title->raycastTarget = false;
    title->gameObject().AddComponent<LevelTitleCard>()->text = title;

    // Left side: respawn and control scheme.
    eng::GameObject* spawn = UiFactory::Button(h, "SpwanBtn", "", {0, 1}, {20, -196}, {88, 88}, kBlue, "retry");
    spawn->GetComponent<eng::Button>()->Bind(&gm, "UpdatePlayerPosition");
    gm.SpwanBtn = spawn->GetComponent<eng::Button>();
    eng::GameObject* scheme = UiFactory::Button(h, "ChangeControl", "", {0, 1}, {20, -300}, {88, 88}, kBlue, "gear");
    scheme->GetComponent<eng::Button>()->Bind(&gm, "ChangeControl");
    if (eng::Transform* icon = scheme->transform().Find("Icon")) gm.ChngCtrlButton = icon->gameObject().GetComponent<eng::Image>();
    else gm.ChngCtrlButton = scheme->GetComponent<eng::Image>();

    // The level's shared nitro effect: speed lines streaming out and a blue glow at the screen's
    // edges while boosting, on a canvas under the interface so it never covers a plate.
    eng::GameObject* boostCanvas = UiFactory::Canvas(scene, "BoostCanvas", -1);
    eng::GameObject* boost = UiFactory::Widget(boostCanvas->transform(), "BoostEffect", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    boost->GetComponent<eng::RectTransform>()->Stretch();
    // Over the 3D view only: under a top banner the view moves down, and glow on the black strip
    // beside the banner would read as dark blocks.
    auto* boostInset = boostCanvas->AddComponent<HudBannerInset>();
    boostInset->margin = 0;
    boostInset->panels.emplace_back(boost->GetComponent<eng::RectTransform>());
    constexpr float kW = eng::ReferenceCanvas::kWidth, kH = eng::ReferenceCanvas::kHeight;
    // The lines run out past the view's edges; the mask keeps them off the banner's strip.
    boost->AddComponent<eng::RectMask>();
    const Vec2 edges[4][3] = {{{0, 0.5f}, {0, 0}, {70, kH}}, {{1, 0.5f}, {0, 0}, {70, kH}},
                              {{0.5f, 0}, {0, 0}, {kW, 50}}, {{0.5f, 1}, {0, 0}, {kW, 50}}};
    for (int side = 0; side < 4; ++side) {
        eng::GameObject* glow = UiFactory::Widget(boost->transform(), "Glow" + std::to_string(side), edges[side][0],
                                                  edges[side][1], edges[side][2]);
        glow->AddComponent<eng::Image>(Color{0.35f, 0.7f, 1.0f, 0.16f})->raycastTarget = false;
        // The side glows follow the view's height, which a banner shortens.
        if (side < 2) {
            auto* rt = glow->GetComponent<eng::RectTransform>();
            rt->anchorMin = {float(side), 0};
            rt->anchorMax = {float(side), 1};
            rt->sizeDelta = {70, 0};
        }
    }
    auto* rush = boost->AddComponent<NitroRush>();
    for (int i = 0; i < 28; ++i) {
        eng::GameObject* line = UiFactory::Widget(boost->transform(), "Line" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {6, 80});
        auto* img = line->AddComponent<eng::Image>(Color{0.85f, 0.95f, 1.0f, 0});
        img->raycastTarget = false;
        rush->lines.emplace_back(img);
    }
    boost->SetActive(false);
    gm.BoostEffect = boost;

    // Bottom, right of the steering arrows: the speedometer and the nitro gauge (clear of the
    // pedals from a 4:3 window up; ControlsLayout lifts them in portrait).
    auto* gauges = hud->AddComponent<HudGauges>();
    gauges->speedText = Outlined(UiFactory::Label(h, "speedText", "0 km/h", 38, {0, 0}, {380, 70}, {180, 52},
                                                  Color::White(), eng::TextAnchor::MiddleCenter));
    UiFactory::Panel(h, "NitroGauge", {0, 0}, {380, 34}, {180, 26}, kPanel);
    eng::GameObject* fill = UiFactory::Widget(h, "nitroFill", {0, 0}, {386, 39}, {168, 16});
    auto* fillImg = fill->AddComponent<eng::Image>(Color{0.3f, 0.65f, 1.0f, 1});
    fillImg->type = eng::ImageType::Filled;
    fillImg->fillMethod = eng::FillMethod::Horizontal;
    fillImg->raycastTarget = false;
    gauges->nitroFill = fillImg;

    // The reset button, revealed by reset zones (back to the last checkpoint) and by the stuck
    // watch, which the scenes bind it to (a stuck car goes back on the road where it stands).
    // Under the pause button at the right edge, so it never covers the car or the road ahead.
    eng::GameObject* reset = UiFactory::Button(h, "ResetButton", "RESET", {1, 1}, {-20, -124}, {200, 80}, kOrange, "retry");
    reset->GetComponent<eng::Button>()->Bind(&gm, "UpdatePlayerPosition");
    reset->SetActive(false);

    // The coin counter canvas of the flying icons: hidden by the first panel switch.
    eng::GameObject* coinCanvas = UiFactory::Canvas(scene, "CoinCanvas", 2);
    gm.CoinCanvas = coinCanvas;

    // The driving controls live on a panel of their own beside the HUD, shown and hidden with
    // it; inside, the controls show the layout of the current scheme.
    eng::GameObject* wheelPanel = UiFactory::Widget(c, "SteeringWheel_Panel", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    wheelPanel->GetComponent<eng::RectTransform>()->Stretch();
    gm.SteeringWheel_Panel = wheelPanel;
    vk::MobileControls* controls = CreateDrivingHud(scene, &wheelPanel->transform());
    // In a portrait window the speedometer and the nitro gauge rise above the pedals.
    if (auto* layout = controls->GetComponent<ControlsLayout>())
        for (const char* name : {"speedText", "NitroGauge", "nitroFill"})
            if (eng::Transform* t = h.Find(name)) layout->readouts.emplace_back(t->gameObject().GetComponent<eng::RectTransform>());
    gm.mobileButtons = controls;
    if (eng::Transform* w = controls->transform().FindDeep("SteeringWheel")) gm.SteeringWheel = &w->gameObject();
    if (eng::Transform* n = controls->transform().FindDeep("steeringNOS")) gm.steeringNOS = &n->gameObject();

    // A perfect landing flashes under the plates, like the nitro's glow.
    BuildLandingFlash(boostCanvas->transform());
}

}  // namespace game
