/*
 * Builds a complete scene in code: shared render settings first, then light, camera and props,
 * then a small panel that reacts to a click. Objects with a mesh go through Solid, which hands the
 * new object back so that callers can add further components or change a material slot. The click
 * path is joined last, because it needs both ends to exist: the button calls the controller by
 * method name, and the controller writes into the Text it was given. The only variable part is the
 * grid of extra boxes, which may be empty.
 */
#include "game/scenes/DemoScene.h"

#include <cmath>

#include "engine/runtime/BlobShadow.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/systems/ui/WorldLabel.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/scenes/DemoController.h"
#include "game/stunt/PillarFoam.h"

namespace game {

namespace {

// Adds a renderer but no collider, so these props are purely visual here. The mesh and material
// are shared pointers, so several objects can use the same one.
eng::GameObject* Solid(eng::Scene& s, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                       std::shared_ptr<eng::Material> mat, const eng::Vec3& pos, const eng::Vec3& euler = {}) {
    eng::GameObject* o = s.CreateObject(name);
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

}  // namespace

void BuildDemoSceneWithBoxes(eng::Scene& s, int extraBoxes) {
    using namespace eng;
    // The settings are static and outlive a scene, so they are reset before new values are
    // written; resetting later would wipe the sky and fog set below.
    RenderSettings::Reset();
    RenderSettings::skybox = Material::Sky({0.16f, 0.4f, 0.86f, 1}, {0.74f, 0.85f, 0.95f, 1}, {0.2f, 0.36f, 0.5f, 1});
    // Repeats the second sky colour; change both together or distant objects will fade to a tint
    // that differs from the sky.
    RenderSettings::fogColor = {0.74f, 0.85f, 0.95f, 1};
    RenderSettings::fogDensity = 0.004f;

    GameObject* sun = s.CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({45, -35, 0});
    sun->AddComponent<Light>()->intensity = 1.05f;

    GameObject* camObj = s.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 7, -16});
    // LookAt turns the camera from where it stands, so the position has to be set first.
    camObj->transform().LookAt({0, 2, 4});
    auto* cam = camObj->AddComponent<Camera>();
    cam->farClipPlane = 1500;

    // The foam finds its pillar by object name, so this string must match the "Pillar" created
    // further down.
    Solid(s, "Water", MeshFactory::WaterPlane(3000), Material::Water({0.05f, 0.32f, 0.5f, 1}), {0, -6, 0})
        ->AddComponent<PillarFoam>()
        ->pillarName = "Pillar";
    auto road = Material::Lit(Color::White(), Texture::Road());
    auto rails = Material::Lit({0.95f, 0.85f, 0.2f, 1}, Texture::Stripes(64, {0.95f, 0.8f, 0.1f, 1}, {0.12f, 0.12f, 0.14f, 1}));
    RoadShape shape;
    shape.length = 60;
    shape.width = 14;
    shape.turnDegrees = 0;
    auto platform = Solid(s, "Platform", MeshFactory::CurvedRoad(shape), road, {0, 0, -20});
    // Slot 0 keeps the road material passed to Solid; slot 1 of the same mesh takes the striped
    // rails.
    platform->GetComponent<MeshRenderer>()->SetMaterial(rails, 1);
    RoadShape bend = shape;
    bend.length = 50;
    bend.turnDegrees = 60;
    bend.climb = 4;
    bend.bankDegrees = -10;
    // The platform starts at z -20 and is 60 long, so the bend takes over at z 40. Its shape is a
    // copy, which keeps the width of 14 equal on both sides of the joint.
    auto curve = Solid(s, "Bend", MeshFactory::CurvedRoad(bend), road, {0, 0, 40});
    curve->GetComponent<MeshRenderer>()->SetMaterial(rails, 1);

