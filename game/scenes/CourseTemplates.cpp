// The course pieces every stunt level is made of, built once into the template holder. Sizes are
// the level's own units (the level root grows them by 1.2). Road surfaces sit at y = 0 of their
// piece; pieces are centred on their origin along x and z.
#include <algorithm>
#include <functional>
#include <cmath>
#include <map>

#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/systems/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/CoinLook.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/PropTemplates.h"
#include "game/scenes/StuntProps.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/CheckPoint.h"
#include "game/stunt/CheckPointCounter.h"
#include "game/stunt/CoinChime.h"
#include "game/stunt/Finish.h"
#include "game/stunt/GateBoom.h"
#include "game/stunt/GasInput.h"
#include "game/stunt/MountainBoundry.h"
#include "game/stunt/Reset_Bridge.h"
#include "game/stunt/MoveDiamond.h"
#include "game/stunt/coin_collection.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/stunt/enableReset.h"
#include "game/scenes/CameraTemplates.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Material;
using eng::MeshFactory;
using eng::Vec3;

namespace {

// Procedural textures of the course: a blue ramp deck with white chevrons pointing up the slope
// (u across the deck, v along it, one texture per 4 m).
std::shared_ptr<eng::Texture> ChevronDeck() {
    const int n = 64;
    auto t = std::make_shared<eng::Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            const float band = std::fmod(v + std::fabs(u - 0.5f) * 0.9f + 1.0f, 1.0f);
            const bool edge = u < 0.05f || u > 0.95f;
            eng::Color c{0.16f, 0.42f, 0.86f, 1};
            if (band < 0.28f) c = {0.96f, 0.97f, 1.0f, 1};
            if (edge) c = {0.98f, 0.82f, 0.12f, 1};
            t->SetPixel(x, y, c);
        }
    return t;
}

// Deck planks running across the road, four to a texture, with a dark seam and a little grain.
std::shared_ptr<eng::Texture> Planks() {
    const int n = 64;
    auto t = std::make_shared<eng::Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int plank = y / 16;
            const float grain = 0.06f * std::sin(x * 0.7f + plank * 2.1f) + 0.05f * float((plank * 7) % 3);
            eng::Color c{0.46f + grain, 0.3f + grain * 0.7f, 0.18f + grain * 0.4f, 1};
            if (y % 16 < 2) c = {0.2f, 0.13f, 0.08f, 1};
            t->SetPixel(x, y, c);
        }
    return t;
}

// A material whose texture repeats every `metres` of a mesh measured in metres (boxes).
std::shared_ptr<Material> Tiled(const Color& c, std::shared_ptr<eng::Texture> tex, eng::Vec2 metres) {
    auto m = Material::Lit(c, std::move(tex));
    m->tiling = {1.0f / metres.x, 1.0f / metres.y};
    return m;
}

