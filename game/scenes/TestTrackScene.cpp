// Builds the test track: see TestTrack.h for the layout.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/DrivingControls.h"
#include "game/scenes/PlatformMover.h"
#include "game/scenes/TestTrack.h"
#include "game/stunt/PillarFoam.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Vec3;
namespace math = eng::math;

namespace {

struct Palette {
    std::shared_ptr<eng::Material> road = eng::Material::Lit({0.22f, 0.23f, 0.26f});
    std::shared_ptr<eng::Material> stripe = eng::Material::Lit({0.95f, 0.95f, 0.9f});
    std::shared_ptr<eng::Material> rail = eng::Material::Lit({0.95f, 0.35f, 0.1f});
    std::shared_ptr<eng::Material> ramp = eng::Material::Lit({0.98f, 0.78f, 0.1f});
    std::shared_ptr<eng::Material> pillar = eng::Material::Lit({0.55f, 0.55f, 0.6f});
    std::shared_ptr<eng::Material> platform = eng::Material::Lit({0.2f, 0.55f, 0.95f});
};

// A solid road slab whose top face is at the centre's height, turned `yaw` degrees about y and
// tilted `pitch` degrees (negative rises ahead).
GameObject* Slab(eng::Scene& s, const std::string& name, const Vec3& topCentre, const Vec3& size,
                 float yaw, float pitch, std::shared_ptr<eng::Material> mat, GameObject* parent = nullptr) {
    GameObject* o = s.CreateObject(name, parent ? &parent->transform() : nullptr);
    const eng::Quat rot = math::Euler(pitch, yaw, 0);
    o->transform().SetPositionAndRotation(topCentre - rot * Vec3(0, size.y / 2, 0), rot);
    o->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box(size), std::move(mat));
    o->AddComponent<eng::BoxCollider>()->size = size;
    return o;
}

// A drivable surface: one static triangle mesh through a list of cross-sections (left and right
// edge points), so wheels roll over it without seams.
GameObject* Surface(eng::Scene& s, const std::string& name, const std::vector<std::pair<Vec3, Vec3>>& sections,
                    bool closed, GameObject* parent) {
    GameObject* o = s.CreateObject(name, parent ? &parent->transform() : nullptr);
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    for (auto& [l, r] : sections) {
        v.push_back(l);
        v.push_back(r);
    }
    const uint32_t n = uint32_t(sections.size());
    for (uint32_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        const uint32_t a = 2 * i, b = 2 * ((i + 1) % n);
        // Two triangles per quad, wound so their faces look up.
        idx.insert(idx.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
    o->AddComponent<eng::MeshCollider>()->SetTriangles(std::move(v), std::move(idx));
    return o;
}

// A straight road along z: a slab to look at and a seamless surface to drive on.
void Road(eng::Scene& s, const std::string& name, const Vec3& topCentre, const Vec3& size,
          std::shared_ptr<eng::Material> mat, GameObject* parent) {
    GameObject* look = s.CreateObject(name, &parent->transform());
    look->transform().SetPosition(topCentre - Vec3(0, size.y / 2, 0));
    look->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box(size), std::move(mat));
    std::vector<std::pair<Vec3, Vec3>> sections;
    const int pieces = std::max(1, int(std::ceil(size.z / 25)));
    for (int i = 0; i <= pieces; ++i) {
        const float z = topCentre.z - size.z / 2 + size.z * i / pieces;
        sections.push_back({{topCentre.x - size.x / 2, topCentre.y, z}, {topCentre.x + size.x / 2, topCentre.y, z}});
    }
    Surface(s, name + "_Surface", sections, false, parent);
}

// A painted centre line: looks only, nothing to drive over.
void Stripe(eng::Scene& s, const Vec3& at, float length, std::shared_ptr<eng::Material> mat, GameObject* parent) {
    GameObject* o = s.CreateObject("Stripe", &parent->transform());
    o->transform().SetPosition(at);
    o->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box({0.3f, 0.01f, length}), std::move(mat));
}

void Pillar(eng::Scene& s, const Vec3& top, Palette& p) {
    const float h = top.y - TestTrack::kWaterHeight;
    GameObject* o = s.CreateObject("Pillar");
    o->transform().SetPosition({top.x, top.y - h / 2 - 1, top.z});
    o->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box({2.5f, h, 2.5f}), p.pillar);
}

