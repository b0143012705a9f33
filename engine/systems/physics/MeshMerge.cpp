/*
 * Collects parts into one growing vertex and index list. Add transforms a part's vertices, appends
 * them and shifts its indices by the vertex count so far. AttachCollider passes on a copy, so
 * parts added later reach the collider only when it is called again.
 */
#include "engine/systems/physics/MeshMerge.h"

#include "engine/systems/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"

namespace eng {

void MeshMerge::Add(const MeshData& part, const Mat4& toMerged) {
    const uint32_t base = uint32_t(merged_.positions.size());
    const size_t count = part.positions.size();
    bool withNormals = part.normals.size() == count;
    bool withUvs = part.uvs.size() == count;
    // Keep the optional channels aligned with the positions across parts.
    if (withNormals || !merged_.normals.empty()) merged_.normals.resize(base, Vec3(0, 1, 0));
    // If 4 vertices without uvs are followed by 3 with them, the first 4 are padded with zeros
    // here and the channel ends at 7, matching the positions.
    if (withUvs || !merged_.uvs.empty()) merged_.uvs.resize(base, Vec2(0));
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(toMerged)));
    for (size_t i = 0; i < count; ++i) {
        merged_.positions.push_back(Vec3(toMerged * Vec4(part.positions[i], 1)));
        if (!merged_.normals.empty() || withNormals) {
            Vec3 n = withNormals ? normalMatrix * part.normals[i] : Vec3(0, 1, 0);
            float l = glm::length(n);
            merged_.normals.push_back(l > 0 ? n / l : Vec3(0, 1, 0));
        }
        if (!merged_.uvs.empty() || withUvs) merged_.uvs.push_back(withUvs ? part.uvs[i] : Vec2(0));
    }
    bool mirrored = glm::determinant(Mat3(toMerged)) < 0;
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        uint32_t a = part.indices[t], b = part.indices[t + 1], c = part.indices[t + 2];
        // Checked before base is added, as a bad index could otherwise land on another part's
        // vertex.
        if (a >= count || b >= count || c >= count) continue;
        if (mirrored) std::swap(b, c);
        merged_.indices.insert(merged_.indices.end(), {base + a, base + b, base + c});
    }
    ++parts_;
}

void MeshMerge::Clear() {
    merged_ = MeshData{};
    parts_ = 0;
}

MeshCollider* MeshMerge::AttachCollider(GameObject& obj) const {
    MeshCollider* mc = obj.GetComponent<MeshCollider>();
    if (!mc) mc = obj.AddComponent<MeshCollider>();
    // A reused collider may have been convex, which would turn the merged triangles into a hull.
    mc->convex = false;
    mc->SetTriangles(merged_.positions, merged_.indices);
    return mc;
}

}  // namespace eng
