#pragma once
// Mesh: vertices and triangles (clockwise seen from the front, as the left-handed world has it),
// split into sub-meshes that a renderer's material list colours one each. Kept on the CPU; the GL
// backend uploads it again whenever its version changes. Colliders can be built from it too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec4 color{1};
};

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: one sub-mesh of every index
    // Drawn centred under each camera (its object's height and turn kept): a surface such as
    // the sea that reaches the horizon from wherever it is seen.
    bool followsView = false;

    uint64_t Id() const { return id_; }
    uint64_t Version() const { return version_; }
    // Call after editing vertices or indices: recomputes bounds, bumps the version.
    void MarkChanged();

    int SubMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh GetSubMesh(int i) const;
    // Starts a new sub-mesh at the current end of the index list.
    void BeginSubMesh();
    // Closes the sub-mesh begun last (its count runs to the end of the index list).
    void EndSubMesh();

    const Vec3& BoundsMin() const { return boundsMin_; }
    const Vec3& BoundsMax() const { return boundsMax_; }
    Vec3 BoundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    float BoundsRadius() const { return glm::length(boundsMax_ - boundsMin_) * 0.5f; }

    // Builders' helpers.
    uint32_t AddVertex(const Vec3& p, const Vec3& n, const Vec2& uv, const Vec4& color = Vec4(1));
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A quad a-b-c-d in clockwise order seen from the front.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void RecalculateNormals();
    std::vector<Vec3> Positions() const;
    // Appends another mesh's triangles, moved by `transform`, into the current sub-mesh.
    void Append(const Mesh& other, const Mat4& transform);

private:
    uint64_t id_;
    uint64_t version_ = 1;
    Vec3 boundsMin_{0}, boundsMax_{0};
};

}  // namespace eng