void BuildStrip(eng::Scene& s, Palette& p) {
    GameObject* strip = s.CreateObject("Strip");
    const float w = TestTrack::kRoadHalfWidth * 2;
    // Start straight with rails.
    Road(s, "Road_Start", {0, 0, 55}, {w, 1, 130}, p.road, strip);
    for (float x : {-TestTrack::kRoadHalfWidth - 0.3f, TestTrack::kRoadHalfWidth + 0.3f})
        Slab(s, "Rail", {x, 0.7f, 50}, {0.5f, 0.7f, 110}, 0, 0, p.rail, strip);
    for (float z = 0; z < 120; z += 12) Stripe(s, {0, 0.005f, z}, 5, p.stripe, strip);
    // Ramp: up kRampHeight over the ramp's length.
    const float len = TestTrack::kRampEndZ - TestTrack::kRampStartZ;
    const float angle = std::atan2(TestTrack::kRampHeight, len) * math::kRad2Deg;
    const float slant = std::sqrt(len * len + TestTrack::kRampHeight * TestTrack::kRampHeight);
    GameObject* ramp = Slab(s, "Ramp", {0, TestTrack::kRampHeight / 2, (TestTrack::kRampStartZ + TestTrack::kRampEndZ) / 2},
                            {w, 0.6f, slant}, 0, -angle, p.ramp, strip);
    ramp->GetComponent<eng::BoxCollider>()->SetEnabled(false);  // driven on through its surface
    Surface(s, "Ramp_Surface", {{{-w / 2, 0, TestTrack::kRampStartZ}, {w / 2, 0, TestTrack::kRampStartZ}},
                                {{-w / 2, TestTrack::kRampHeight, TestTrack::kRampEndZ}, {w / 2, TestTrack::kRampHeight, TestTrack::kRampEndZ}}},
            false, strip);
    // Landing road after the gap, the moving platform, the run-out with an end wall.
    Road(s, "Road_Landing", {0, 0, (TestTrack::kLandingStartZ + 241) / 2}, {w + 2, 1, 241 - TestTrack::kLandingStartZ}, p.road, strip);
    GameObject* plat = Slab(s, "Platform", {0, 0, TestTrack::kPlatformZ}, {w, 1, 20}, 0, 0, p.platform, strip);
    plat->transform().SetParent(nullptr);
    auto* body = plat->AddComponent<eng::Rigidbody>();
    body->SetKinematic(true);
    plat->AddComponent<PlatformMover>();
    Road(s, "Road_End", {0, 0, (261.4f + TestTrack::kStripEndZ) / 2}, {w, 1, TestTrack::kStripEndZ - 261.4f}, p.road, strip);
    Slab(s, "EndWall", {0, 2, TestTrack::kStripEndZ + 0.5f}, {w, 2, 1}, 0, 0, p.rail, strip);
    for (float z : {20.0f, 80.0f, 128.0f, 180.0f, 225.0f, 290.0f, 340.0f}) Pillar(s, {0, -1, z}, p);

    // The route a computer driver takes down the strip: fast enough at the ramp to clear the gap.
    GameObject* routeObj = s.CreateObject("StripRoute");
    auto* route = routeObj->AddComponent<vk::WaypointContainer>();
    route->closed = false;
    const float speeds[][2] = {{10, 120}, {60, 120}, {110, 115}, {TestTrack::kRampEndZ, 110},
                               {200, 80}, {240, 50}, {TestTrack::kPlatformZ, 45}, {300, 40}, {350, 0}};
    for (auto& sp : speeds) route->AddWaypoint({0, 0, sp[0]}, sp[1]);
}

void BuildSpeedway(eng::Scene& s, Palette& p) {
    const Vec3 a = TestTrack::kSpeedwayStart;
    GameObject* way = s.CreateObject("Speedway");
    Road(s, "Road_Speedway", {a.x, 0, a.z + 1280}, {16, 1, 2600}, p.road, way);
    for (float z = a.z; z < a.z + 2560; z += 20) Stripe(s, {a.x, 0.005f, z}, 8, p.stripe, way);
    for (float z = a.z + 100; z < a.z + 2560; z += 300) Pillar(s, {a.x, -1, z}, p);
}

// The oval's centre line at parameter u in [0, 1): anticlockwise seen from above.
Vec3 OvalPoint(float u, float* yawOut) {
    const Vec3 c = TestTrack::kOvalCentre;
    const float L = TestTrack::kOvalHalfStraight * 2, R = TestTrack::kOvalRadius;
    const float arc = math::kPi * R, total = 2 * L + 2 * arc;
    float d = u * total;
    Vec3 p;
    float yaw;
    if (d < L) {  // east straight, heading north
        p = {c.x + R, 0, c.z - L / 2 + d};
        yaw = 0;
    } else if ((d -= L) < arc) {  // north curve, turning west
        const float t = d / R;
        p = {c.x + R * std::cos(t), 0, c.z + L / 2 + R * std::sin(t)};
        yaw = -t * math::kRad2Deg;
    } else if ((d -= arc) < L) {  // west straight, heading south
        p = {c.x - R, 0, c.z + L / 2 - d};
        yaw = 180;
    } else {  // south curve, turning east
        d -= L;
        const float t = d / R;
        p = {c.x - R * std::cos(t), 0, c.z - L / 2 - R * std::sin(t)};
        yaw = 180 - t * math::kRad2Deg;
    }
    if (yawOut) *yawOut = yaw;
    return p;
}

