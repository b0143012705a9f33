// The splash (the first scene of the build) and the loading screen at build position 1, which
// loads "MainMenu" behind its bar.
#include "engine/systems/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/menu/loading.h"
#include "game/menu/splash.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using namespace menuui;

namespace {

// A camera that clears to the night blue behind the cards.
void AddClearCamera(eng::Scene& scene) {
    eng::GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* c = cam->AddComponent<eng::Camera>();
    c->clearFlags = eng::CameraClear::SolidColor;
    c->backgroundColor = kNight;
}

// The night backdrop with a soft glow band across the middle.
eng::Transform& Backdrop(eng::Scene& scene, const std::string& canvasName) {
    eng::GameObject* canvas = UiFactory::Canvas(scene, canvasName);
    eng::Transform& c = canvas->transform();
    UiFactory::Backdrop(c, "Back", kNight);
    eng::GameObject* band = UiFactory::Panel(c, "Glow", {0.5f, 0.5f}, {0, 40}, {1400, 360}, Color{0.1f, 0.22f, 0.5f, 0.55f});
    band->GetComponent<eng::Image>()->cornerRadius = 160;
    return c;
}

}  // namespace

void BuildSplashScene(eng::Scene& scene) {
    AddClearCamera(scene);
    eng::Transform& c = Backdrop(scene, "SplashCanvas");
    TitleTreatment(c, {0.5f, 0.5f}, {0, 60}, 1.0f);
    Title(c, "SplashHint", "Ramps, loops and a long way down", {0, -120}, 30, Color{0.8f, 0.86f, 1, 1});
    scene.CreateObject("splash")->AddComponent<splash>();
}

void BuildLoadingScene(eng::Scene& scene) {
    AddClearCamera(scene);
    eng::Transform& c = Backdrop(scene, "LoadingCanvas");
    TitleTreatment(c, {0.5f, 0.5f}, {0, 110}, 0.8f);
    Title(c, "LoadingText", "LOADING...", {0, -70}, 40, kGold);
    UiFactory::Panel(c, "loadingBarBack", {0.5f, 0.5f}, {0, -140}, {700, 34}, Color{1, 1, 1, 0.15f});
    eng::GameObject* bar = UiFactory::Widget(c, "loadingBar", {0.5f, 0.5f}, {0, -140}, {690, 24});
    auto* fill = bar->AddComponent<eng::Image>(kOrange);
    fill->type = eng::ImageType::Filled;
    Title(c, "LoadingTip", "Tip: land on all four wheels to keep your speed", {0, -210}, 26, Color{0.8f, 0.86f, 1, 1});
    auto* l = scene.CreateObject("loading")->AddComponent<loading>();
    l->Level = "MainMenu";
    l->loadingBar = fill;
}

}  // namespace game
