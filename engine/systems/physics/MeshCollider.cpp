/*
 * Turns vertex and index lists into Bullet collision shapes and keeps a normal for each triangle
 * corner, which SmoothNormal blends. The setters build a fresh geometry block and swap it in, so
 * colliders sharing the old one are unaffected. Raising the version then changes ShapeKey, which
 * is how the world notices new geometry. Shape creation goes by content: no vertices give a tiny
 * sphere, convex or index-free data a hull, the rest a triangle mesh shared through a cache.
 */
#include "engine/systems/physics/MeshCollider.h"

#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/BulletMath.h"
#include "engine/base/Mesh.h"

namespace eng {

namespace {

// Bullet's triangle mesh only points at its arrays, so the shape carries them.
struct MeshArrays {
    // Already scaled. Bullet keeps raw pointers into this and the index array, so neither may be
    // resized once the constructor has run.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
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

// MeshArrays comes first among the bases so that the arrays are filled before Bullet's constructor
// builds its search tree from them, and are destroyed after it.
class OwnedMeshShape : private MeshArrays, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(const std::vector<Vec3>& v, const std::vector<uint32_t>& idx, const Vec3& scale)
        : MeshArrays(v, idx, scale), btBvhTriangleMeshShape(&array, true) {
        // Edge information lets contacts on a triangle ignore the inner edges it shares with
        // its neighbours, so a box sliding over a triangulated floor does not trip on them.
        btGenerateInternalEdgeInfo(this, &edges_);
    }

    // Compares vertices by their bytes, as the hash does, so 0 and -0 count as different geometry
    // and merely cost a second shape.
    bool SameAs(const std::vector<btScalar>& v, const std::vector<int>& idx) const {
        return v.size() == vertices.size() && idx == indices &&
               std::memcmp(v.data(), vertices.data(), v.size() * sizeof(btScalar)) == 0;
    }

private:
    // The shape stores a pointer to this map, so the two must live equally long.
    btTriangleInfoMap edges_;
};

// Shapes by the hash of their scaled geometry; entries die with the last collider using them.
std::unordered_map<uint64_t, std::vector<std::weak_ptr<OwnedMeshShape>>>& ShapeCache() {
    // Each hash holds a list, because different geometries can share one.
    static std::unordered_map<uint64_t, std::vector<std::weak_ptr<OwnedMeshShape>>> cache;
    return cache;
}

uint64_t HashGeometry(const std::vector<btScalar>& v, const std::vector<int>& idx) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the bytes
    auto mix = [&h](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(v.data(), v.size() * sizeof(btScalar));
    mix(idx.data(), idx.size() * sizeof(int));
    return h;
}

}  // namespace

// Starts with an empty block rather than null, since the accessors dereference data_ unchecked.
MeshCollider::MeshCollider() : data_(std::make_shared<Triangles>()) {}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    // Cuts an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
    indices.resize(indices.size() / 3 * 3);
    for (uint32_t i : indices)
        if (i >= vertices.size()) {
            indices.clear();  // a broken index list leaves only the points
            break;
        }
    auto t = std::make_shared<Triangles>();
    t->vertices = std::move(vertices);
    t->indices = std::move(indices);
    // Has to follow the range check, because it indexes the vertices unchecked, and precede the
    // swap, because data_ points to const.
    ComputeCornerNormals(*t);
    data_ = std::move(t);
    ++version_;
    MarkShapeChanged();
}

void MeshCollider::SetMesh(const Mesh& mesh) { SetTriangles(mesh.Positions(), mesh.indices); }

void MeshCollider::SetPoints(std::vector<Vec3> points) {
    auto t = std::make_shared<Triangles>();
    t->vertices = std::move(points);
    data_ = std::move(t);
    // Stays set afterwards: a later SetTriangles does not clear it, so the new triangles would
    // still become a hull.
    convex = true;
    ++version_;
    MarkShapeChanged();
}