struct Palette {
    // Dark asphalt for the slabs; the painted surface (edge lines, dashed centre line, red kerb
    // strip) is a thin decal on top, fitted to a 10 wide piece, repeating every 8 m.
    std::shared_ptr<Material> asphalt = Material::Lit({0.2f, 0.21f, 0.24f, 1});
    std::shared_ptr<Material> roadPaint = Tiled({0.78f, 0.78f, 0.8f, 1}, eng::Texture::Road(), {10, 8});
    // The bend's surface is measured across 0..1 and along in 8 m steps already.
    std::shared_ptr<Material> curvedRoad = Material::Lit({0.78f, 0.78f, 0.8f, 1}, eng::Texture::Road());
    // Red and white kerb stripes on every rail, one stripe pair a metre.
    std::shared_ptr<Material> rail = Tiled({1, 1, 1, 1}, eng::Texture::Stripes(64, {0.9f, 0.12f, 0.1f, 1}, {0.97f, 0.97f, 0.97f, 1}),
                                           {2, 2});
    std::shared_ptr<Material> ramp = Tiled({1, 1, 1, 1}, ChevronDeck(), {1, 0.5f});
    std::shared_ptr<Material> rampSide = Tiled({1, 1, 1, 1}, eng::Texture::Stripes(64, {0.98f, 0.8f, 0.1f, 1}, {0.1f, 0.1f, 0.12f, 1}),
                                               {2, 2});
    std::shared_ptr<Material> rampBody = Material::Lit({0.12f, 0.3f, 0.62f, 1});
    std::shared_ptr<Material> wood = Tiled({1, 1, 1, 1}, Planks(), {2, 2});
    std::shared_ptr<Material> rock = Tiled({1, 1, 1, 1}, eng::Texture::Noise(64, {0.5f, 0.43f, 0.36f, 1}, 0.35f, 11), {6, 6});
    std::shared_ptr<Material> pillar = Material::Lit({0.7f, 0.72f, 0.75f, 1});
    std::shared_ptr<Material> pier = Material::Lit({0.58f, 0.6f, 0.64f, 1});
    std::shared_ptr<Material> gateGlow = Material::Glow({0.2f, 0.9f, 1.0f, 0.9f});
    std::shared_ptr<Material> gateVeil = Material::Glow({0.2f, 0.9f, 1.0f, 0.22f});
    std::shared_ptr<Material> finishGlow = Material::Glow({0.3f, 1.0f, 0.4f, 0.9f});
    std::shared_ptr<Material> gold = Material::Glow({1.0f, 0.8f, 0.1f, 1});
    std::shared_ptr<Material> gas = Material::Glow({1.0f, 0.3f, 0.6f, 0.6f});
    std::shared_ptr<Material> reset = Material::Transparent({0.3f, 0.6f, 1.0f, 0.35f});
};

Palette& P() {
    static Palette p;
    return p;
}

eng::Scene& Holder() { return eng::SceneManager::Templates(); }

// Every course template is a child of one container in the template holder.
GameObject* Container() {
    if (GameObject* c = Holder().Find("StuntCourseTemplates")) return c;
    return Holder().CreateObject("StuntCourseTemplates");
}

}  // namespace

GameObject* NewTemplate(const std::string& name) { return Holder().CreateObject(name, &Container()->transform()); }

namespace {

// A pier from under a piece down into the sea, so the course reads as standing high over water.
void Pier(GameObject& o, float width) {
    AddBoxModel(o.transform(), "Pier", {0, -31, 0}, {width, 60, 1.2f}, P().pier);
}

// A road slab (asphalt gets its painted lines) and, when `rails`, low striped rails on both edges.
void RoadSlab(GameObject& o, float width, bool rails, std::shared_ptr<Material> surface) {
    GameObject* slab = Holder().CreateObject("Surface", &o.transform());
    slab->transform().SetLocalPosition({0, -0.5f, 0});
    AddSolidBox(*slab, {width, 1, 20}, surface);
    if (surface == P().asphalt) AddBoxModel(o.transform(), "Paint", {0, 0.01f, 0}, {width, 0.02f, 20}, P().roadPaint);
    if (!rails) return;
    for (float s : {-1.0f, 1.0f}) {
        GameObject* r = Holder().CreateObject(s < 0 ? "RailL" : "RailR", &o.transform());
        r->transform().SetLocalPosition({s * (width / 2 - 0.2f), 0.4f, 0});
        AddSolidBox(*r, {0.4f, 0.8f, 20}, P().rail);
    }
}

GameObject* MakeRoad() {
    GameObject* o = NewTemplate("Road");
    RoadSlab(*o, 10, true, P().asphalt);
    Pier(*o, 2.5f);
    return o;
}

// A bend: the road's own surface and rails along an arc (see RoadCurve).
GameObject* MakeCurvedRoad() {
    GameObject* o = NewTemplate("CurvedRoad");
    auto* r = o->AddComponent<eng::MeshRenderer>();
    r->SetMaterials({P().curvedRoad, P().rail});
    o->AddComponent<RoadCurve>();
    return o;
}

// A plain slab without rails: the joint of two road pieces meeting at an angle.
GameObject* MakePad() {
    GameObject* o = NewTemplate("Pad");
    RoadSlab(*o, 10, false, P().asphalt);
    Pier(*o, 3.0f);
    return o;
}

GameObject* MakeNarrowBridge() {
    GameObject* o = NewTemplate("NarrowBridge");
    RoadSlab(*o, 4, false, P().wood);
    Pier(*o, 1.2f);
    return o;
}

// A kicker 10 wide and 20 long: its surface curves up from flat at the back end to 4 high at the
// front (the lip, about 22 degrees), so cars roll onto it smoothly and leave it flying. A landing
// ramp is the same curve the other way: steep at its top, flat where it meets the road.
//
// Both edges carry a low kerb along the curve, in line with the road's rails, so a car that comes
// onto a ramp off-centre is turned along it instead of dropping off its side, and a car landing
// wide is caught.
constexpr float kRampKerbHeight = 0.8f;  // as the road's rails, which a car's wall feelers see
constexpr float kRampKerbWidth = 0.4f;

std::vector<eng::PathFrame> KickerFrames(bool falling) {
    std::vector<eng::PathFrame> frames;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / n;
        const float z = -10 + 20 * t;
        const float y = falling ? 4 * (1 - t) * (1 - t) : 4 * t * t;
        const float slope = falling ? -8 * (1 - t) / 20 : 8 * t / 20;  // dy/dz
        eng::PathFrame f;
        f.position = {0, y, z};
        f.right = {1, 0, 0};
        f.up = glm::normalize(Vec3(0, 1, -slope));
        f.distance = 20 * t;
        frames.push_back(f);
    }
    return frames;
}

