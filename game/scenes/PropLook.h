#pragma once
// The meshes and materials the prop templates share. One mesh and one material per kind of part,
// so many copies of a prop draw through the renderer's instanced batches.
#include <memory>

#include "engine/base/Math.h"

namespace eng {
class Material;
class Mesh;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

struct PropLook {
    std::shared_ptr<eng::Material> iron, darkIron, brass, wood, chain, stone, lampGlass, hazard, stripes,
        platform, fire, flash, zone, crack, ghost, dust;
    std::shared_ptr<eng::Mesh> ball, barrel, lamp, link;

    static PropLook& Get();
};

// A drawn part of a prop with a mesh of its own size (boxes of any size share nothing but the
// material).
eng::GameObject* PropBox(eng::Transform& parent, const char* name, const eng::Vec3& pos, const eng::Vec3& size,
                         std::shared_ptr<eng::Material> mat);
// A drawn part with a shared mesh.
eng::GameObject* PropPart(eng::Transform& parent, const char* name, const eng::Vec3& pos,
                          std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> mat);
// A kinematic body on the object, so its colliders move as one and push or carry the car.
void MakeKinematic(eng::GameObject& obj);
// A gantry over the road: two posts `width` apart and a beam `height` up; returns the beam.
eng::GameObject* Gantry(eng::Transform& parent, float width, float height);

}  // namespace game
