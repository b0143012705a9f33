/*
 * Keeps a collider's points, triangles and smoothed corner normals, and builds Bullet shapes from
 * them. SetTriangles and SetPoints replace the geometry, raise the version and mark the shape
 * changed; SetMesh goes through SetTriangles. The stored points are unscaled: CreateShape applies
 * the scale while building either a convex hull or a triangle mesh. SmoothNormal reads the corner
 * normals by triangle number, so they must be recomputed whenever the indices change.
 */
#include "engine/physics/MeshCollider.h"

#include <map>
#include <tuple>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/BulletMath.h"
#include "engine/render/Mesh.h"

namespace eng {

namespace {

// Bullet's triangle mesh only points at its arrays, so the shape carries them.
struct MeshArrays {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    // This holds raw pointers into both vectors, so they must not be resized once the constructor
    // has run.
    btTriangleIndexVertexArray array;
    MeshArrays(const std::vector<Vec3>& v, const std::vector<uint32_t>& idx, const Vec3& scale) {
        vertices.reserve(v.size() * 3);
        for (const Vec3& p : v) {
            vertices.push_back(p.x * scale.x);
            vertices.push_back(p.y * scale.y);
            vertices.push_back(p.z * scale.z);
        }
        indices.assign(idx.begin(), idx.end());
        btIndexedMesh m;
        m.m_numTriangles = int(indices.size() / 3);
        m.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        m.m_triangleIndexStride = 3 * sizeof(int);
        m.m_numVertices = int(v.size());
        m.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        m.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(m, PHY_INTEGER);
    }
};

// MeshArrays comes first among the bases so the arrays are filled before Bullet's constructor
// reads them to build its tree, and are destroyed only after Bullet's part is gone.
class OwnedMeshShape : private MeshArrays, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(const std::vector<Vec3>& v, const std::vector<uint32_t>& idx, const Vec3& scale)
        : MeshArrays(v, idx, scale), btBvhTriangleMeshShape(&array, true) {
        // Edge information lets contacts on a triangle ignore the inner edges it shares with
        // its neighbours, so a box sliding over a triangulated floor does not trip on them.
        btGenerateInternalEdgeInfo(this, &edges_);
    }

private:
    btTriangleInfoMap edges_;
};

}  // namespace

MeshCollider::MeshCollider(const MeshCollider& o)
    : Collider(o),
      convex(o.convex),
      vertices_(o.vertices_),
      indices_(o.indices_),
      cornerNormals_(o.cornerNormals_),
      version_(o.version_) {}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    // Drops an incomplete last triangle: 8 indices become 6.
    indices.resize(indices.size() / 3 * 3);
    for (uint32_t i : indices)
        if (i >= vertices.size()) {
            indices.clear();  // a broken index list leaves only the points
            break;
        }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ComputeCornerNormals();
    ++version_;
    MarkShapeChanged();
}

void MeshCollider::SetMesh(const Mesh& mesh) { SetTriangles(mesh.Positions(), mesh.indices); }

void MeshCollider::SetPoints(std::vector<Vec3> points) {
    vertices_ = std::move(points);
    indices_.clear();
    cornerNormals_.clear();
    // Without triangles only a hull can be built from the points.
    convex = true;
    ++version_;
    MarkShapeChanged();
}

void MeshCollider::ComputeCornerNormals() {
    int tris = TriangleCount();
    std::vector<Vec3> face(tris);
    for (int t = 0; t < tris; ++t) {
        const Vec3& a = vertices_[indices_[3 * t]];
        const Vec3& b = vertices_[indices_[3 * t + 1]];
        const Vec3& c = vertices_[indices_[3 * t + 2]];
        face[t] = glm::cross(b - a, c - a);  // length = twice the area: area weighting
    }
    // Corners meet where positions are equal, whether or not the mesh shares the vertex.
    std::map<std::tuple<float, float, float>, int> weld;
    std::vector<int> welded(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        auto key = std::make_tuple(vertices_[i].x, vertices_[i].y, vertices_[i].z);
        // emplace keeps the existing entry when the position is known, so equal points share one
        // id and new ones count up from 0.
        welded[i] = weld.emplace(key, int(weld.size())).first->second;
    }
    std::vector<std::vector<int>> incident(weld.size());
    for (int t = 0; t < tris; ++t)
        for (int k = 0; k < 3; ++k) incident[welded[indices_[3 * t + k]]].push_back(t);
    // Triangles without area keep this upward default, because they are skipped below.
    cornerNormals_.assign(size_t(tris) * 3, Vec3(0, 1, 0));
    for (int t = 0; t < tris; ++t) {
        float len = glm::length(face[t]);
        if (len <= 0) continue;
        Vec3 nt = face[t] / len;
        for (int k = 0; k < 3; ++k) {
            Vec3 sum(0);
            for (int o : incident[welded[indices_[3 * t + k]]]) {
                float lo = glm::length(face[o]);
                // 0.5 is the cosine of 60 degrees: faces bent less than that blend, while the
                // sides of a box, at 90 degrees, stay sharp. Adding the unnormalised face lets
                // larger triangles weigh more.
                if (lo > 0 && glm::dot(face[o] / lo, nt) > 0.5f) sum += face[o];
            }
            float ls = glm::length(sum);
            cornerNormals_[3 * t + k] = ls > 0 ? sum / ls : nt;
        }
    }
}

Vec3 MeshCollider::SmoothNormal(int tri, const Vec3& p) const {
    if (tri < 0 || tri >= TriangleCount()) return Vec3(0, 1, 0);
    const Vec3& a = vertices_[indices_[3 * tri]];
    const Vec3& b = vertices_[indices_[3 * tri + 1]];
    const Vec3& c = vertices_[indices_[3 * tri + 2]];
    // Barycentric weights of p in the triangle.
    Vec3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    float den = d00 * d11 - d01 * d01;
    // A triangle with almost no area has no usable weights, so its first corner decides.
    if (std::fabs(den) < 1e-20f) return cornerNormals_[3 * tri];
    // Clamping handles points slightly outside the triangle. The weights may then add up to more
    // than 1, which the final normalisation evens out.
    float v = math::Clamp01((d11 * d20 - d01 * d21) / den);
    float w = math::Clamp01((d00 * d21 - d01 * d20) / den);
    float u = std::max(0.0f, 1.0f - v - w);
    Vec3 n = cornerNormals_[3 * tri] * u + cornerNormals_[3 * tri + 1] * v + cornerNormals_[3 * tri + 2] * w;
    float l = glm::length(n);
    return l > 0 ? n / l : cornerNormals_[3 * tri];
}

btCollisionShape* MeshCollider::CreateShape(const Vec3& scale) const {
    // With no points there is nothing to build from, so a tiny sphere stands in and the caller
    // still gets a shape.
    if (vertices_.empty()) return new btSphereShape(1e-3f);
    if (IsConvex()) {
        auto* hull = new btConvexHullShape();
        // Passing false puts off the bounds update for each point; the single recalculation after
        // the loop is therefore required.
        for (const Vec3& v : vertices_) hull->addPoint(ToBt(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    return new OwnedMeshShape(vertices_, indices_, scale);
}

void MeshCollider::Describe(ClassInfo<MeshCollider>& c) { c.Field("convex", &MeshCollider::convex); }

}  // namespace eng
