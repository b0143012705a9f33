// The world around the course: sun, fog, the sky variants and their weather, the water with its
// boundary, and the camera rig.
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/CourseLook.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/StuntProps.h"
#include "game/state/Careers.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelFile.h"
#include "game/stunt/PillarFoam.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

namespace game {

using eng::Color;
using eng::Material;
using eng::MeshFactory;
using eng::Vec3;

void BuildEnvironment(eng::Scene& scene, GameManager& gm, const LevelFile* lf) {
    eng::RenderSettings::Reset();
    // The course's look: fog, sun, the three sky variants and their weather.
    const CourseLookData* look = lf && !lf->look.empty() ? FindCourseLook(lf->look) : nullptr;
    if (!look) look = &DefaultCourseLook();
    ApplyCourseLook(scene, gm, *look);

    // The water: a wide moving plane with the boundary's trigger just under its surface.
    eng::GameObject* water = scene.CreateObject("Water");
    water->SetTag("water");
    eng::GameObject* surface = scene.CreateObject("Surface", &water->transform());
    surface->AddComponent<eng::MeshRenderer>(MeshFactory::WaterPlane(3000), Material::Water(look->water));
    auto* box = water->AddComponent<eng::BoxCollider>();
    box->center = {0, -2, 0};
    box->size = {3000, 4, 3000};
    box->SetTrigger(true);
    water->AddComponent<Boundary>();
    water->AddComponent<PillarFoam>();
    water->SetActive(false);
    gm.Water = water;
    gm.WaterSplash = WaterSplashTemplate();

    gm.WaterPos.assign(careers::kLevelCount, {});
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