// What a car touches of a kerb: its inner face and its top, along both edges of a deck `width`
// wide. (The deck's own mesh also has the slab's sides, underside and end caps, which stand above
// y = 0 on a ramp; they are left out of the collider, as on the road pieces.)
void AddKerbTriangles(const std::vector<eng::PathFrame>& frames, float width, std::vector<Vec3>& v,
                      std::vector<uint32_t>& idx) {
    const float hw = width / 2;
    auto quad = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
        const uint32_t base = uint32_t(v.size());
        v.insert(v.end(), {a, b, c, d});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (float side : {-1.0f, 1.0f})
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const eng::PathFrame &a = frames[i], &b = frames[i + 1];
            auto at = [&](const eng::PathFrame& f, float inset, float lift) {
                return f.position + f.right * ((hw - inset) * side) + f.up * lift;
            };
            quad(at(a, kRampKerbWidth, 0), at(b, kRampKerbWidth, 0), at(b, kRampKerbWidth, kRampKerbHeight),
                 at(a, kRampKerbWidth, kRampKerbHeight));
            quad(at(a, kRampKerbWidth, kRampKerbHeight), at(b, kRampKerbWidth, kRampKerbHeight),
                 at(b, 0, kRampKerbHeight), at(a, 0, kRampKerbHeight));
        }
}

GameObject* MakeRamp(const std::string& name, bool falling) {
    GameObject* o = NewTemplate(name);
    GameObject* w = Holder().CreateObject("Kicker", &o->transform());
    const std::vector<eng::PathFrame> frames = KickerFrames(falling);
    constexpr float kWidth = 10;
    auto mesh = MeshFactory::Extrude(frames, kWidth, 0.5f, kRampKerbHeight, kRampKerbWidth, 8);
    // Deck in sub-mesh 0; the kerbs, the slab's sides and underside in sub-mesh 1.
    w->AddComponent<eng::MeshRenderer>(mesh, P().ramp)->SetMaterial(P().rampSide, 1);
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    RoadColliderTriangles(*mesh, false, v, idx);
    AddKerbTriangles(frames, kWidth, v, idx);
    w->AddComponent<eng::MeshCollider>()->SetTriangles(std::move(v), std::move(idx));
    // A filled body under the curve in steps that stay below the deck, so the ramp reads as
    // solid from the side.
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        const float t0 = float(i) / steps;
        const float h = 4 * t0 * t0 - 0.5f;
        if (h < 0.1f) continue;
        const float z = -10 + 20 * (i + 0.5f) / steps;
        AddBoxModel(o->transform(), "Fill", {0, h / 2, falling ? -z : z}, {9.4f, h, 20.0f / steps}, P().rampBody);
    }
    return o;
}

