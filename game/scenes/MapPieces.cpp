// The free-drive map's own pieces, built once into the template holder: islands and palms, the
// coastal road, a half-pipe, a loop and the on-ramp that climbs from the coast to the endless road. The map (content/freedrive/
// map.json) places them together with the course pieces.
#include <cmath>
#include <functional>
#include <map>

#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/FreeDrivePieces.h"
#include "game/scenes/GamePlayBuild.h"

namespace game {

using eng::GameObject;
using eng::Material;
using eng::Vec3;

namespace {

// An island: a unit block whose top face is at the origin, grown by the placement's scale (x, z
// its extent, y its depth below the top), with a grass top and a sandy rim.
GameObject* MakeIsland() {
    GameObject* o = NewFreeDrivePiece("Island");
    GameObject* rock = eng::SceneManager::Templates().CreateObject("Rock", &o->transform());
    rock->transform().SetLocalPosition({0, -0.5f, 0});
    AddSolidBox(*rock, {1, 1, 1}, Material::Lit({0.86f, 0.78f, 0.58f, 1}, eng::Texture::Noise(64, {0.8f, 0.72f, 0.52f, 1}, 0.2f, 3)));
    AddBoxModel(o->transform(), "Grass", {0, 0.005f, 0}, {0.92f, 0.01f, 0.92f},
                Material::Lit({0.36f, 0.62f, 0.3f, 1}, eng::Texture::Noise(64, {0.33f, 0.58f, 0.28f, 1}, 0.3f, 9)));
    return o;
}

// A half-pipe 40 m long (along z) and 24 m across: a flat floor 10 m wide between two walls that
// curve up to 6 m, their lips vertical. Its floor is at the origin.
GameObject* MakeHalfPipe() {
    GameObject* o = NewFreeDrivePiece("HalfPipe");
    const float r = 6, flat = 5;
    std::vector<eng::PathFrame> frames;
    auto add = [&](const Vec3& p, const Vec3& forward) {
        eng::PathFrame f;
        f.position = p;
        f.right = {0, 0, -1};
        f.up = glm::normalize(glm::cross(forward, f.right));
        f.distance = frames.empty() ? 0 : frames.back().distance + glm::length(p - frames.back().position);
        frames.push_back(f);
    };
    const int n = 12;
    for (int i = 0; i <= n; ++i) {  // left wall, from its lip down to the floor
        const float a = eng::math::kPi * 0.5f * (1 - float(i) / n);
        add({-flat - r * std::sin(a), r - r * std::cos(a), 0}, glm::normalize(Vec3(std::cos(a), -std::sin(a), 0)));
    }
    for (int i = 0; i <= n; ++i) {  // right wall, from the floor up to its lip
        const float a = eng::math::kPi * 0.5f * float(i) / n;
        add({flat + r * std::sin(a), r - r * std::cos(a), 0}, glm::normalize(Vec3(std::cos(a), std::sin(a), 0)));
    }
    auto mesh = eng::MeshFactory::Extrude(frames, 40, 0.5f, 0, 0.3f, 6);
    auto deck = Material::Lit({1, 1, 1, 1}, eng::Texture::Stripes(64, {0.16f, 0.42f, 0.86f, 1}, {0.22f, 0.5f, 0.95f, 1}));
    o->AddComponent<eng::MeshRenderer>(mesh, deck)->SetMaterial(Material::Lit({0.98f, 0.8f, 0.1f, 1}), 1);
    o->AddComponent<eng::MeshCollider>()->SetMesh(*mesh);
    return o;
}

// A full loop of 12 m radius: the road enters at the origin heading north and leaves 10 m to the
// east, heading north again.
GameObject* MakeLoop() {
    GameObject* o = NewFreeDrivePiece("Loop");
    eng::LoopShape shape;
    shape.radius = 12;
    shape.width = 8;
    shape.sideShift = 10;
    auto mesh = eng::MeshFactory::Loop(shape);
    o->AddComponent<eng::MeshRenderer>(mesh, AsphaltStyle().surface)->SetMaterial(AsphaltStyle().rail, 1);
    o->AddComponent<eng::MeshCollider>()->SetMesh(*mesh);
    return o;
}

// 80 m of road heading north that climbs 6.5 m, flat at both ends.
GameObject* MakeOnRamp() {
    GameObject* o = NewFreeDrivePiece("OnRamp");
    Line line;
    for (int i = 0; i <= 40; ++i) {
        const float t = float(i) / 40;
        line.push_back({0, 6.5f * t * t * (3 - 2 * t), 80 * t});
    }
    AddRoadAlong(*o, line, ConcreteStyle());
    return o;
}

// 60 m of straight road heading north, centred on its origin: the coastal road is made of these.
GameObject* MakeCoastRoad() {
    GameObject* o = NewFreeDrivePiece("CoastRoad");
    AddRoadAlong(*o, StraightLine({0, 0, -30}, {0, 0, 30}), AsphaltStyle());
    return o;
}

// A palm: a leaning trunk and a crown, drawn only (the car drives through the fronds).
GameObject* MakePalm() {
    GameObject* o = NewFreeDrivePiece("Palm");
    static const auto bark = Material::Lit({0.52f, 0.38f, 0.24f, 1});
    static const auto leaves = Material::Lit({0.2f, 0.55f, 0.22f, 1});
    GameObject* trunk = AddBoxModel(o->transform(), "Trunk", {0, 3.5f, 0}, {0.6f, 7, 0.6f}, bark);
    trunk->transform().SetLocalEulerAngles({0, 0, 6});
    for (int i = 0; i < 5; ++i) {
        GameObject* frond = AddBoxModel(o->transform(), "Frond", {0, 7.1f, 0}, {0.9f, 0.15f, 5}, leaves);
        frond->transform().SetLocalEulerAngles({-18, i * 72.0f, 0});
    }
    return o;
}

const std::map<std::string, std::function<GameObject*()>>& Makers() {
    static const std::map<std::string, std::function<GameObject*()>> m = {
        {"Island", MakeIsland},
        {"CoastRoad", MakeCoastRoad},
        {"Palm", MakePalm},
        {"HalfPipe", MakeHalfPipe},
        {"Loop", MakeLoop},
        {"OnRamp", MakeOnRamp},
    };
    return m;
}

}  // namespace

GameObject* MapPieceTemplate(const std::string& name) {
    auto it = Makers().find(name);
    if (it == Makers().end()) return nullptr;
    if (GameObject* built = FindFreeDrivePiece(name)) return built;
    return it->second();
}

const std::vector<std::string>& MapPieceTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [k, v] : Makers()) n.push_back(k);
        return n;
    }();
    return names;
}

GameObject* FreeDriveTemplate(const std::string& name) {
    if (GameObject* t = ChunkTemplate(name)) return t;
    return MapPieceTemplate(name);
}

const std::vector<std::string>& FreeDriveTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = ChunkTemplateNames();
        for (const std::string& k : MapPieceTemplateNames()) n.push_back(k);
        return n;
    }();
    return names;
}

GameObject* MapTemplate(const std::string& name) {
    if (GameObject* t = FreeDriveTemplate(name)) return t;
    return CourseTemplate(name);
}

}  // namespace game
