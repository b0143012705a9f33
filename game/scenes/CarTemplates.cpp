/*
 * Builds the player and computer versions of the roster's cars in code, and the chase camera.
 * Callers ask for a car by index; TemplateAt looks in the template scene first and runs BuildCar
 * only when that car is not there yet. BuildCar puts physics, looks, wheels, effects and sounds
 * under one root, then the race label, and after it the components that find the label's parts by
 * name. The computer flag chooses between the player's garage and sound parts and the self-driving
 * ones.
 */
#include "game/scenes/CarTemplates.h"

#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/physics/BoxCollider.h"
#include "game/race/AICar_Transparent.h"
#include "game/race/RankingUI.h"
#include "game/race/ShowPosition.h"
#include "game/race/TrackAIPositions.h"
#include "game/race/TrackPoint.h"
#include "game/scenes/CarBoostEffect.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/CarBodyMesh.h"
#include "game/vehicle/CarLooks.h"
#include "game/vehicle/DrivingSounds.h"
#include "game/vehicle/GarageLook.h"
#include "game/vehicle/SpoilerActi.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarAudio.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/SkidSmoke.h"
#include "vehiclekit/WheelVisuals.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Vec3;
namespace math = eng::math;

// The table is built once and handed out by reference, so its rows keep their addresses. BuildCar
// depends on that: it works out a car's index from the address of its row. The index also picks
// the body texture and the computer driver's pace, so reordering rows changes more than the order
// of the list.
const std::vector<CarModel>& CarRoster() {
    // From the starter hatch to the hypercar: each one faster, stronger and grippier.
    static const std::vector<CarModel> roster = {
        {"Car0_Pebble", "Pebble", {1.0f, 0.55f, 0.1f}, {0.15f, 0.15f, 0.18f}, {1.76f, 0.55f, 3.8f},
         2.0f, 0.55f, -0.25f, 0.34f, 1050, 140, 250, 34, 0, 1.00f},
        {"Car1_Marlin", "Marlin", {0.15f, 0.45f, 0.95f}, {0.9f, 0.9f, 0.95f}, {1.80f, 0.52f, 4.3f},
         2.1f, 0.50f, -0.15f, 0.35f, 1200, 155, 320, 33, 1, 1.02f},
        {"Car2_Bramble", "Bramble", {0.30f, 0.72f, 0.28f}, {0.2f, 0.2f, 0.2f}, {1.92f, 0.72f, 4.6f},
         1.5f, 0.62f, 0.65f, 0.42f, 1500, 160, 430, 31, 2, 1.05f},
        {"Car3_Vesper", "Vesper", {0.88f, 0.10f, 0.14f}, {0.1f, 0.1f, 0.1f}, {1.82f, 0.50f, 4.2f},
         1.7f, 0.44f, -0.30f, 0.35f, 1250, 175, 390, 32, 1, 1.08f},
        {"Car4_Tusk", "Tusk", {1.0f, 0.82f, 0.08f}, {0.08f, 0.08f, 0.08f}, {1.94f, 0.56f, 4.7f},
         1.8f, 0.46f, -0.55f, 0.37f, 1450, 190, 480, 30, 1, 1.08f},
        {"Car5_Halcyon", "Halcyon", {0.10f, 0.80f, 0.80f}, {0.95f, 0.95f, 0.95f}, {1.90f, 0.48f, 4.5f},
         1.6f, 0.42f, -0.40f, 0.36f, 1350, 210, 530, 31, 2, 1.12f},
        {"Car6_Comet", "Comet", {0.58f, 0.20f, 0.92f}, {1.0f, 0.6f, 0.1f}, {2.00f, 0.42f, 4.6f},
         1.4f, 0.36f, -0.20f, 0.36f, 1300, 235, 610, 30, 2, 1.18f},
    };
    return roster;
}

int CarCount() { return int(CarRoster().size()); }

