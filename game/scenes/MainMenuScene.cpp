// The "MainMenu" scene: the live backdrop (turning sky, moving water, a stunt course in the
// distance and a showcase car), the menu controller with every panel, the menu garage, and the
// keyboard and gamepad navigation with its focus frame.
#include "engine/runtime/BlobShadow.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/storage/Prefs.h"
#include "game/menu/MenuNavigator.h"
#include "game/menu/Turntable.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/MenuWidgets.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/PillarFoam.h"

namespace game {

using eng::Color;
using eng::Material;
using eng::MeshFactory;
using eng::UiFactory;
using eng::Vec3;

namespace {

// The focus frame of the keyboard and pad navigation, on a canvas above every panel.
void BuildNavigation(eng::Scene& scene) {
    // Order 50 against 5 for the menu's own canvas keeps the frame in front of the panels.
    eng::GameObject* canvas = UiFactory::Canvas(scene, "FocusCanvas", 50);
    eng::GameObject* frame = UiFactory::Widget(canvas->transform(), "MenuFocus", {0, 0}, {0, 0}, {100, 100});
    auto* img = frame->AddComponent<eng::Image>(Color{1, 0.9f, 0.3f, 0.35f}, "rounded");
    // The frame lies over the focused button, so it must not catch the pointer or that button
    // could no longer be clicked.
    img->raycastTarget = false;
    frame->SetActive(false);
    // The navigator gets an object of its own: on the frame it would be switched off together with
    // it.
    auto* nav = scene.CreateObject("MenuNavigator")->AddComponent<MenuNavigator>();
    nav->focusFrame = frame->GetComponent<eng::RectTransform>();
}

}  // namespace

// Adds a drawn piece without a collider. Position and angles are relative to `parent`; with a null
// parent the piece stands at the scene's root and they are world values. Callers can reuse one
// material for several pieces, as the bend and the loop do with `road`, because the pointers are
// shared.
eng::GameObject* MenuPiece(eng::Scene& s, eng::Transform* parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                           std::shared_ptr<Material> mat, const Vec3& pos, const Vec3& euler) {
    eng::GameObject* o = s.CreateObject(name, parent);
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

void BuildMenuBackdrop(eng::Scene& s, menu_manager& mm) {
    // The render settings are global and outlive a scene, so they are reset before the menu sets
    // its own; resetting later would wipe the fog and sky.
    eng::RenderSettings::Reset();
    eng::RenderSettings::fogColor = {0.72f, 0.82f, 0.95f, 1};
    eng::RenderSettings::fogDensity = 0.0035f;
    auto sky = Material::Sky({0.14f, 0.36f, 0.85f, 1}, {0.92f, 0.78f, 0.62f, 1}, {0.2f, 0.32f, 0.48f, 1});
    sky->SetFloat("_CloudAmount", 0.55f);
    eng::RenderSettings::skybox = sky;
    // The controller and the render settings share this one material, so a change made through mm
    // shows in the visible sky.
    mm.skyMaterial = sky;

    eng::GameObject* sun = s.CreateObject("Sun");
    sun->transform().SetEulerAngles({35, -40, 0});
    sun->AddComponent<eng::Light>()->intensity = 1.1f;

    eng::GameObject* camObj = s.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 2.5f, -7.4f});
    // Has to follow SetPosition, since the direction is worked out from where the camera stands.
    // From a height of 2.5 down to 0.9 over 7.4 units, it looks down by about 12 degrees.
    camObj->transform().LookAt({0, 0.9f, 0});
    camObj->AddComponent<eng::Camera>()->farClipPlane = 1500;

