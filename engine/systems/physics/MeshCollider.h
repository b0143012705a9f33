#pragma once
// MeshCollider: a triangle mesh (static or kinematic ground: roads, ramps, loops) or, with
// `convex`, the convex hull of the vertices (what a fast car body uses). Vertices are in the
// object's local space; triangles are index triples. Ray hits on a triangle mesh report a normal
// smoothed across neighbouring triangles that meet at less than 60 degrees, so wheel rays roll
// over the seams of a curved road instead of jolting at every triangle.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/systems/physics/Collider.h"

namespace eng {

class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider();

    bool convex = false;

    void SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    // The triangles of a render mesh (all its sub-meshes).
    void SetMesh(const Mesh& mesh);
    // Only points: the collider is a convex hull.
    void SetPoints(std::vector<Vec3> points);
    const std::vector<Vec3>& Vertices() const { return data_->vertices; }
    const std::vector<uint32_t>& Indices() const { return data_->indices; }
    int TriangleCount() const { return int(data_->indices.size() / 3); }
    // The smoothed normal of triangle `tri` at a local point on it.
    Vec3 SmoothNormal(int tri, const Vec3& localPoint) const;

    btCollisionShape* CreateShape(const Vec3& scale) const override;
    // Triangle meshes of equal vertices, triangles and scale share one shape (its search tree
    // and edge table are built once), across copies and across rebuilds of a level.
    std::shared_ptr<btCollisionShape> CreateSharedShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override {
        return {float(version_), convex ? 1.0f : 0.0f, 0, 0, 0, 0, 0, 0, 0, 3};
    }
    bool IsConvex() const override { return convex || data_->indices.empty(); }

    static void Describe(ClassInfo<MeshCollider>& c);

private:
    // The geometry, shared by copies (a copied level piece does not copy its triangles).
    struct Triangles {
        std::vector<Vec3> vertices;
        std::vector<uint32_t> indices;
        std::vector<Vec3> cornerNormals;  // three per triangle
    };
    static void ComputeCornerNormals(Triangles& t);

    std::shared_ptr<const Triangles> data_;
    unsigned version_ = 0;
};

}  // namespace eng