namespace {

std::shared_ptr<eng::Material> Lit(const Color& c, float specular = 0.3f) {
    auto m = eng::Material::Lit(c);
    m->specular = specular;
    return m;
}

// The position is relative to the parent. Without a mesh the result is a bare node, used for
// groups, anchors and objects whose components are added afterwards; a material given without a
// mesh is dropped.
GameObject* Part(eng::Scene& s, const std::string& name, GameObject* parent, const Vec3& pos,
                 std::shared_ptr<eng::Mesh> mesh = nullptr, std::shared_ptr<eng::Material> mat = nullptr) {
    GameObject* o = s.CreateObject(name, &parent->transform());
    o->transform().SetLocalPosition(pos);
    if (mesh) o->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

// The floating label over a racing car: the parts RankingUI reaches by name.
void AddRaceLabel(eng::Scene& s, GameObject* root, const CarModel& m) {
    // Hung on the root, 2.4 above the car's origin, so it travels with the car. The child names
    // given below are looked up again in AddRaceParts and have to match there.
    GameObject* canvasObj = Part(s, "canvas", root, {0, 2.4f, 0});
    auto* canvas = canvasObj->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    // One canvas unit becomes a hundredth of a world unit: the 260 x 110 label is 2.6 wide and 1.1
    // high over the car.
    canvasObj->transform().SetLocalScale(Vec3(0.01f));
    auto* rt = canvasObj->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {260, 110};
    auto widget = [&](const std::string& name, const eng::Vec2& pos, const eng::Vec2& size) {
        GameObject* o = s.CreateObject(name, &canvasObj->transform());
        auto* r = o->AddComponent<eng::RectTransform>();
        r->anchoredPosition = pos;
        r->sizeDelta = size;
        return o;
    };
    GameObject* bg = widget("bG", {0, 10}, {250, 70});
    bg->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.55f);
    bg->SetActive(false);  // shown when the race starts
    GameObject* name = widget("name", {0, 22}, {240, 40});
    auto* nameText = name->AddComponent<eng::Text>("", 30);
    nameText->SetText(m.displayName);  // a name, the same in every language
    nameText->outline = true;
    // Hidden by transparency, not by deactivation: the object stays active and its text can be set
    // before it is seen.
    name->AddComponent<eng::CanvasGroup>()->alpha = 0;
    GameObject* rank = widget("rank", {0, -8}, {240, 34});
    auto* rankText = rank->AddComponent<eng::Text>("", 26);
    rankText->outline = true;
    GameObject* arrow = widget("arrowImage", {0, -45}, {36, 28});
    auto* arrowImg = arrow->AddComponent<eng::Image>();
    arrowImg->sprite = "arrow";
    arrow->SetActive(false);  // like the backing, only races show it
}

// What a car needs in a race: its label's controller, its waypoint tracker, and for a computer car
// the tracker that puts it back after a fall and the see-through look while the player is close.
void AddRaceParts(eng::Scene& s, GameObject* root, const CarModel& m, bool computer) {
    // Runs after AddRaceLabel, because the label's parts are fetched by name and used without a
    // null check. Renaming one of them there means renaming it here.
    auto* ui = root->AddComponent<RankingUI>();
    ui->carName = m.displayName;
    eng::Transform* label = root->transform().Find("canvas");
    ui->canvas = &label->gameObject();
    ui->bG = &label->Find("bG")->gameObject();
    ui->name = label->Find("name")->gameObject().GetComponent<eng::Text>();
    ui->rank = label->Find("rank")->gameObject().GetComponent<eng::Text>();
    ui->arrowImage = label->Find("arrowImage")->gameObject().GetComponent<eng::Image>();
    root->AddComponent<TrackPoint>();
    if (!computer) {
        root->AddComponent<ShowPosition>();
        return;
    }
    root->AddComponent<TrackAIPositions>();
    // The see-through zone: a little larger than the car, so it turns clear as the player's car
    // closes in on it.
    GameObject* zone = Part(s, "TransparentZone", root, {0, 1, 0});
    auto* box = zone->AddComponent<eng::BoxCollider>();
    // The margin is split between both sides. A car 1.76 wide and 3.8 long gets a zone of 4.26 by
    // 6.8, which reaches 1.25 past each flank and 1.5 past the nose and tail.
    box->size = {m.size.x + 2.5f, 2.5f, m.size.z + 3};
    // As a trigger it reports overlaps without pushing other cars away.
    box->SetTrigger(true);
    // Comes after BuildCar has attached the body, wheels and effects, so their renderers are
    // already under the root.
    root->AddComponent<AICar_Transparent>()->CollectRenderers(*root, 0.35f);
}

// Pass a row of CarRoster itself, not a copy, because the row's address gives the car's index. The
// root's name, with AI_ in front for a computer car, is also the key by which TemplateAt finds the
// finished car again.
eng::GameObject* BuildCar(eng::Scene& s, const CarModel& m, bool computer) {
    GameObject* root = s.CreateObject(computer ? "AI_" + m.key : m.key);
    root->SetTag(computer ? "AI_Car" : "Player");
    const float halfW = m.size.x / 2, chassisH = m.size.y, halfL = m.size.z / 2;
    const float floor = 0.32f;  // ground clearance of the chassis
    // Distance of each axle from the middle of the car, leaving 0.25 of body beyond the tyre. For
    // a half length of 1.9 and a wheel radius of 0.34 it is 1.31.
    const float axle = halfL - m.wheelRadius - 0.25f;
    const float track = halfW + 0.02f;  // tyres half out of the body, so the car reads as one

    auto* body = root->AddComponent<eng::Rigidbody>();
    body->SetMass(m.mass);
    body->SetDrag(0.01f);
    body->SetAngularDrag(0.1f);
    // Kept low, 0.44 above the origin, so the car resists rolling over in turns.
    body->SetCenterOfMass({0, floor + 0.12f, 0.05f});

    // The body's collision hull: chassis and cabin corners.
    auto* hull = root->AddComponent<eng::MeshCollider>();
    hull->convex = true;
    std::vector<Vec3> pts;
    // Two choices each of side, end and height give the eight corners of the chassis box.
    for (float x : {-halfW, halfW})
        for (float z : {-halfL, halfL})
            for (float y : {floor, floor + chassisH}) pts.push_back({x, y, z});
    // Height of the roof and the span of the cabin along the car. With a chassis height of 0.55, a
    // cabin 2.0 long and 0.55 high and an offset of -0.25, the roof is at 1.42 and the cabin runs
    // from -1.25 to 0.75.
    const float cz = m.cabinOffset, cl = m.cabinLength / 2, top = floor + chassisH + m.cabinHeight;
    // Four roof corners, drawn in to 80% of the width, so the hull slopes inward above the
    // chassis.
    for (float x : {-halfW * 0.8f, halfW * 0.8f})
        for (float z : {cz - cl, cz + cl}) pts.push_back({x, top, z});
    hull->SetPoints(pts);

    // Looks: a lofted body in the car's paint, the glass house, dark trim, lights.
    const CarShape shape{m.size.z, m.size.x, chassisH, floor, m.cabinLength, m.cabinHeight, m.cabinOffset,
                         m.wheelRadius, axle, track};
    // Subtracting addresses gives the row number only when m lies inside the roster's own storage.
    const int rosterIndex = int(&m - &CarRoster()[0]);
    auto bodyMat = Lit(m.body, 0.55f);
    bodyMat->texture = BodyTextures(rosterIndex)[0];
    auto trimMat = Lit({0.09f, 0.09f, 0.1f}, 0.25f);
    Part(s, "Body", root, {0, 0, 0}, CarBodyMesh(shape), bodyMat);
    Part(s, "Cabin", root, {0, 0, 0}, CarGlassMesh(shape), GlassMaterial());
    Part(s, "Trim", root, {0, 0, 0}, CarTrimMesh(shape), trimMat);
    Part(s, "Headlight", root, {0, 0, 0}, CarLightsMesh(shape, true), eng::Material::Glow({1, 0.97f, 0.8f}));
    Part(s, "Taillight", root, {0, 0, 0}, CarLightsMesh(shape, false), eng::Material::Glow({1, 0.1f, 0.08f}));
    // Spoiler options: 0 none, 1 a lip, 2 a low wing, 3 a tall wing with end plates.
    GameObject* spoilers = Part(s, "Spoilers", root, {0, floor + chassisH, -halfL + 0.28f});
    if (!computer) {
        spoilers->AddComponent<SpoilerActi>();  // shows the spoiler chosen in the garage
        root->AddComponent<GarageLook>()->car = rosterIndex;  // and the paint, skin, rims and smoke
    }
    for (int i = 0; i < kSpoilers; ++i) {
        GameObject* sp = Part(s, "Spoiler" + std::to_string(i), spoilers, {0, 0, 0}, SpoilerMesh(i, m.size.x),
                              i == 0 ? nullptr : trimMat);
        // All options are built up front and only number 0 starts active, so changing spoiler is a
        // matter of switching objects. A computer car gets no SpoilerActi and starts with option
        // 0.
        sp->SetActive(i == 0);
    }

    // Wheel colliders, in the order front left, front right, rear right, rear left.
    GameObject* wheelsObj = Part(s, "Wheels", root, {0, 0, 0});
    // Later code counts on this order: indices 0 and 3 are the left wheels, 2 and 3 the rear ones.
    // The names, rims and smoke emitters use the same indices.
    const Vec3 mounts[4] = {{-track, 0.62f, axle}, {track, 0.62f, axle}, {track, 0.62f, -axle}, {-track, 0.62f, -axle}};
    const char* names[4] = {"FL", "FR", "RR", "RL"};
    auto* car = root->AddComponent<StuntCarController>();
    auto* visuals = root->AddComponent<vk::WheelVisuals>();
    for (int i = 0; i < 4; ++i) {
        GameObject* w = Part(s, names[i], wheelsObj, mounts[i]);
        if (!computer) w->SetTag("PlayerWheel");
        auto* wc = w->AddComponent<eng::WheelCollider>();
        wc->radius = m.wheelRadius;
        wc->suspensionDistance = 0.28f;
        // Spring and damper grow with the mass, so light and heavy cars have the same stiffness
        // per kilogram: 1050 gives a spring of 31500 and a damper of 3360.
        wc->spring = m.mass * 30;
        wc->damper = m.mass * 3.2f;
        // Grip scales both directions, with the sideways base higher. A grip of 1.18 gives about
        // 1.30 forward and 1.48 sideways.
        wc->forwardFriction.stiffness = 1.1f * m.grip;
        wc->sidewaysFriction.stiffness = 1.25f * m.grip;
        car->wheels.emplace_back(wc);
        visuals->colliders.emplace_back(wc);
    }
    // Rim sets: each a group of four visible wheels on the shared rim material; set 0 is shown.
    GameObject* rims = Part(s, "Rims", root, {0, 0, 0});
    auto tyreMat = Lit({0.08f, 0.08f, 0.09f}, 0.05f);
    auto tyreMesh = TyreMesh(m.wheelRadius, 0.26f);
    // Tyres are built again in each set, because a whole set is switched on or off together. The
    // tyre mesh and material are shared by all of them.
    for (int set = 0; set < kRimSets; ++set) {
        GameObject* rimSet = Part(s, "Rim" + std::to_string(set), rims, {0, 0, 0});
        auto rimMesh = RimMesh(set, m.wheelRadius);
        for (int i = 0; i < 4; ++i) {
            GameObject* pose = Part(s, names[i], rimSet, mounts[i]);
            Part(s, "Tyre", pose, {0, 0, 0}, tyreMesh, tyreMat);
            // The rim's face looks out of the car: the left wheels' are turned round.
            GameObject* rim = Part(s, "Rim", pose, {0, 0, 0}, rimMesh, RimMaterial());
            if (i == 0 || i == 3) rim->transform().SetLocalRotation(math::Euler(0, 180, 0));
            // The list runs set by set in wheel order, so a wheel's index is the position modulo
            // 4. The rear right wheel of set 1 is entry 6, and 6 % 4 is 2.
            visuals->meshes.emplace_back(pose);
        }
        rimSet->SetActive(set == 0);
    }

    // Tyre smoke behind the rear wheels, the boost flame, the nitro hint.
    GameObject* smoke = Part(s, "Smoke", root, {0, 0, 0});
    auto* skid = root->AddComponent<vk::SkidSmoke>();
    // Only the rear wheels smoke. A wheel and its emitter are added in the same pass, so equal
    // positions in the two lists belong together.
    for (int i : {2, 3}) {
        GameObject* e = Part(s, i == 2 ? "Smoke_RR" : "Smoke_RL", smoke, {mounts[i].x, 0.15f, -axle});
        e->transform().SetLocalRotation(math::Euler(-20, 180, 0));  // drifts back and up
        auto* ps = e->AddComponent<eng::ParticleSystem>();
        ps->startColor = {0.88f, 0.88f, 0.9f, 0.6f};
        ps->endColor = {0.95f, 0.95f, 0.95f, 0};
        ps->blend = eng::BlendMode::Transparent;
        ps->rateOverTime = 45;
        ps->startSpeed = 1.8f;
        ps->startLifetime = 1.3f;
        ps->startSize = 0.7f;
        ps->endSize = 3.5f;
        ps->coneAngle = 35;
        // At 45 a second, each living 1.3 seconds, about 59 puffs are alive at once, so the cap
        // leaves room.
        ps->maxParticles = 120;
        ps->playOnAwake = true;
        // The system plays from the start but puts out nothing until its emission is switched on.
        ps->SetEmission(false);
        skid->wheels.emplace_back(car->wheels[i]);
        skid->emitters.emplace_back(ps);
    }
    // Takes the chassis height as the body's y and the cabin top as the roof, so the halo encloses
    // the cabin too. The effect comes back inactive.
    GameObject* boost = BuildCarBoostEffect(s, *root, {m.size.x, chassisH, m.size.z}, floor, top);
    // A puff of dust under the car when it lands hard.
    GameObject* dustObj = Part(s, "LandingDust", root, {0, 0.1f, 0});
    dustObj->transform().SetLocalEulerAngles({-90, 0, 0});  // the cone opens upward and out
    auto* dust = dustObj->AddComponent<eng::ParticleSystem>();
    dust->startColor = {0.72f, 0.66f, 0.56f, 0.55f};
    dust->endColor = {0.8f, 0.76f, 0.7f, 0};
    dust->blend = eng::BlendMode::Transparent;
    dust->startSpeed = 3.5f;
    dust->startLifetime = 0.9f;
    dust->startSize = 0.8f;
    dust->endSize = 3.2f;
    dust->coneAngle = 85;
    // With no steady rate and no loop, nothing streams out by itself; the dust has to be asked for
    // at a landing.
    dust->rateOverTime = 0;
    dust->maxParticles = 60;
    dust->loop = false;
    dust->playOnAwake = true;
    car->LandingDust = dust;
    GameObject* hint = Part(s, "UseNitroObj", root, {0, 0, 0});
    hint->SetActive(false);
    // An empty marker at the centre of mass set on the body above; moving it does not change the
    // physics.
    Part(s, "mass", root, body->CenterOfMass());

    // Sounds.
    GameObject* audioObj = Part(s, "All Audio Sources", root, {0, 0.5f, 0});
    audioObj->AddComponent<vk::CarAudio>()->CreateSources();
    if (!computer) root->AddComponent<DrivingSounds>()->CreateSources(*audioObj);

    // The label goes first, since AddRaceParts looks its parts up.
    AddRaceLabel(s, root, m);
    AddRaceParts(s, root, m, computer);

    car->maxSpeed = m.maxSpeed;
    car->engineTorque = m.engineTorque;
    car->maxSteerAngle = m.maxSteerAngle;
    // The roster holds the driven wheels as a plain number, so its values have to follow the order
    // of the DriveWheels enum.
    car->drive = vk::DriveWheels(m.drive);
    car->BoostEffect = boost;
    car->UseNitroObj = hint;
    car->RequireSpeed = 12;
    car->SmoothFactor = 1;
    if (computer) {
        car->externalController = true;
        auto* driver = root->AddComponent<vk::AIDriver>();
        // The car waits until driving is allowed. Until then the stuck watch in TrackAIPositions
        // leaves it alone as well, although it is standing still.
        driver->canDrive = false;
        driver->frontOffset = halfL;
        // Later cars in the roster are driven closer to the limit: 0.90 for the first row, 1.02
        // for the seventh.
        driver->speedFactor = 0.9f + 0.02f * float(&m - &CarRoster()[0]);
    }
    return root;
}

// Finds or builds a template; an index outside the roster gives nullptr. The name has to be formed
// exactly as BuildCar forms it, or the search would miss and each request would build another
// copy.
GameObject* TemplateAt(int index, bool computer) {
    const auto& roster = CarRoster();
    if (index < 0 || index >= int(roster.size())) return nullptr;
    eng::Scene& templates = eng::SceneManager::Templates();
    const std::string name = (computer ? "AI_" : "") + roster[index].key;
    for (auto* o : templates.RootObjects())
        if (o->Name() == name) return o;
    return BuildCar(templates, roster[index], computer);
}

}  // namespace

