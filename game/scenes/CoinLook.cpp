#include "game/scenes/CoinLook.h"

#include "engine/base/MeshFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/props/CoinGlint.h"

namespace game {

using eng::MeshFactory;

std::shared_ptr<eng::Material> CoinGold() {
    static std::shared_ptr<eng::Material> m = [] {
        auto g = eng::Material::Lit({1.0f, 0.76f, 0.12f, 1});
        // Metal: a strong sun highlight, and a little glow of its own so a coin in shadow still
        // reads as gold.
        g->specular = 0.9f;
        g->emission = {0.28f, 0.19f, 0.02f, 1};
        return g;
    }();
    return m;
}

void DressCoin(eng::Scene& scene, eng::GameObject& coin) {
    static std::shared_ptr<eng::Material> face = [] {
        auto f = eng::Material::Lit({0.85f, 0.58f, 0.06f, 1});
        f->specular = 0.6f;
        f->emission = {0.2f, 0.12f, 0.01f, 1};
        return f;
    }();
    static std::shared_ptr<eng::Material> glint = eng::Material::Glow({1, 1, 0.9f, 1});
    // The ring mesh turns about its z axis; the coin's axis is its local y.
    eng::GameObject* rim = scene.CreateObject("Rim", &coin.transform());
    rim->transform().SetLocalEulerAngles({90, 0, 0});
    rim->AddComponent<eng::MeshRenderer>(MeshFactory::Ring(0.78f, 0.07f, 28, 8), CoinGold());
    eng::GameObject* stamp = scene.CreateObject("Face", &coin.transform());
    stamp->AddComponent<eng::MeshRenderer>(MeshFactory::Cylinder(0.5f, 0.26f, 20), face);
    eng::GameObject* star = scene.CreateObject("Glint", &coin.transform());
    star->transform().SetLocalPosition({0.5f, 0.16f, 0.5f});
    star->AddComponent<eng::MeshRenderer>(MeshFactory::Sphere(0.13f, 8, 6), glint);
    star->AddComponent<CoinGlint>();
    star->transform().SetLocalScale(eng::Vec3(0));
}

}  // namespace game