    Solid(s, "Ramp", MeshFactory::Wedge({6, 2.2f, 8}), Material::Lit({0.9f, 0.3f, 0.2f, 1}), {0, 0, 14});
    const Color boxColors[] = {{0.2f, 0.6f, 0.95f, 1}, {0.3f, 0.85f, 0.35f, 1}, {0.95f, 0.75f, 0.2f, 1},
                               {0.85f, 0.3f, 0.6f, 1}};
    auto box = MeshFactory::Box({1.6f, 1.6f, 1.6f});
    for (int i = 0; i < 6; ++i) {
        // Even boxes go left, odd ones right, and each pair shifts 0.4 in x and 4 in z. Box 3 gets
        // x = 4 + 0.4 = 4.4 and z = 2 + 4 = 6.
        float x = (i % 2 == 0 ? -4.0f : 4.0f) + (i / 2) * 0.4f;
        Solid(s, "Box" + std::to_string(i), box, Material::Lit(boxColors[i % 4]), {x, 0.8f, 2.0f + (i / 2) * 4.0f},
              {0, i * 17.0f, 0});
    }
    Solid(s, "Sphere", MeshFactory::Sphere(1.2f), Material::Lit({0.95f, 0.95f, 0.97f, 1}), {-3, 1.2f, 24});
    Solid(s, "Pillar", MeshFactory::Cylinder(1.0f, 10, 24), Material::Lit({0.75f, 0.75f, 0.78f, 1}), {6, -5, 10});
    Solid(s, "Gate", MeshFactory::Ring(5.5f, 0.35f), Material::Glow({0.15f, 0.85f, 0.35f, 0.7f}), {0, 5, 30});

    // A car-sized body hovering over the road: its shadow and its name tag.
    GameObject* car = Solid(s, "Car", MeshFactory::Box({2, 1, 4}), Material::Lit({0.85f, 0.1f, 0.12f, 1}), {3, 3, 22},
                            {0, -20, 0});
    auto* shadow = car->AddComponent<BlobShadow>();
    // Equals the car's height above the road at y 0.
    shadow->fallbackDrop = 3;
    auto* tag = car->AddComponent<WorldLabel>();
    tag->text = "Demo car";
    tag->offset = {0, 1.6f, 0};
    GameObject* sparks = s.CreateObject("Sparks");
    sparks->transform().SetLocalPosition({0, 0.3f, 30});
    sparks->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startColor = {1.0f, 0.7f, 0.2f, 1};
    ps->endColor = {1.0f, 0.2f, 0.05f, 0};
    ps->startSpeed = 7;
    ps->gravityModifier = 0.6f;
    ps->rateOverTime = 60;
    ps->startSize = 0.35f;

    auto grid = std::make_shared<Mesh>(*MeshFactory::Box({0.8f, 0.8f, 0.8f}));
    std::shared_ptr<Material> gridMats[4];
    for (int k = 0; k < 4; ++k) gridMats[k] = Material::Lit(boxColors[k]);
    // The smallest square that holds the boxes: 10 give side 4. Zero or a negative count gives
    // side 0, but then the loop does not run, so nothing is divided by it.
    int side = int(std::ceil(std::sqrt(double(std::max(0, extraBoxes)))));
    for (int i = 0; i < extraBoxes; ++i) {
        // Fills rows along x, then steps back in z. With side 4, box 9 is column 1 of row 2: x =
        // (1 - 2) * 2 = -2, z = 74.
        float x = (i % side - side * 0.5f) * 2.0f, z = 70.0f + (i / side) * 2.0f;
        Solid(s, "GridBox", grid, gridMats[i % 4], {x, 0.4f + (i % 7) * 0.3f, z});
    }

    GameObject* canvas = UiFactory::Canvas(s, "Canvas");
    GameObject* panel = UiFactory::Panel(canvas->transform(), "DemoPanel", {0, 0}, {40, 40}, {420, 200},
                                         {0.1f, 0.16f, 0.3f, 1});
    GameObject* text = UiFactory::Label(panel->transform(), "DemoText", "Press the button", 34, {0.5f, 1},
                                        {0, -12}, {400, 64});
    GameObject* button = UiFactory::Button(panel->transform(), "DemoButton", "Click me", {0.5f, 0}, {0, 22},
                                           {220, 76}, {0.98f, 0.62f, 0.12f, 1}, "star");
    auto* ctl = s.CreateObject("DemoController")->AddComponent<DemoController>();
    ctl->label = text->GetComponent<Text>();
    // The handler is named by a string, which the compiler cannot check; renaming the method means
    // changing it here too.
    button->GetComponent<Button>()->Bind(ctl, "OnDemoButton");
}

void BuildDemoScene(eng::Scene& s) { BuildDemoSceneWithBoxes(s, 0); }

}  // namespace game