void MeshCollider::ComputeCornerNormals(Triangles& tr) {
    const std::vector<Vec3>& verts = tr.vertices;
    const std::vector<uint32_t>& idx = tr.indices;
    std::vector<Vec3>& normals = tr.cornerNormals;
    int tris = int(idx.size() / 3);
    std::vector<Vec3> face(tris);
    for (int t = 0; t < tris; ++t) {
        const Vec3& a = verts[idx[3 * t]];
        const Vec3& b = verts[idx[3 * t + 1]];
        const Vec3& c = verts[idx[3 * t + 2]];
        face[t] = glm::cross(b - a, c - a);  // length = twice the area: area weighting
    }
    // Corners meet where positions are equal, whether or not the mesh shares the vertex.
    std::map<std::tuple<float, float, float>, int> weld;
    std::vector<int> welded(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        auto key = std::make_tuple(verts[i].x, verts[i].y, verts[i].z);
        // emplace keeps an existing entry, so positions A, B, A get the ids 0, 1, 0. Only exactly
        // equal coordinates weld.
        welded[i] = weld.emplace(key, int(weld.size())).first->second;
    }
    std::vector<std::vector<int>> incident(weld.size());
    for (int t = 0; t < tris; ++t)
        for (int k = 0; k < 3; ++k) incident[welded[idx[3 * t + k]]].push_back(t);
    // Triangles without area are skipped below and keep this upward normal, so the array holds
    // three entries per triangle regardless.
    normals.assign(size_t(tris) * 3, Vec3(0, 1, 0));
    for (int t = 0; t < tris; ++t) {
        float len = glm::length(face[t]);
        if (len <= 0) continue;
        Vec3 nt = face[t] / len;
        for (int k = 0; k < 3; ++k) {
            Vec3 sum(0);
            for (int o : incident[welded[idx[3 * t + k]]]) {
                float lo = glm::length(face[o]);
                // 0.5 is the cosine of 60 degrees: a neighbour tilted by 45 (0.71) is blended in,
                // one at 90 (0) leaves a hard edge. The unnormalised face is added so that larger
                // triangles weigh more.
                if (lo > 0 && glm::dot(face[o] / lo, nt) > 0.5f) sum += face[o];
            }
            float ls = glm::length(sum);
            normals[3 * t + k] = ls > 0 ? sum / ls : nt;
        }
    }
}

Vec3 MeshCollider::SmoothNormal(int tri, const Vec3& p) const {
    if (tri < 0 || tri >= TriangleCount()) return Vec3(0, 1, 0);
    const std::vector<Vec3>& verts = data_->vertices;
    const std::vector<uint32_t>& idx = data_->indices;
    const std::vector<Vec3>& normals = data_->cornerNormals;
    const Vec3& a = verts[idx[3 * tri]];
    const Vec3& b = verts[idx[3 * tri + 1]];
    const Vec3& c = verts[idx[3 * tri + 2]];
    // Barycentric weights of p in the triangle.
    Vec3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    float den = d00 * d11 - d01 * d01;
    // den is the squared length of the edges' cross product, close to zero for a sliver, where the
    // divisions below would blow up.
    if (std::fabs(den) < 1e-20f) return normals[3 * tri];
    // With a = (0,0,0), b = (1,0,0), c = (0,1,0) and p = (0.25,0.5,0), v is 0.25, w 0.5 and u
    // 0.25. Clamping keeps a point slightly outside from getting negative weights.
    float v = math::Clamp01((d11 * d20 - d01 * d21) / den);
    float w = math::Clamp01((d00 * d21 - d01 * d20) / den);
    float u = std::max(0.0f, 1.0f - v - w);
    Vec3 n = normals[3 * tri] * u + normals[3 * tri + 1] * v + normals[3 * tri + 2] * w;
    float l = glm::length(n);
    return l > 0 ? n / l : normals[3 * tri];
}

// The caller owns the returned shape.
btCollisionShape* MeshCollider::CreateShape(const Vec3& scale) const {
    if (data_->vertices.empty()) return new btSphereShape(1e-3f);
    if (IsConvex()) {
        auto* hull = new btConvexHullShape();
        // Passing false postpones the bounds update, which recalcLocalAabb then does once for all
        // points.
        for (const Vec3& v : data_->vertices) hull->addPoint(ToBt(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    return new OwnedMeshShape(data_->vertices, data_->indices, scale);
}

std::shared_ptr<btCollisionShape> MeshCollider::CreateSharedShape(const Vec3& scale) const {
    if (data_->vertices.empty() || IsConvex()) return std::shared_ptr<btCollisionShape>(CreateShape(scale));
    // The scaled arrays are what the shape is made of: equal arrays, equal shape.
    MeshArrays probe(data_->vertices, data_->indices, scale);
    uint64_t key = HashGeometry(probe.vertices, probe.indices);
    auto& bucket = ShapeCache()[key];
    bucket.erase(std::remove_if(bucket.begin(), bucket.end(), [](auto& w) { return w.expired(); }), bucket.end());
    // lock() holds the shape alive during the comparison, and SameAs rules out a mere hash
    // collision.
    for (auto& w : bucket)
        if (auto shape = w.lock(); shape && shape->SameAs(probe.vertices, probe.indices)) return shape;
    auto shape = std::make_shared<OwnedMeshShape>(data_->vertices, data_->indices, scale);
    // Stored as a weak pointer, so the cache never prolongs a shape's life.
    bucket.push_back(shape);
    return shape;
}

void MeshCollider::Describe(ClassInfo<MeshCollider>& c) { c.Field("convex", &MeshCollider::convex); }

}  // namespace eng
