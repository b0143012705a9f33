// Builds the props showcase: see PropsShowcase.h for the layout.
#include <string>
#include <vector>

#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/props/CannonFire.h"
#include "game/props/DayNightController.h"
#include "game/props/MovePosition.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/DrivingControls.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/PropsShowcase.h"
#include "game/state/SaveKeys.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

using eng::GameObject;
using eng::Vec3;
namespace math = eng::math;

namespace {

GameObject* Place(eng::Scene& s, GameObject& root, const std::string& tmpl, const Vec3& at, float yaw = 0) {
    GameObject* t = CourseTemplate(tmpl);
    if (!t) return nullptr;
    GameObject* o = eng::Instantiate(*t, at, math::Euler(0, yaw, 0), &root.transform());
    (void)s;
    return o;
}

// The road down the middle (with a gap that the slide-in bridge fills) and a row of plain pads
// either side for the exhibits.
void LayRoad(eng::Scene& s, GameObject& root, float bridgeGapZ) {
    for (float z = -10; z < PropsShowcase::kRoadEndZ; z += 20)
        if (std::abs(z - bridgeGapZ) > 1) Place(s, root, "Road", {0, 0, z});
    for (float z = 30; z < PropsShowcase::kRoadEndZ - 40; z += 20)
        for (float side : {-1.0f, 1.0f}) Place(s, root, "Pad", {side * PropsShowcase::kBayX, 0, z});
    GameObject* wall = Place(s, root, "MountainWall", {0, 0, PropsShowcase::kRoadEndZ + 2}, 90);
    (void)wall;
}

}  // namespace

void PropsShowcase::Build(eng::Scene& s) {
    eng::RenderSettings::Reset();
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogDensity = 0.002f;
    eng::RenderSettings::skybox = eng::RenderSettings::SkyClearDay();

    GameObject* sun = s.CreateObject("Sun");
    sun->AddComponent<eng::Light>()->intensity = 1.1f;
    sun->transform().SetRotation(math::Euler(50, -30, 0));
    GameObject* water = s.CreateObject("Water");
    water->SetTag("water");
    water->transform().SetPosition({0, kWaterHeight, 300});
    water->AddComponent<eng::MeshRenderer>(eng::MeshFactory::WaterPlane(3000), eng::Material::Water({0.1f, 0.45f, 0.65f, 1}));
    auto* sea = water->AddComponent<eng::BoxCollider>();
    sea->center = {0, -1, 0};
    sea->size = {3000, 2, 3000};
    sea->SetTrigger(true);

    GameObject* root = s.CreateObject("Props");
    const float bridgeZ = 195;  // its deck fills the road's gap from 200 to 220
    LayRoad(s, *root, bridgeZ + 15);

    // On the road, in driving order.
    Place(s, *root, "CarrierStartLight", {0, 0, 0});
    Place(s, *root, "StartLight", {0, 0, 16});
    Place(s, *root, "HiddenArrows", {0, 0, 60});
    Place(s, *root, "GhostArch", {0, 0, 90});
    Place(s, *root, "DustZone", {0, 0, 120});
    Place(s, *root, "SlideInBridge", {0, 0, bridgeZ});
    // Left bay: the cannon firing down the bay onto a crack mark, the hazards that hit.
    if (GameObject* cannon = Place(s, *root, "Cannon", {-kBayX, 0, 140}))
        cannon->GetComponentInChildren<CannonFire>()->_force = 300 * 20;  // lands on the mark
    Place(s, *root, "CrackMark", {-kBayX, 0, 155});
    Place(s, *root, "CrateHeap", {-kBayX, 0, 40});
    const char* left[] = {"Pendulum", "SwingingBarrier", "SpinningHammer", "BlastBody", "SlidingPlatform", "CollapsingPatch"};
    for (int i = 0; i < 6; ++i) Place(s, *root, left[i], {-kBayX, 0, 240.0f + i * 45});
    // Right bay: the turning and moving platforms and the effects.
    const char* right[] = {"Turntable", "SpinningBlock", "BobbingPlatform", "OrbitingBall", "RotationZone",
                           "Sparkles", "DelayedSign", "SmokePuff"};
    for (int i = 0; i < 8; ++i) Place(s, *root, right[i], {kBayX, 0, 240.0f + i * 38});
    Place(s, *root, "FacingSign", {kBayX, 0, 70});
    if (GameObject* day = Place(s, *root, "DayNight", {0, 0, 0}))
        if (auto* d = day->GetComponent<DayNightController>()) {
            d->currentTimeOfDay = 0.4f;  // late morning, turning slowly toward the evening
            d->timeMultiplier = 0.25f;
        }

    // The route down the road's centre, and the player's car in the cradle.
    auto* route = s.CreateObject("ShowcaseRoute")->AddComponent<vk::WaypointContainer>();
    route->closed = false;
    for (float z = 4; z <= kRoadEndZ - 20; z += 40) route->AddWaypoint({0, 0, z}, z > kRoadEndZ - 60 ? 20.0f : 55.0f);
    int index = eng::Prefs::GetInt(SaveKeys::CurrentVehicle, 0);
    if (index < 0 || index >= CarCount()) index = 0;
    GameObject* car = eng::Instantiate(*PlayerCarTemplate(index), {0, 3.2f, 0}, math::Euler(0, 0, 0));
    car->SetName("PlayerCar");
    auto* chase = CreateChaseCamera(s);
    chase->SetTarget(car->GetComponent<vk::CarController>());
    CreateDrivingHud(s);
}

}  // namespace game
