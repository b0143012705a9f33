// Merging meshes at run time, and the collider of the merged result.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "PhysicsScene.h"
#include "engine/systems/physics/MeshMerge.h"
#include "engine/systems/physics/Physics.h"
#include "engine/base/Mesh.h"

using namespace eng;

namespace {
// A 2 by 2 square in the plane y = 0, wound so that both triangles face +y like the normals. The
// index and winding checks below count on this corner order.
MeshData Quad() {
    MeshData q;
    q.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    q.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    q.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    q.indices = {0, 1, 2, 0, 2, 3};
    return q;
}
}  // namespace

TEST(MeshMergeTest, PartsAreMovedAndTheirIndicesOffset) {
    MeshMerge m;
    m.Add(Quad(), Mat4(1));
    // The turn is applied first and the shift second. Swapped, the shift itself would be turned
    // about the origin and the part would not land around (10, 2, 0).
    Mat4 moved = glm::translate(Mat4(1), Vec3(10, 2, 0)) * glm::mat4_cast(math::Euler(0, 0, 90));
    m.Add(Quad(), moved);
    const MeshData& r = m.Result();
    ASSERT_EQ(r.positions.size(), 8u);
    ASSERT_EQ(r.indices.size(), 12u);
    // The second part's indices are raised by the four vertices before them: its first 0 becomes 4
    // and its last 3 becomes 7.
    EXPECT_EQ(r.indices[6], 4u);
    EXPECT_EQ(r.indices[11], 7u);
    // (-1, 0, -1) turned a quarter about z lands one unit above or below (10, 2, -1).
    EXPECT_NEAR(r.positions[4].x, 10, 1e-5f);
    EXPECT_NEAR(std::fabs(r.positions[4].y - 2), 1, 1e-5f);
    EXPECT_NEAR(r.positions[4].z, -1, 1e-5f);
    // The second quad stands on its side: its normals follow.
    EXPECT_NEAR(std::fabs(r.normals[5].x), 1, 1e-5f);
    EXPECT_EQ(r.uvs[6], Vec2(1, 1));
    EXPECT_EQ(m.PartCount(), 2);
}

TEST(MeshMergeTest, MirroringFlipsWindingAndBrokenIndicesAreDropped) {
    MeshMerge m;
    MeshData broken = Quad();
    // Index 9 points past the four vertices, so this third triangle has to go as a whole, leaving
    // 6 of 9 indices.
    broken.indices.insert(broken.indices.end(), {0, 1, 9});
    m.Add(broken, glm::scale(Mat4(1), Vec3(-1, 1, 1)));
    const MeshData& r = m.Result();
    ASSERT_EQ(r.indices.size(), 6u);
    // Mirroring one axis reverses the winding, so 0, 1, 2 must become 0, 2, 1 for the face to keep
    // looking up.
    EXPECT_EQ((std::vector<uint32_t>(r.indices.begin(), r.indices.begin() + 3)), (std::vector<uint32_t>{0, 2, 1}));
}

TEST(MeshMergeTest, MergedColliderStopsRaysWhereThePartsWere) {
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    MeshMerge m;
    // The squares cover x from -1 to 1, 4 to 6 and 9 to 11, so a ray at x = 10 meets the last one
    // and x = 7.5 falls between two.
    for (int i = 0; i < 3; ++i) m.Add(Quad(), glm::translate(Mat4(1), Vec3(i * 5.0f, 0, 0)));
    GameObject* holder = s.CreateObject("combined");
    m.AttachCollider(*holder);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({10, 5, 0.5f}, {0, -1, 0}, hit, 10));
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({7.5f, 5, 0}, {0, -1, 0}, hit, 10));  // the gap between parts
}

TEST(MeshMergeTest, ColliderFromARenderMeshUsesAllItsTriangles) {
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    Mesh mesh;
    // Two submeshes of one quad each, centred at x = 0 and x = 4. The ray at x = 4 misses if only
    // the first submesh reaches the collider.
    for (int i = 0; i < 2; ++i) {
        mesh.BeginSubMesh();
        float x = i * 4.0f;
        uint32_t a = mesh.AddVertex({x - 1, 0, -1}, {0, 1, 0}, {0, 0});
        uint32_t b = mesh.AddVertex({x - 1, 0, 1}, {0, 1, 0}, {0, 1});
        uint32_t c = mesh.AddVertex({x + 1, 0, 1}, {0, 1, 0}, {1, 1});
        uint32_t d = mesh.AddVertex({x + 1, 0, -1}, {0, 1, 0}, {1, 0});
        mesh.AddQuad(a, b, c, d);
        mesh.EndSubMesh();
    }
    auto* mc = s.CreateObject("ground")->AddComponent<MeshCollider>();
    mc->SetMesh(mesh);
    EXPECT_EQ(mc->TriangleCount(), 4);
    EXPECT_TRUE(Physics::Raycast({4, 3, 0}, {0, -1, 0}, 5.0f));
}
