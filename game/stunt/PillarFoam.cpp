/*
 * Builds one mesh of foam bands around the upright piers that cross the water level. Build takes
 * the water's material, finds or creates the "Foam" child, then appends a band for each matching
 * pier, placed in world space and converted to the child's space. The component must sit on the
 * water object, whose height is the level used.
 */
#include "game/stunt/PillarFoam.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {

// The water surface's material: the first water material under the water object.
const eng::Material* WaterMaterial(eng::GameObject& water) {
    for (auto* r : water.GetComponentsInChildren<eng::MeshRenderer>(true))
        for (const auto& m : r->Materials())
            if (m && m->shader == eng::ShaderKind::Water) return m.get();
    return nullptr;
}

}  // namespace

int PillarFoam::Build() {
    eng::GameObject& water = gameObject();
    const eng::Material* waterMat = WaterMaterial(water);
    // Without a water material nothing is created or changed.
    if (!waterMat) return 0;
    eng::GameObject* foam = nullptr;
    // Reusing the child lets a rebuild replace the mesh instead of stacking a second one.
    if (eng::Transform* t = water.transform().Find("Foam")) foam = &t->gameObject();
    else foam = water.GetScene()->CreateObject("Foam", &water.transform());
    auto* renderer = foam->GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = foam->AddComponent<eng::MeshRenderer>();
    renderer->SetMaterials({eng::Material::Foam(*waterMat)});

    const float level = water.transform().Position().y;
    const eng::Mat4 toFoam = foam->transform().WorldToLocal();
    auto mesh = std::make_shared<eng::Mesh>("PillarFoam");
    int rings = 0;
    for (auto* r : water.GetScene()->Running<eng::MeshRenderer>()) {
        if (!r->mesh || r->gameObject().Name() != pillarName) continue;
        const eng::Mat4& m = r->transform().LocalToWorld();
        // The matrix's second column is the pier's y axis in the world; the 0.95 limit below
        // allows a lean of about 18 degrees.
        const eng::Vec3 up = eng::Vec3(m[1]);
        // Only upright piers make a ring; a leaning one would meet the water in a slant.
        if (glm::length(up) <= 0 || up.y / glm::length(up) < 0.95f) continue;
        const eng::Vec3 lo = r->mesh->BoundsMin(), hi = r->mesh->BoundsMax();
        const float bottom = r->transform().TransformPoint({0, lo.y, 0}).y;
        const float top = r->transform().TransformPoint({0, hi.y, 0}).y;
        // Both comparisons are strict, so a pier whose foot is exactly at the water level gets no
        // band.
        if (!(std::min(bottom, top) < level && level < std::max(bottom, top))) continue;
        // The pier's footprint: its box's half sizes across, turned with the pier about y.
        const eng::Vec3 right = eng::Vec3(m[0]), forward = eng::Vec3(m[2]);
        // Column lengths are the world scale: a box 4 wide scaled by 1.5 gives a half size of 3.
        const eng::Vec2 half{(hi.x - lo.x) * 0.5f * glm::length(right), (hi.z - lo.z) * 0.5f * glm::length(forward)};
        eng::Vec3 centre = r->transform().TransformPoint((lo + hi) * 0.5f);
        centre.y = level;
        eng::Vec3 x{right.x, 0, right.z};
        if (glm::length(x) < 1e-4f) continue;
        x = glm::normalize(x);
        const eng::Vec3 z{-x.z, 0, x.x};  // x turned a quarter to the left: the pier's forward
        // Only rotation and position go in here, with unit axes, because `half` already holds the
        // scale and `width` must stay in metres.
        eng::Mat4 place(1);
        place[0] = eng::Vec4(x, 0);
        place[1] = eng::Vec4(0, 1, 0, 0);
        place[2] = eng::Vec4(z, 0);
        place[3] = eng::Vec4(centre, 1);
        mesh->Append(*eng::MeshFactory::Band(half, width), toFoam * place);
        ++rings;
    }
    mesh->MarkChanged();
    renderer->mesh = mesh;
    foam->SetActive(rings > 0);
    return rings;
}

void PillarFoam::Describe(eng::ClassInfo<PillarFoam>& c) {
    c.Field("width", &PillarFoam::width);
}

}  // namespace game
