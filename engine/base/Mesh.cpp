/*
 * Builds and edits triangle meshes in memory. Vertices are added first, and the indices returned
 * for them form triangles; BeginSubMesh and EndSubMesh bracket the index range of one part. The
 * builders leave bounds and version alone, so MarkChanged has to follow the last edit. Ids come
 * from one atomic counter shared by both constructors.
 */
#include "engine/base/Mesh.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : id_(g_nextMeshId++) {}
Mesh::Mesh(std::string n) : name(std::move(n)), id_(g_nextMeshId++) {}

void Mesh::MarkChanged() {
    ++version_;
    if (vertices.empty()) {
        boundsMin_ = boundsMax_ = Vec3(0);
        return;
    }
    // Starts from a real vertex, since starting from zero would stretch the bounds to the origin.
    boundsMin_ = boundsMax_ = vertices[0].position;
    for (auto& v : vertices) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

SubMesh Mesh::GetSubMesh(int i) const {
    if (subMeshes.empty()) return {0, uint32_t(indices.size())};
    // An index out of range yields an empty sub-mesh, which draws nothing.
    if (i < 0 || i >= int(subMeshes.size())) return {};
    return subMeshes[i];
}

void Mesh::BeginSubMesh() { subMeshes.push_back({uint32_t(indices.size()), 0}); }

// With 6 indices at the begin and 12 now, the sub-mesh covers 6 indices from 6 on.
void Mesh::EndSubMesh() {
    if (!subMeshes.empty())
        subMeshes.back().indexCount = uint32_t(indices.size()) - subMeshes.back().firstIndex;
}

uint32_t Mesh::AddVertex(const Vec3& p, const Vec3& n, const Vec2& uv, const Vec4& color) {
    vertices.push_back({p, n, uv, color});
    return uint32_t(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::RecalculateNormals() {
    for (auto& v : vertices) v.normal = Vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto& a = vertices[indices[i]];
        auto& b = vertices[indices[i + 1]];
        auto& c = vertices[indices[i + 2]];
        // Clockwise front faces in a left-handed frame: (b-a) x (c-a) points out of the front.
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product is left unnormalised, so larger triangles weigh more in a shared
        // vertex's normal.
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (auto& v : vertices) {
        float l = glm::length(v.normal);
        // Vertices without a usable triangle get an upward normal instead of a division by zero.
        v.normal = l > 1e-12f ? v.normal / l : Vec3(0, 1, 0);
    }
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> out;
    out.reserve(vertices.size());
    for (auto& v : vertices) out.push_back(v.position);
    return out;
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    uint32_t base = uint32_t(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) becomes (0.5, 1, 0) before normalising.
    Mat3 normalMat = glm::transpose(glm::inverse(Mat3(transform)));
    for (auto v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1));
        v.normal = glm::normalize(normalMat * v.normal);
        vertices.push_back(v);
    }
    // The other mesh counts its vertices from 0, so its indices shift by the number already here.
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace eng
