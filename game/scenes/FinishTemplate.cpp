// The finish line: a glowing arch with the finish trigger, and beyond it the stage of the finish
// cutscene (a podium with one display car per roster car, a spot for the cheering character and
// the cutscene camera), plus the cheering characters and the water splash.
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/systems/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/props/SoundCue.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/StuntProps.h"
#include "game/stunt/Finish.h"

namespace game {

using eng::GameObject;
using eng::Material;
using eng::MeshFactory;
using eng::Vec3;

namespace {

eng::Scene& Holder() { return eng::SceneManager::Templates(); }

// Fallback paints, reached only when an index runs past the roster. The modulo keeps the lookup
// inside the seven entries: with a roster of five cars, index 5 takes the purple and index 6 the
// near-black.
const eng::Color kCarColours[7] = {{0.9f, 0.15f, 0.12f, 1}, {0.1f, 0.45f, 0.95f, 1}, {0.98f, 0.8f, 0.1f, 1},
                                   {0.1f, 0.75f, 0.35f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.6f, 0.2f, 0.85f, 1},
                                   {0.1f, 0.1f, 0.12f, 1}};

// Assembles one car from boxes and cylinders under `parent` and returns it inactive. The pivot
// lies at ground level between the wheels, so the caller can set it straight onto a surface.
GameObject* DisplayCar(eng::Transform& parent, int index) {
    GameObject* car = Holder().CreateObject("DisplayCar" + std::to_string(index), &parent);
    const auto& roster = CarRoster();
    auto paint = Material::Lit(index < int(roster.size()) ? roster[index].body : kCarColours[index % 7]);
    auto glass = Material::Lit({0.15f, 0.2f, 0.3f, 1});
    auto tyre = Material::Lit({0.08f, 0.08f, 0.08f, 1});
    AddBoxModel(car->transform(), "Body", {0, 0.7f, 0}, {1.9f, 0.6f, 4.2f}, paint);
    AddBoxModel(car->transform(), "Cabin", {0, 1.25f, -0.3f}, {1.6f, 0.55f, 2.0f}, glass);
    for (int w = 0; w < 4; ++w) {
        GameObject* wheel = Holder().CreateObject("Wheel", &car->transform());
        // Bit 0 of `w` picks the side and `w < 2` the front pair: w = 0 gives (-0.95, 0.38, 1.35),
        // w = 3 gives (0.95, 0.38, -1.35). The height equals the wheel's radius, which puts the
        // bottom of the tyre at the car's y = 0.
        wheel->transform().SetLocalPosition({(w % 2 ? 1.f : -1.f) * 0.95f, 0.38f, (w < 2 ? 1.f : -1.f) * 1.35f});
        // The quarter turn about z lays the cylinder's upright axis along the car's x, the
        // direction of the axles.
        wheel->transform().SetLocalEulerAngles({0, 0, 90});
        wheel->AddComponent<eng::MeshRenderer>(MeshFactory::Cylinder(0.38f, 0.3f, 16), tyre);
    }
    car->AddComponent<Spinner>()->degreesPerSecond = 25;
    car->SetActive(false);
    return car;
}

// Builds one cheering figure as a template of its own, not as a child of the arch. `index` must be
// 0 to 2, because it picks the shirt without a range check.
GameObject* Character(int index) {
    static const eng::Color shirts[3] = {{0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.6f, 1.0f, 1}, {1.0f, 0.85f, 0.2f, 1}};
    GameObject* c = NewTemplate("Cheerer" + std::to_string(index));
    auto skin = Material::Lit({0.93f, 0.75f, 0.6f, 1});
    auto shirt = Material::Lit(shirts[index]);
    GameObject* body = Holder().CreateObject("Body", &c->transform());
    // Cheer sits on Body, the parent of all the visible parts, and not on the root, whose
    // transform stays free for placing the figure.
    body->AddComponent<Cheer>();
    // The parts overlap a little so that no gap shows: legs reach from 0 to 0.9, the torso from
    // 0.875 to 1.625, the head from 1.6 to 2.1.
    AddBoxModel(body->transform(), "Legs", {0, 0.45f, 0}, {0.5f, 0.9f, 0.3f}, Material::Lit({0.2f, 0.2f, 0.35f, 1}));
    AddBoxModel(body->transform(), "Torso", {0, 1.25f, 0}, {0.65f, 0.75f, 0.35f}, shirt);
    GameObject* head = Holder().CreateObject("Head", &body->transform());
    head->transform().SetLocalPosition({0, 1.85f, 0});
    head->AddComponent<eng::MeshRenderer>(MeshFactory::Sphere(0.25f, 12, 8), skin);
    for (float s : {-1.0f, 1.0f}) {
        GameObject* arm = AddBoxModel(body->transform(), "Arm", {s * 0.45f, 1.9f, 0}, {0.18f, 0.8f, 0.18f}, shirt);
        // The sign of `s` mirrors the tilt, so both arms lean outwards in a V. An arm's lower end
        // comes down to about 1.52, inside the torso's top edge.
        arm->transform().SetLocalEulerAngles({0, 0, -s * 20});
    }
    return c;
}

}  // namespace

// Builds a new finish line on each call, with no lookup for an earlier one. The Finish component
// on the root is the hub: the bursts, cars, character spot, characters and camera made below are
// all handed to it.
GameObject* MakeFinishLine() {
    GameObject* o = NewTemplate("FinishLine");
    auto glow = Material::Glow({0.3f, 1.0f, 0.4f, 0.9f});
    auto white = Material::Lit({0.95f, 0.95f, 0.95f, 1});
    auto black = Material::Lit({0.08f, 0.08f, 0.08f, 1});
    // Chequered pillars (0.4 m squares) and a faint glowing curtain under the banner.
    auto chequer = Material::Lit({1, 1, 1, 1}, eng::Texture::Checker(64, 4, {0.95f, 0.95f, 0.95f, 1}, {0.08f, 0.08f, 0.08f, 1}));
    // One repeat of the texture covers 1.6 m and holds four squares, hence 0.4 m each.
    chequer->tiling = {1 / 1.6f, 1 / 1.6f};
    // The arch's numbers depend on each other: the pillars' inner faces at 5.2 either side give
    // the veil its width of 10.4, their outer faces at 6 match the banner's 12, and the banner's
    // lower edge at 7.5 is the veil's height.
    for (float s : {-1.0f, 1.0f}) AddBoxModel(o->transform(), "Pillar", {s * 5.6f, 4, 0}, {0.8f, 8, 0.8f}, chequer);
    AddBoxModel(o->transform(), "Banner", {0, 8.3f, 0}, {12, 1.6f, 0.5f}, glow);
    AddBoxModel(o->transform(), "Veil", {0, 3.75f, 0}, {10.4f, 7.5f, 0.05f}, Material::Glow({0.3f, 1.0f, 0.4f, 0.18f}));
    // A chequered strip across the road.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 2; ++j)
            AddBoxModel(o->transform(), "Check", {-4.5f + i, 0.02f, -0.5f + j}, {1, 0.02f, 1}, (i + j) % 2 ? white : black);
    // Spans x from -5 to 5, the same width as the ten checks, and ends just short of the pillars.
    AddTriggerBox(*o, {0, 3, 0}, {10, 6, 1.5f});
    auto* fin = o->AddComponent<Finish>();

    // Celebration bursts along the arch, shown one by one.
    auto gold = Material::Glow({1.0f, 0.85f, 0.2f, 1});
    for (int i = 0; i < 4; ++i) {
        GameObject* burst = Holder().CreateObject("Burst" + std::to_string(i), &o->transform());
        // Places the bursts at x = -4.5, -1.5, 1.5 and 4.5. With a radius of 0.7 their lowest
        // point is 9.3, clear of the banner's top at 9.1.
        burst->transform().SetLocalPosition({-4.5f + i * 3.0f, 10, 0});
        burst->AddComponent<eng::MeshRenderer>(MeshFactory::Sphere(0.7f, 12, 8), gold);
        burst->AddComponent<Spinner>()->degreesPerSecond = 240;
        GameObject* confetti = Holder().CreateObject("Confetti", &burst->transform());
        static const eng::Color colours[4] = {{1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.9f, 0.2f, 1}, {0.4f, 1, 0.4f, 1}};
        // `colours` has one entry per burst, so a higher loop count needs more colours. The
        // confetti is a child of its burst and becomes active together with it.
        AddBurst(*confetti, colours[i], 12, 0.8f, 80);
        burst->SetActive(false);
        fin->_parti.push_back(burst);
    }

    // The cutscene stage, 30 past the line and off the road's end.
    GameObject* stage = Holder().CreateObject("Stage", &o->transform());
    stage->transform().SetLocalPosition({0, 0, 30});
    AddBoxModel(stage->transform(), "Podium", {0, 0.2f, 0}, {9, 0.4f, 9}, Material::Lit({0.95f, 0.75f, 0.2f, 1}));
    // At least seven cars, more if the roster is longer, in index order, so that `cars` has an
    // entry for every roster index.
    for (int i = 0; i < std::max(7, CarCount()); ++i) {
        GameObject* car = DisplayCar(stage->transform(), i);
        // All the cars share this one place on the podium's top (0.2 + 0.4 / 2 = 0.4), so two
        // active at once would stand inside each other.
        car->transform().SetLocalPosition({0, 0.4f, 0});
        fin->cars.push_back(car);
    }
    GameObject* spot = Holder().CreateObject("CharacterSpot", &stage->transform());
    // About 3.8 from the podium's centre, beyond the 2.3 or so that the corners of the turning car
    // sweep.
    spot->transform().SetLocalPosition({3.2f, 0.4f, 2.0f});
    spot->transform().SetLocalEulerAngles({0, 200, 0});
    fin->characterTrans = spot;
    // The count matches the three shirts in Character().
    for (int i = 0; i < 3; ++i) fin->characters.push_back(Character(i));
    GameObject* cam = Holder().CreateObject("finishCutsceneCamera", &stage->transform());
    cam->transform().SetLocalPosition({6, 3.5f, 9});
    // The position has to be set first, since the aim is worked out from it. The target is in
    // world space, 1 above the stage's origin, about the height of the car.
    cam->transform().LookAt(stage->transform().Position() + Vec3(0, 1, 0));
    fin->finishCutsceneCamera = cam->AddComponent<eng::Camera>();
    cam->GetComponent<eng::Camera>()->depth = 5;
    cam->SetActive(false);
    return o;
}

GameObject* WaterSplashTemplate() {
    eng::Scene& h = Holder();
    // The first call builds the template and later calls find it by this path, so the name given
    // to NewTemplate below must stay the same as the path's last part.
    if (GameObject* s = h.Find("StuntCourseTemplates/WaterSplash")) return s;
    GameObject* o = NewTemplate("WaterSplash");
    // A column of spray thrown up and falling back, and a ring of foam spreading low.
    GameObject* spray = Holder().CreateObject("Spray", &o->transform());
    AddBurst(*spray, {0.9f, 0.97f, 1.0f, 0.9f}, 11, 1.0f, 90);
    auto* column = spray->GetComponent<eng::ParticleSystem>();
    column->coneAngle = 18;
    column->startSize = 0.6f;
    GameObject* foam = Holder().CreateObject("Foam", &o->transform());
    AddBurst(*foam, {0.95f, 0.98f, 1.0f, 0.75f}, 4, 0.25f, 60);
    auto* ring = foam->GetComponent<eng::ParticleSystem>();
    ring->coneAngle = 80;
    ring->startSize = 0.9f;
    ring->endSize = 3.0f;
    ring->startLifetime = 1.6f;
    // The splash is heard where it is seen, the bubbles after it as the car goes under.
    o->AddComponent<eng::AudioSource>()->playOnAwake = false;
    auto* cue = o->AddComponent<SoundCue>();
    cue->clips = {eng::AudioLibrary::Get("splash"), eng::AudioLibrary::Get("bubbles")};
    cue->volume = SoundCue::kSplashVolume;
    // Leaves the foam's 1.6 lifetime room to end; a longer `startLifetime` needs a longer delay
    // here.
    o->AddComponent<SelfDestruct>()->after = 2.0f;
    return o;
}

}  // namespace game