    // The sea and a stunt course out over it.
    eng::GameObject* sea =
        MenuPiece(s, nullptr, "Water", MeshFactory::WaterPlane(3000), Material::Water({0.08f, 0.4f, 0.62f, 1}), {0, -8, 0});
    // Refers to the pillars by name. They are created further down in this function, so the string
    // there must stay the same as this one.
    sea->AddComponent<PillarFoam>()->pillarName = "Pillar";  // foam round the backdrop's pillars
    eng::GameObject* course = s.CreateObject("BackdropCourse");
    auto road = Material::Lit(Color::White(), eng::Texture::Road());
    auto rails = Material::Lit({0.95f, 0.85f, 0.2f, 1}, eng::Texture::Stripes(64, {0.95f, 0.2f, 0.15f, 1}, {0.95f, 0.95f, 0.95f, 1}));
    eng::RoadShape bend;
    bend.length = 90;
    bend.width = 12;
    bend.turnDegrees = 70;
    bend.climb = 8;
    bend.bankDegrees = -12;
    auto* piece = MenuPiece(s, &course->transform(), "Bend", MeshFactory::CurvedRoad(bend), road, {-60, 4, 70}, {0, 60, 0});
    // The bend has two material slots: the road surface in slot 0, given at creation, and the
    // striped rails in slot 1.
    piece->GetComponent<eng::MeshRenderer>()->SetMaterial(rails, 1);
    eng::LoopShape loop;
    MenuPiece(s, &course->transform(), "Loop", MeshFactory::Loop(loop), road, {45, 2, 120}, {0, -30, 0});
    auto chevrons = Material::Lit({0.2f, 0.45f, 0.95f, 1});
    MenuPiece(s, &course->transform(), "Ramp", MeshFactory::Wedge({10, 4, 14}), chevrons, {12, 0, 55}, {0, -15, 0});
    auto pillar = Material::Lit({0.7f, 0.7f, 0.74f, 1});
    // The pillars stand at x = -40, -18, 4, 26 and 48, with z switching between 80 and 98, so they
    // form a zigzag instead of a straight row.
    for (int i = 0; i < 5; ++i)
        MenuPiece(s, &course->transform(), "Pillar", MeshFactory::Cylinder(1.2f, 14, 16), pillar,
              {-40.0f + i * 22.0f, -7, 80.0f + (i % 2) * 18.0f});
    auto glow = Material::Glow({0.2f, 0.9f, 0.4f, 0.8f});
    MenuPiece(s, &course->transform(), "Gate", MeshFactory::Ring(7, 0.45f), glow, {-8, 9, 95}, {0, -10, 0});

    // The showcase: the current car on a floating podium to the right of the title.
    eng::GameObject* show = s.CreateObject("menuObj");
    show->transform().SetPosition({4.2f, -0.6f, 4});
    MenuPiece(s, &show->transform(), "Podium", MeshFactory::Cylinder(3, 0.5f, 40), Material::Lit({0.9f, 0.55f, 0.15f, 1}), {0, 0, 0});
    // Turned by 90 degrees about x so that the ring lies flat around the podium, whose radius of 3
    // it exceeds slightly. The gate above keeps its ring upright.
    MenuPiece(s, &show->transform(), "PodiumRim", MeshFactory::Ring(3.05f, 0.08f, 40, 8), Material::Glow({1, 0.8f, 0.3f, 1}),
          {0, 0.22f, 0}, {90, 0, 0});
    eng::GameObject* spin = s.CreateObject("ShowcaseSpin", &show->transform());
    // Half of the podium's height of 0.5, which puts the car on its top face.
    spin->transform().SetLocalPosition({0, 0.25f, 0});
    // A full turn takes 360 / 24 = 15 seconds. Only the car hangs below this object, so the podium
    // and its rim stand still.
    spin->AddComponent<Turntable>()->degreesPerSecond = 24;
    int car = eng::Prefs::GetInt(SaveKeys::CurrentVehicle);
    // The saved number may not fit the present list of cars. With five cars, a stored 5 or -1
    // shows car 0; the saved value itself is left alone.
    if (car < 0 || car >= CarCount()) car = 0;
    DisplayCar(s, car, &spin->transform())->SetName("ShowcaseCar");
    // Podium, rim and car hang below this one object, so the controller can show or hide them
    // together.
    mm.menuObj = show;
}

// The controller is created first because the builders after it store their panels and buttons in
// it. BuildModeSelection must come before BuildLevelSelection, which fills in the mode records
// that it creates.
void BuildMainMenuScene(eng::Scene& scene) {
    auto* mm = scene.CreateObject("menu_manager")->AddComponent<menu_manager>();
    mm->_CurrentPanel = CurrentStatus::MainMenu;
    BuildMenuBackdrop(scene, *mm);
    eng::GameObject* canvas = UiFactory::Canvas(scene, "MenuCanvas", 5);
    eng::Transform& c = canvas->transform();
    BuildMenuPanels(c, *mm);
    BuildModeSelection(c, *mm);
    BuildLevelSelection(c, *mm);
    BuildMenuGarage(scene, c, *mm);
    BuildCoinOffer(c, *mm);
    BuildNavigation(scene);
}

}  // namespace game
