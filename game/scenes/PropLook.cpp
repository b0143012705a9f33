/*
 * Makes one shared set of materials and meshes on first use, and builds the drawn parts, bodies
 * and gantries of the props. Box parts go through PropPart, so every part is created, placed and
 * given its renderer in one spot. Parts come without a collider; the caller adds one where the car
 * should hit something, as Gantry does for its posts.
 */
#include "game/scenes/PropLook.h"

#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

using eng::Material;

PropLook& PropLook::Get() {
    // The lambda runs once, at the first call, and later calls return the same object. Templates
    // hold these same pointers, so changing a material here at run time changes each part that
    // uses it.
    static PropLook look = [] {
        PropLook l;
        l.iron = Material::Lit({0.3f, 0.32f, 0.36f, 1});
        l.iron->specular = 0.6f;
        l.darkIron = Material::Lit({0.12f, 0.12f, 0.14f, 1});
        l.darkIron->specular = 0.5f;
        l.brass = Material::Lit({0.85f, 0.62f, 0.2f, 1});
        l.brass->specular = 0.8f;
        l.wood = Material::Lit({0.5f, 0.32f, 0.16f, 1});
        l.chain = Material::Lit({0.55f, 0.56f, 0.6f, 1});
        l.chain->specular = 0.7f;
        l.stone = Material::Lit({0.55f, 0.5f, 0.45f, 1});
        l.lampGlass = Material::Lit({1, 1, 1, 1});
        l.lampGlass->specular = 0.9f;
        l.hazard = Material::Lit({1, 1, 1, 1}, eng::Texture::Stripes(64, {0.98f, 0.8f, 0.1f, 1}, {0.1f, 0.1f, 0.12f, 1}));
        l.stripes = Material::Lit({1, 1, 1, 1}, eng::Texture::Stripes(64, {0.9f, 0.12f, 0.1f, 1}, {0.97f, 0.97f, 0.97f, 1}));
        l.platform = Material::Lit({0.95f, 0.55f, 0.12f, 1});
        l.fire = Material::Glow({1.0f, 0.45f, 0.08f, 0.9f});
        l.flash = Material::Glow({1.0f, 0.85f, 0.35f, 0.95f});
        l.zone = Material::Glow({0.6f, 0.3f, 1.0f, 0.35f});
        l.crack = Material::Transparent({1, 1, 1, 0});
        l.crack->texture = eng::Texture::Noise(64, {0.08f, 0.06f, 0.05f, 1}, 0.6f, 23);
        l.ghost = Material::Transparent({0.6f, 0.85f, 1.0f, 0.3f});
        l.dust = Material::Transparent({0.8f, 0.7f, 0.55f, 0.6f});
        l.ball = eng::MeshFactory::Sphere(0.6f, 16, 12);
        l.barrel = eng::MeshFactory::Cylinder(0.55f, 3.2f, 18);
        l.lamp = eng::MeshFactory::Sphere(0.38f, 14, 10);
        l.link = eng::MeshFactory::Ring(0.28f, 0.07f, 12, 6);
        return l;
    }();
    return look;
}

eng::GameObject* PropBox(eng::Transform& parent, const char* name, const eng::Vec3& pos, const eng::Vec3& size,
                         std::shared_ptr<Material> mat) {
    return PropPart(parent, name, pos, eng::MeshFactory::Box(size), std::move(mat));
}

eng::GameObject* PropPart(eng::Transform& parent, const char* name, const eng::Vec3& pos,
                          std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<Material> mat) {
    // The part joins its parent's scene, so the parent must already belong to one; pos is measured
    // in the parent's space.
    eng::GameObject* o = parent.gameObject().GetScene()->CreateObject(name, &parent);
    o->transform().SetLocalPosition(pos);
    o->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

void MakeKinematic(eng::GameObject& obj) {
    // Adds a new body on each call, so call it once per object.
    auto* rb = obj.AddComponent<eng::Rigidbody>();
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
}

eng::GameObject* Gantry(eng::Transform& parent, float width, float height) {
    PropLook& l = PropLook::Get();
    // With width 12 and height 10 the posts stand at x -6 and 6, centred at y 5, so their feet
    // rest at the parent's origin height.
    for (float s : {-1.0f, 1.0f}) {
        eng::GameObject* post = PropBox(parent, s < 0 ? "PostL" : "PostR", {s * width / 2, height / 2, 0},
                                        {0.6f, height, 0.6f}, l.stripes);
        post->AddComponent<eng::BoxCollider>()->size = {0.6f, height, 0.6f};
    }
    // The extra 0.6 is half a post's thickness at either end, so the beam ends flush with their
    // outer faces.
    return PropBox(parent, "Beam", {0, height, 0}, {width + 0.6f, 0.6f, 0.6f}, l.iron);
}

}  // namespace game
