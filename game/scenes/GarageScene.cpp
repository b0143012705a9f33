// The "garage" scene: a lit showroom (floor, platform, walls, light strips, lamps), a garage copy
// of every roster car on the platform with its rim sets, spoilers and tyre smoke, the camera that
// orbits the car once dragged, and the customizing controller with its palettes from
// content/garage/palettes.json.
#include "engine/base/Log.h"
#include "engine/systems/platform/Platform.h"
#include "engine/runtime/BlobShadow.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/garage/CameraMove.h"
#include "game/garage/GaragePalettes.h"
#include "game/garage/GarrageEnvironmentActivator.h"
#include "game/garage/carSelection.h"
#include "game/menu/menu_manager.h"
#include "game/state/lookAt.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GarageBuild.h"
#include "game/scenes/MenuBuild.h"
#include "game/garage/wheels_animation.h"
#include "game/scenes/ShowroomCar.h"
#include "game/vehicle/AndroidTouch.h"
#include "game/vehicle/CarLooks.h"

namespace game {

using eng::Color;
using eng::Material;
using eng::MeshFactory;
using eng::Vec3;

namespace {

constexpr float kStageTop = 0.2f;  // the platform's surface height, metres

eng::GameObject* Solid(eng::Scene& s, eng::Transform* parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                       std::shared_ptr<Material> mat, const Vec3& pos, const Vec3& euler = Vec3(0)) {
    eng::GameObject* o = s.CreateObject(name, parent);
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

std::vector<eng::Ref<eng::GameObject>> ChildrenOf(eng::Transform* t) {
    std::vector<eng::Ref<eng::GameObject>> out;
    if (t)
        for (eng::Transform* c : t->Children()) out.emplace_back(&c->gameObject());
    return out;
}

// The rim component of one rim set: its four wheels slide to the car's centre line and back.
void AddRimSwap(eng::GameObject& set) {
    auto* anim = set.AddComponent<wheels_animation>();
    eng::Transform& t = set.transform();
    auto wheel = [&](const char* n) -> eng::GameObject* {
        eng::Transform* w = t.Find(n);
        return w ? &w->gameObject() : nullptr;
    };
    anim->FR = wheel("FR");
    anim->FL = wheel("FL");
    anim->RR = wheel("RR");
    anim->RL = wheel("RL");
    if (anim->FR) anim->FW_Orignal_X_Pos = anim->FR->transform().LocalPosition().x;
    if (anim->RR) anim->RW_Orignal_X_Pos = anim->RR->transform().LocalPosition().x;
    anim->Target_X_Pos = 0;
}

cars BuildGarageCar(eng::Scene& s, int index, eng::Transform& stage) {
    const CarModel& model = CarRoster()[size_t(index)];
    eng::GameObject* car = ShowroomCar(s, index, &stage, kStageTop);
    car->SetName("GarageCar_" + std::to_string(index));
    car->AddComponent<eng::BlobShadow>();
    car->SetActive(false);

    cars c;
    c.Name = model.displayName;
    c.DefaultColor = model.body;
    c.car = car;
    if (eng::Transform* body = car->transform().Find("Body")) {
        auto* mr = body->gameObject().GetComponent<eng::MeshRenderer>();
        // The garage car's own paint, so restyling never touches the level's car.
        if (mr && mr->GetMaterial(0)) mr->SetMaterial(mr->GetMaterial(0)->Clone());
        c.meshRenderer = mr;
    }
    eng::Transform* rims = car->transform().Find("Rims");
    c.rims = ChildrenOf(rims);
    for (auto& r : c.rims) AddRimSwap(*r);
    c.spoilers = ChildrenOf(car->transform().Find("Spoilers"));
    if (eng::Transform* smoke = car->transform().Find("Smoke")) c.Smoke = &smoke->gameObject();
    return c;
}

void BuildShowroom(eng::Scene& s, eng::Transform*& stage, GarrageEnvironmentActivator& env) {
    eng::RenderSettings::Reset();
    eng::RenderSettings::ambientLight = {0.55f, 0.6f, 0.72f, 1};
    eng::RenderSettings::fogColor = {0.05f, 0.06f, 0.1f, 1};
    eng::RenderSettings::fogDensity = 0.002f;
    eng::RenderSettings::skybox = Material::Sky({0.03f, 0.04f, 0.08f, 1}, {0.1f, 0.12f, 0.2f, 1}, {0.04f, 0.04f, 0.06f, 1});
    eng::GameObject* sun = s.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<eng::Light>()->intensity = 1.15f;

    eng::GameObject* set = s.CreateObject("GarageSet");
    eng::Transform* root = &set->transform();
    auto floor = Material::Lit({0.13f, 0.14f, 0.18f, 1}, eng::Texture::Checker(64, 16, {1, 1, 1, 1}, {0.8f, 0.82f, 0.86f, 1}));
    floor->tiling = {6, 6};
    floor->specular = 0.5f;
    Solid(s, root, "Floor", MeshFactory::Box({40, 0.2f, 40}), floor, {0, -0.1f, 0});
    auto wall = Material::Lit({0.16f, 0.18f, 0.26f, 1});
    Solid(s, root, "BackWall", MeshFactory::Box({40, 10, 0.4f}), wall, {0, 5, 12});
    Solid(s, root, "FrontWall", MeshFactory::Box({40, 10, 0.4f}), wall, {0, 5, -14});
    Solid(s, root, "LeftWall", MeshFactory::Box({0.4f, 10, 28}), wall, {-14, 5, 0});
    Solid(s, root, "RightWall", MeshFactory::Box({0.4f, 10, 28}), wall, {14, 5, 0});
    auto cyan = Material::Glow({0.2f, 0.8f, 1.0f, 1});
    auto warm = Material::Glow({1.0f, 0.62f, 0.2f, 1});
    for (float z : {11.7f, -13.7f}) {
        Solid(s, root, "StripHigh", MeshFactory::Box({36, 0.12f, 0.08f}), cyan, {0, 6.5f, z});
        Solid(s, root, "StripLow", MeshFactory::Box({36, 0.08f, 0.08f}), warm, {0, 1.2f, z});
    }

    // The stage: a low platform with a glowing edge; the cars stand on it.
    eng::GameObject* platform = Solid(s, root, "Platform", MeshFactory::Cylinder(3.6f, kStageTop, 48),
                                      Material::Lit({0.5f, 0.53f, 0.6f, 1}), {0, kStageTop / 2, 0});
    platform->GetComponent<eng::MeshRenderer>()->GetMaterial(0)->specular = 0.8f;
    Solid(s, root, "PlatformEdge", MeshFactory::Ring(3.62f, 0.05f, 48, 8), cyan, {0, kStageTop, 0}, {90, 0, 0});
    // The cars ride on the stage: one finger turns it, two scale the car up close.
    eng::GameObject* stageObj = s.CreateObject("Stage");
    stageObj->AddComponent<AndroidTouch>();
    stage = &stageObj->transform();

    // Ceiling lamps and props that small devices go without.
    eng::GameObject* decor = s.CreateObject("GarageDecor", root);
    auto lamp = Material::Glow({1.0f, 0.97f, 0.88f, 1});
    // The beams are a faint haze: unlit, so the pixels they cover (much of the view) pay for a
    // blend and no lighting.
    auto beam = Material::Unlit({1.0f, 0.96f, 0.85f, 0.07f});
    beam->blend = eng::BlendMode::Transparent;
    for (float x : {-3.5f, 3.5f}) {
        Solid(s, &decor->transform(), "Lamp", MeshFactory::Box({2.2f, 0.1f, 0.5f}), lamp, {x, 7.8f, 0});
        Solid(s, &decor->transform(), "LightCone", MeshFactory::Cylinder(1.8f, 7.6f, 24), beam, {x * 0.7f, 3.9f, 0});
    }
    auto tyre = Material::Lit({0.06f, 0.06f, 0.07f, 1});
    for (int i = 0; i < 4; ++i)
        Solid(s, &decor->transform(), "TyreStack", MeshFactory::Cylinder(0.5f, 0.32f, 18), tyre, {-9, 0.16f + i * 0.33f, 8});
    Solid(s, &decor->transform(), "ToolCabinet", MeshFactory::Box({2.6f, 1.8f, 0.8f}), Material::Lit({0.85f, 0.2f, 0.18f, 1}),
          {8.5f, 0.9f, 10.5f});
    if (eng::Platform::DeviceMemoryMb() <= menu_manager::kSmallDeviceMemoryMb) decor->SetActive(false);
    env.garrageSceneObjects.emplace_back(set);
}

void LoadPalettes(carSelection& cs) {
    GaragePalettes p;
    std::string error;
    const std::string path = GaragePalettes::DefaultPath();
    if (!GaragePalettes::Load(path, p, error)) {
        // One clear message; the garage still opens with a single white option per palette.
        eng::Log::Error(error);
        p.body = p.rim = p.smoke = p.glass = {Color::White(), Color::White()};
    }
    cs._PlayerColors = p.body;
    cs._RimColors = p.rim;
    cs._SmokeColor = p.smoke;
    cs._GlassColor = p.glass;
    cs.DefaultRimColor = p.defaultRim;
    cs.DefaultGlassColor = p.defaultGlass;
    cs.lerpTime = p.lerpTime;
    cs.WheelSpeed = p.wheelSpeed;
}

void BuildCamera(eng::Scene& s) {
    eng::GameObject* targetObj = s.CreateObject("CarTarget");
    targetObj->transform().SetPosition({0, 0.75f, 0});
    eng::GameObject* camObj = s.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({3.1f, 1.6f, 3.5f});
    camObj->transform().LookAt(targetObj->transform().Position());
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->farClipPlane = 200;
    auto* look = camObj->AddComponent<lookAt>();
    look->target = targetObj;
    auto* move = camObj->AddComponent<CameraMove>();
    move->_lookAt = look;
    move->target = targetObj;
    // The showroom frames a whole car: a wider orbit than the component's defaults.
    move->distance = 4.9f;
    move->minDistance = 3.6f;
    move->maxDistance = 6.2f;
    move->yMinLimit = 5;
    move->yMaxLimit = 45;
}

}  // namespace

void BuildGarageScene(eng::Scene& scene) {
    eng::GameObject* envObj = scene.CreateObject("GarrageEnvironmentActivator");
    auto* env = envObj->AddComponent<GarrageEnvironmentActivator>();
    eng::Transform* stage = nullptr;
    BuildShowroom(scene, stage, *env);
    BuildCamera(scene);

    auto* cs = scene.CreateObject("carSelection")->AddComponent<carSelection>();
    LoadPalettes(*cs);
    // The materials every car's rims and windows share: the colours chosen here show in the levels.
    cs->rimMat = RimMaterial();
    cs->GlassMat = GlassMaterial();
    cs->VehiclePrice = MenuVehiclePrices();
    for (int i = 0; i < CarCount(); ++i) {
        cs->_PlayerCars.push_back(BuildGarageCar(scene, i, *stage));
        CarTextures skins;
        skins.Name = CarRoster()[size_t(i)].displayName;
        skins._textures = BodyTextures(i);
        cs->_textures._cars.push_back(std::move(skins));
    }
    BuildGaragePanels(scene, *cs);
}

}  // namespace game