GameObject* PlayerCarTemplate(int index) { return TemplateAt(index, false); }
GameObject* AICarTemplate(int index) { return TemplateAt(index, true); }

// In roster order, so the position in the list is the car's index. Cars not asked for before are
// built on the way.
std::vector<GameObject*> PlayerCarTemplates() {
    std::vector<GameObject*> out;
    for (int i = 0; i < CarCount(); ++i) out.push_back(PlayerCarTemplate(i));
    return out;
}

std::vector<GameObject*> AICarTemplates() {
    std::vector<GameObject*> out;
    for (int i = 0; i < CarCount(); ++i) out.push_back(AICarTemplate(i));
    return out;
}

// Two objects: the rig carries the chase logic, and the camera hangs under it with its own shake
// component, so a shake can move the view apart from the rig. No car is assigned here.
vk::ChaseCamera* CreateChaseCamera(eng::Scene& scene) {
    GameObject* rig = scene.CreateObject("ChaseCamera");
    auto* chase = rig->AddComponent<vk::ChaseCamera>();
    GameObject* camObj = scene.CreateObject("Main Camera", &rig->transform());
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<eng::Camera>();
    // Starts at the narrow end of the chase camera's range.
    cam->fieldOfView = chase->minFov;
    cam->farClipPlane = 1500;
    camObj->AddComponent<CameraShake>();
    return chase;
}

}  // namespace game