// A gate: origin 5 above the road. Child 0 is the glowing marker (hidden once passed), child 1
// the boom's hinge, child 2 the boom's trigger; then the pillars.
//
// The boom hangs across the top of the opening from a hinge on the right pillar. It is built
// pointing up from the hinge and laid across by the hinge's z angle of 90, so the swing that
// lowers that angle lifts the far end up and over the hinge: the boom opens like a barrier and
// never comes down into the road. It stands a little in front of the pillars and the top beam,
// so it swings clear of both.
constexpr float kGatePillarX = 5.6f;      // pillar centres either side of the gate's origin
constexpr float kBoomHeight = 4.35f;      // the hinge, just under the top beam (4.8-5.6)
constexpr float kBoomFront = -0.65f;      // in front of the pillars' and the beam's faces (±0.4)
constexpr float kBoomLength = 2 * kGatePillarX;  // from pillar to pillar

GameObject* MakeCheckPoint() {
    GameObject* o = NewTemplate("CheckPoint");
    AddBoxModel(o->transform(), "Sprite", {0, 0, 0}, {9.4f, 9.4f, 0.05f}, P().gateVeil);
    GameObject* bar = AddBoxModel(o->transform(), "Bar", {kGatePillarX, kBoomHeight, kBoomFront}, {0.5f, 0.5f, 0.5f},
                                  P().rail);
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    AddBoxModel(bar->transform(), "Arm", {0, kBoomLength / 2, 0}, {0.35f, kBoomLength, 0.35f}, P().rail)
        ->AddComponent<GateBoom>();  // rigid on gates stretched across wider roads
    GameObject* counter = Holder().CreateObject("Counter", &o->transform());
    AddTriggerBox(*counter, {0, 0, 0}, {10, 10, 2});
    counter->AddComponent<CheckPointCounter>();
    for (float s : {-1.0f, 1.0f}) {
        GameObject* pl = Holder().CreateObject(s < 0 ? "PillarL" : "PillarR", &o->transform());
        pl->transform().SetLocalPosition({s * kGatePillarX, 0, 0});
        AddSolidBox(*pl, {0.8f, 10, 0.8f}, P().rail);
    }
    AddBoxModel(o->transform(), "Top", {0, 5.2f, 0}, {12, 0.8f, 0.8f}, P().gateGlow);
    AddTriggerBox(*o, {0, 0, 0}, {10, 10, 1});
    auto* cp = o->AddComponent<CheckPoint>();  // its marker is the first child
    cp->_sprite = o->transform().GetChild(0)->gameObject();
    GameObject* burst = Holder().CreateObject("SavePoint_prtcl", &o->transform());
    // From the top beam, up and out: a burst from the road would hang in the opening the chase
    // camera drives through a moment later and fill the view with big blurred sparks.
    burst->transform().SetLocalPosition({0, 5.6f, 0});
    AddBurst(*burst, {0.3f, 0.95f, 1.0f, 1}, 9, 0.6f, 60);
    burst->SetActive(false);
    cp->SavePoint_prtcl = burst;
    return o;
}

// The coin icon that flies from a picked-up coin to the HUD counter.
GameObject* CoinIconTemplate() {
    if (eng::Transform* t = Container()->transform().Find("CoinIcon")) return &t->gameObject();
    GameObject* icon = NewTemplate("CoinIcon");
    auto* rt = icon->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {48, 48};
    icon->AddComponent<eng::Image>(Color{1, 0.82f, 0.15f, 1}, "coin");
    icon->AddComponent<MoveDiamond>();
    return icon;
}