void BuildOval(eng::Scene& s, Palette& p) {
    GameObject* oval = s.CreateObject("Oval");
    const float w = TestTrack::kRoadHalfWidth * 2;
    const float L = TestTrack::kOvalHalfStraight * 2, R = TestTrack::kOvalRadius;
    const float total = 2 * L + 2 * math::kPi * R;
    // Slabs along the centre line, long enough to close the seams at the outer edge.
    const int pieces = 96;
    const float step = total / pieces;
    const float outer = step * (R + TestTrack::kRoadHalfWidth) / R + 0.6f;
    for (int i = 0; i < pieces; ++i) {
        float yaw;
        Vec3 c = OvalPoint((i + 0.5f) / pieces, &yaw);
        GameObject* piece = Slab(s, "Road_Oval", c, {w, 1, outer}, yaw, 0, p.road, oval);
        piece->GetComponent<eng::BoxCollider>()->SetEnabled(false);
        if (i % 8 == 0) Pillar(s, {c.x, -1, c.z}, p);
    }
    std::vector<std::pair<Vec3, Vec3>> ring;
    for (int i = 0; i < 192; ++i) {
        float yaw;
        const Vec3 c = OvalPoint(i / 192.0f, &yaw);
        const Vec3 right = math::Euler(0, yaw, 0) * Vec3(TestTrack::kRoadHalfWidth, 0, 0);
        ring.push_back({c - right, c + right});
    }
    Surface(s, "Oval_Surface", ring, true, oval);
    GameObject* routeObj = s.CreateObject("OvalRoute");
    auto* route = routeObj->AddComponent<vk::WaypointContainer>();
    route->closed = true;
    const int points = 40;
    for (int i = 0; i < points; ++i) {
        float yaw;
        Vec3 c = OvalPoint(float(i) / points, &yaw);
        const bool straight = std::fmod(yaw + 360.0f, 180.0f) < 0.5f;
        route->AddWaypoint(c, straight ? 110.0f : 75.0f);
    }
}

}  // namespace

float TestTrack::OvalOffset(const Vec3& q) {
    const Vec3 c = kOvalCentre;
    const float L = kOvalHalfStraight * 2;
    // Nearest point of the centre line: a straight beside the centre, or a curve's arc.
    const float dz = q.z - c.z;
    Vec3 flat{q.x - c.x, 0, dz};
    if (std::fabs(dz) <= L / 2) return std::fabs(std::fabs(flat.x) - kOvalRadius);
    const Vec3 arcCentre{0, 0, dz > 0 ? L / 2 : -L / 2};
    return std::fabs(glm::length(flat - arcCentre) - kOvalRadius);
}

void TestTrack::Build(eng::Scene& s) {
    eng::RenderSettings::Reset();
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = {0.62f, 0.76f, 0.9f};
    eng::RenderSettings::fogDensity = 0.0022f;
    eng::RenderSettings::skybox = eng::Material::Sky({0.22f, 0.48f, 0.9f}, {0.7f, 0.84f, 0.95f}, {0.2f, 0.35f, 0.5f});

    GameObject* sun = s.CreateObject("Sun");
    sun->AddComponent<eng::Light>();
    sun->transform().SetRotation(math::Euler(48, -35, 0));
    GameObject* water = s.CreateObject("Water");
    water->SetTag("water");
    water->transform().SetPosition({60, kWaterHeight, 600});
    water->AddComponent<eng::MeshRenderer>(eng::MeshFactory::WaterPlane(4000), eng::Material::Water({0.1f, 0.42f, 0.62f}));
    water->AddComponent<PillarFoam>()->pillarName = "Pillar";

    Palette p;
    BuildStrip(s, p);
    BuildSpeedway(s, p);
    BuildOval(s, p);

    // The player's car and its camera and controls.
    // The car chosen in the garage ("CurrentVehicle"), the starter car when none is.
    int index = eng::Prefs::GetInt(SaveKeys::CurrentVehicle, 0);
    if (index < 0 || index >= CarCount()) index = 0;
    GameObject* car = eng::Instantiate(*PlayerCarTemplate(index), kStripStart, math::Euler(0, 0, 0));
    car->SetName("PlayerCar");
    auto* chase = CreateChaseCamera(s);
    chase->SetTarget(car->GetComponent<vk::CarController>());
    CreateDrivingHud(s);
}

}  // namespace game
