// The world around the course: sun, fog, the sky variants and their weather, the water with its
// boundary, and the camera rig.
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/StuntProps.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelFile.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

namespace game {

using eng::Color;
using eng::Material;
using eng::MeshFactory;
using eng::Vec3;

namespace {

// Drifting motes over the course for the "weather" of a sky variant (rain streaks, haze).
eng::GameObject* Weather(eng::Scene& scene, const std::string& name, const Color& colour, int count, Vec3 size) {
    eng::GameObject* w = scene.CreateObject(name);
    auto mat = Material::Transparent(colour);
    auto mesh = MeshFactory::Box(size);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* m = scene.CreateObject("Mote", &w->transform());
        const float a = i * 2.399963f, r = 20.0f + (i * 37 % 180);
        m->transform().SetLocalPosition({std::cos(a) * r, 35.0f + (i * 13 % 40), 150.0f + std::sin(a) * r});
        m->AddComponent<eng::MeshRenderer>(mesh, mat);
    }
    auto* spin = w->AddComponent<Spinner>();
    spin->degreesPerSecond = 4;
    w->SetActive(false);
    return w;
}

}  // namespace

void BuildEnvironment(eng::Scene& scene, GameManager& gm, const LevelFile* lf) {
    eng::RenderSettings::Reset();
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = {0.72f, 0.84f, 0.95f, 1};
    eng::RenderSettings::fogDensity = 0.0022f;
    eng::RenderSettings::skybox = Material::Sky({0.22f, 0.48f, 0.9f, 1}, {0.75f, 0.87f, 0.98f, 1}, {0.2f, 0.35f, 0.5f, 1});

    eng::GameObject* sun = scene.CreateObject("Sun");
    sun->transform().SetEulerAngles({48, -35, 0});
    sun->AddComponent<eng::Light>()->intensity = 1.1f;

    gm.skyBox = {Material::Sky({0.2f, 0.45f, 0.88f, 1}, {0.78f, 0.88f, 0.98f, 1}, {0.2f, 0.35f, 0.5f, 1}),
                 Material::Sky({0.35f, 0.22f, 0.5f, 1}, {0.98f, 0.6f, 0.35f, 1}, {0.3f, 0.2f, 0.3f, 1}),
                 Material::Sky({0.45f, 0.5f, 0.56f, 1}, {0.7f, 0.72f, 0.75f, 1}, {0.3f, 0.33f, 0.36f, 1})};
    gm.weather = {eng::Ref<eng::GameObject>(),
                  Weather(scene, "weather_sunset", {1.0f, 0.8f, 0.5f, 0.35f}, 40, {0.3f, 0.3f, 0.3f}),
                  Weather(scene, "weather_rain", {0.8f, 0.85f, 0.95f, 0.45f}, 120, {0.05f, 1.4f, 0.05f})};

    // The water: a wide moving plane with the boundary's trigger just under its surface.
    eng::GameObject* water = scene.CreateObject("Water");
    water->SetTag("water");
    eng::GameObject* surface = scene.CreateObject("Surface", &water->transform());
    surface->AddComponent<eng::MeshRenderer>(MeshFactory::WaterPlane(3000, 120), Material::Water({0.1f, 0.45f, 0.65f, 1}));
    auto* box = water->AddComponent<eng::BoxCollider>();
    box->center = {0, -2, 0};
    box->size = {3000, 4, 3000};
    box->SetTrigger(true);
    water->AddComponent<Boundary>();
    water->SetActive(false);
    gm.Water = water;
    gm.WaterSplash = WaterSplashTemplate();

    gm.WaterPos.assign(50, {});
    if (lf) {
        eng::GameObject* mark = scene.CreateObject("WaterPos_" + std::to_string(lf->index));
        mark->transform().SetPosition(LevelToWorld(lf->index, {0, lf->waterHeight, 0}));
        gm.WaterPos[lf->index] = mark;
    }
}

eng::Camera* BuildCameraRig(eng::Scene& scene) {
    vk::ChaseCamera* chase = CreateChaseCamera(scene);
    eng::Camera* cam = chase->gameObject().GetComponentInChildren<eng::Camera>(true);
    cam->farClipPlane = 1500;
    return cam;
}

}  // namespace game