GameObject* MakeCoin() {
    GameObject* o = NewTemplate("Coin");
    GameObject* coin = Holder().CreateObject("CoinModel", &o->transform());
    coin->transform().SetLocalEulerAngles({90, 0, 0});
    coin->AddComponent<eng::MeshRenderer>(MeshFactory::Cylinder(0.8f, 0.2f, 20), CoinGold());
    DressCoin(Holder(), *coin);
    coin->AddComponent<Spinner>();
    auto* c = o->AddComponent<coin_collection>();
    c->Coin = coin;
    auto* chime = o->AddComponent<eng::AudioSource>();
    chime->clip = eng::AudioLibrary::Get("coin");
    chime->volume = CoinChime::kVolume;
    chime->SetEnabled(false);  // enabling it plays the pickup sound
    c->audio = chime;
    c->DiamondTemplate = CoinIconTemplate();
    // A pickup bursts into small gold sparks, quick and low so they never fill the chase view.
    GameObject* burst = Holder().CreateObject("CoinBurst", &o->transform());
    AddBurst(*burst, {1.0f, 0.85f, 0.25f, 1}, 5, 0.9f, 24);
    if (auto* ps = burst->GetComponent<eng::ParticleSystem>()) {
        ps->startSize = 0.18f;
        ps->startLifetime = 0.55f;
        ps->duration = 0.15f;
        ps->rateOverTime = 24 / 0.15f;
        ps->coneAngle = 75;
    }
    burst->SetActive(false);
    c->Burst = burst;
    AddTriggerBox(*o, {0, 0, 0}, {2, 2, 2});
    return o;
}

GameObject* MakeMountainWall() {
    GameObject* o = NewTemplate("MountainWall");
    GameObject* w = Holder().CreateObject("Rock", &o->transform());
    w->transform().SetLocalPosition({0, 4, 0});
    AddSolidBox(*w, {4, 12, 20}, P().rock);
    w->AddComponent<MountainBoundry>();
    AddBoxModel(o->transform(), "Cap", {0, 10.2f, 0}, {4.4f, 0.6f, 20.2f}, P().pillar);
    return o;
}

// Child 0 is the frame; children 1.. are the planks, held until the car drives onto them.
GameObject* MakeCollapsingBridge() {
    GameObject* o = NewTemplate("CollapsingBridge");
    GameObject* frame = Holder().CreateObject("Frame", &o->transform());
    for (float s : {-1.0f, 1.0f}) AddBoxModel(frame->transform(), "Beam", {s * 5.2f, -0.6f, 0}, {0.4f, 0.4f, 40}, P().wood);
    const int planks = 10;
    for (int i = 0; i < planks; ++i) {
        GameObject* pl = Holder().CreateObject("Plank" + std::to_string(i + 1), &o->transform());
        pl->transform().SetLocalPosition({0, -0.3f, -18.0f + i * 4.0f});
        pl->transform().SetEulerAngles({0, -90, 0});
        GameObject* shape = Holder().CreateObject("Shape", &pl->transform());
        shape->AddComponent<eng::MeshRenderer>(MeshFactory::Box({3.9f, 0.6f, 10}), P().wood);
        auto* box = shape->AddComponent<eng::BoxCollider>();
        box->size = {3.9f, 0.6f, 10};
        auto* rb = pl->AddComponent<eng::Rigidbody>();
        rb->SetMass(40);
        rb->SetKinematic(true);
        pl->AddComponent<FallingPlank>();
    }
    AddTriggerBox(*o, {0, 2, -22}, {10, 6, 3});
    o->AddComponent<Reset_Bridge>();
    return o;
}

GameObject* MakeResetZone() {
    GameObject* o = NewTemplate("ResetZone");
    AddBoxModel(o->transform(), "Marker", {0, 0.03f, 0}, {10, 0.05f, 20}, P().reset);
    AddTriggerBox(*o, {0, 2, 0}, {10, 4, 20});
    o->AddComponent<enableReset>();
    return o;
}

