/*
 * Bakes a hierarchy of meshes into one in three passes: gather the parts with their placements,
 * list the distinct materials in the order first met, then copy triangles material by material.
 * The index of a sub-mesh in the result therefore matches the index of its material in the list
 * given to the renderer.
 */
#include "game/props/mesh_combiner.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/render/MeshRenderer.h"

namespace game {

namespace {

// What is needed from a renderer once its object is hidden; toGroup takes the part's local points
// into the combiner's local space.
struct Part {
    std::shared_ptr<eng::Mesh> mesh;
    std::vector<std::shared_ptr<eng::Material>> materials;
    eng::Mat4 toGroup;
};

// Appends sub-mesh `sub` of `src`, moved by `m`, to the end of `dst`'s index list.
void AppendSubMesh(eng::Mesh& dst, const eng::Mesh& src, int sub, const eng::Mat4& m) {
    const eng::SubMesh s = src.GetSubMesh(sub);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale: a scale
    // of (2, 1, 1) multiplies a normal's x by 0.5 before it is normalized.
    const eng::Mat3 normalMat = glm::transpose(glm::inverse(eng::Mat3(m)));
    const bool mirrored = glm::determinant(eng::Mat3(m)) < 0;
    std::map<uint32_t, uint32_t> remap;  // only the vertices this sub-mesh uses
    auto vertex = [&](uint32_t i) {
        // The next free index is stored on first use only, so triangles that share a vertex still
        // share it: source indices 7, 9, 7 append two vertices.
        auto [it, fresh] = remap.try_emplace(i, uint32_t(dst.vertices.size()));
        if (fresh) {
            eng::Vertex v = src.vertices[i];
            v.position = eng::Vec3(m * eng::Vec4(v.position, 1));
            v.normal = eng::math::Normalized(normalMat * v.normal);
            dst.vertices.push_back(v);
        }
        return it->second;
    };
    // The range is cut to the indices that exist, and a trailing incomplete triangle is dropped: 8
    // indices from 0 give triangles at 0 and 3.
    const size_t end = std::min<size_t>(size_t(s.firstIndex) + s.indexCount, src.indices.size());
    for (size_t k = s.firstIndex; k + 2 < end; k += 3) {
        const uint32_t a = vertex(src.indices[k]), b = vertex(src.indices[k + 1]), c = vertex(src.indices[k + 2]);
        // A mirroring placement turns the winding over; put it back so faces still face out.
        if (mirrored) dst.AddTriangle(a, c, b);
        else dst.AddTriangle(a, b, c);
    }
}

std::shared_ptr<eng::Material> MaterialOf(const Part& p, int sub) {
    // Sub-meshes past the end of the list share its last material: with two materials, sub-mesh 3
    // takes entry 1. A null result is grouped like any other material.
    if (p.materials.empty()) return nullptr;
    return p.materials[std::min<size_t>(size_t(sub), p.materials.size() - 1)];
}

}  // namespace

void mesh_combiner::OnStart() { Combine(); }

int mesh_combiner::Combine() {
    eng::GameObject& self = gameObject();
    const eng::Mat4 toLocal = transform().WorldToLocal();
    std::vector<Part> parts;
    for (eng::MeshRenderer* r : self.GetComponentsInChildren<eng::MeshRenderer>(false)) {
        if (!r->mesh) continue;
        parts.push_back({r->mesh, r->Materials(), toLocal * r->transform().LocalToWorld()});
        r->gameObject().SetActive(false);
    }
    auto merged = std::make_shared<eng::Mesh>(self.Name() + " (combined)");
    std::vector<std::shared_ptr<eng::Material>> order;
    for (const Part& p : parts)
        for (int s = 0; s < p.mesh->SubMeshCount(); ++s)
            if (auto mat = MaterialOf(p, s); std::find(order.begin(), order.end(), mat) == order.end()) order.push_back(mat);
    // Materials are the outer loop so that triangles from different parts with the same material
    // land in one unbroken index range.
    for (const auto& mat : order) {
        merged->BeginSubMesh();
        for (const Part& p : parts)
            for (int s = 0; s < p.mesh->SubMeshCount(); ++s)
                if (MaterialOf(p, s) == mat) AppendSubMesh(*merged, *p.mesh, s, p.toGroup);
        merged->EndSubMesh();
    }
    merged->MarkChanged();
    // An existing renderer can be reused because its old mesh was already gathered as a part.
    auto* own = self.GetComponent<eng::MeshRenderer>();
    if (!own) own = self.AddComponent<eng::MeshRenderer>();
    own->mesh = merged;
    own->SetMaterials(order);
    // The gathering loop hides this object too when it has a mesh of its own, which would hide the
    // merged result.
    self.SetActive(true);
    if (enableCollider) self.AddComponent<eng::MeshCollider>()->SetMesh(*merged);
    return int(parts.size());
}

void mesh_combiner::Describe(eng::ClassInfo<mesh_combiner>& c) {
    c.Field("enableCollider", &mesh_combiner::enableCollider);
}

}  // namespace game