GameObject* MakeGasZone() {
    GameObject* o = NewTemplate("GasZone");
    for (int i = 0; i < 4; ++i) {
        GameObject* chev = AddBoxModel(o->transform(), "Chevron" + std::to_string(i), {0, 0.03f, -7.5f + i * 5},
                                       {6, 0.05f, 1.2f}, P().gas);
        (void)chev;
    }
    AddTriggerBox(*o, {0, 2, 0}, {10, 4, 20});
    o->AddComponent<GasInput>();
    return o;
}

const std::map<std::string, std::function<GameObject*()>>& Makers() {
    static const std::map<std::string, std::function<GameObject*()>> m = {
        {"Road", MakeRoad},
        {"NarrowBridge", MakeNarrowBridge},
        {"Pad", MakePad},
        {"CurvedRoad", MakeCurvedRoad},
        {"Ramp", [] { return MakeRamp("Ramp", false); }},
        {"LandingRamp", [] { return MakeRamp("LandingRamp", true); }},
        {"CheckPoint", MakeCheckPoint},
        {"FinishLine", MakeFinishLine},
        {"Coin", MakeCoin},
        {"MountainWall", MakeMountainWall},
        {"CollapsingBridge", MakeCollapsingBridge},
        {"ResetZone", MakeResetZone},
        {"GasZone", MakeGasZone},
        {"RaceFinishLine", MakeRaceFinishLine},
        {"AiStopZone", MakeAiStopZone},
        {"ChangeCameraAngle", MakeChangeCameraAngleZone},
    };
    return m;
}

}  // namespace

const std::vector<std::string>& CourseTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [k, v] : Makers()) n.push_back(k);
        for (auto& [k, v] : PropTemplateMakers()) n.push_back(k);
        std::sort(n.begin(), n.end());
        return n;
    }();
    return names;
}

GameObject* CourseTemplate(const std::string& name) {
    const auto* makers = &Makers();
    auto it = makers->find(name);
    if (it == makers->end()) it = (makers = &PropTemplateMakers())->find(name);  // the level props
    if (it == makers->end()) return nullptr;
    // Built once per engine: the template holder outlives every scene load.
    if (eng::Transform* t = Container()->transform().Find(name)) return &t->gameObject();
    return it->second();
}

void AddSolid(GameObject& obj, std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<Material> mat) {
    obj.AddComponent<eng::MeshRenderer>(mesh, mat);
    auto* mc = obj.AddComponent<eng::MeshCollider>();
    mc->SetTriangles(mesh->Positions(), mesh->indices);
}

void AddSolidBox(GameObject& obj, const Vec3& size, std::shared_ptr<Material> mat) {
    obj.AddComponent<eng::MeshRenderer>(MeshFactory::Box(size), mat);
    obj.AddComponent<eng::BoxCollider>()->size = size;
}

void AddBurst(GameObject& obj, const Color& colour, float speed, float gravity, int count) {
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->startColor = colour;
    ps->startSpeed = speed;
    ps->gravityModifier = gravity;
    ps->startSize = 0.45f;
    ps->startLifetime = 1.2f;
    ps->rateOverTime = count / 0.4f;
    ps->duration = 0.4f;
    ps->loop = false;
    ps->coneAngle = 40;
    ps->playOnAwake = true;
    obj.transform().SetLocalEulerAngles({-90, 0, 0});  // the cone opens upward
}

void AddTriggerBox(GameObject& obj, const Vec3& center, const Vec3& size) {
    auto* box = obj.AddComponent<eng::BoxCollider>();
    box->center = center;
    box->size = size;
    box->SetTrigger(true);
}

GameObject* AddBoxModel(eng::Transform& parent, const std::string& name, const Vec3& pos, const Vec3& size,
                        std::shared_ptr<Material> mat) {
    GameObject* o = parent.gameObject().GetScene()->CreateObject(name, &parent);
    o->transform().SetLocalPosition(pos);
    o->AddComponent<eng::MeshRenderer>(MeshFactory::Box(size), mat);
    return o;
}

}  // namespace game
