// Triangle-mesh colliders of equal geometry share one physics shape (its search tree is built
// once), copies share their triangles, and ray hits on every sharer still land on its own place.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/Physics.h"

using namespace eng;

namespace {
void Floor(MeshCollider& m, float size) {
    m.SetTriangles({{-size, 0, -size}, {-size, 0, size}, {size, 0, size}, {size, 0, -size}}, {0, 1, 2, 0, 2, 3});
}
}  // namespace

TEST(MeshColliderShareTest, EqualGeometryAndScaleShareOneShape) {
    MeshCollider a, b, other, hull;
    Floor(a, 5);
    Floor(b, 5);
    Floor(other, 6);
    Floor(hull, 5);
    hull.convex = true;
    auto sa = a.CreateSharedShape(Vec3(1));
    struct Case {
        const char* what;
        std::shared_ptr<btCollisionShape> shape;
        bool shared;
    } cases[] = {
        {"same triangles, same scale", b.CreateSharedShape(Vec3(1)), true},
        {"same triangles, twice the scale", b.CreateSharedShape(Vec3(2)), false},
        {"other triangles", other.CreateSharedShape(Vec3(1)), false},
        {"a convex hull is its own", hull.CreateSharedShape(Vec3(1)), false},
    };
    for (auto& c : cases) EXPECT_EQ(c.shape == sa, c.shared) << c.what;
    // A shape lives as long as a collider holds it; after the last let go a new one is made.
    std::weak_ptr<btCollisionShape> gone = sa;
    sa.reset();
    for (auto& c : cases) c.shape.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_NE(a.CreateSharedShape(Vec3(1)), nullptr);
}

TEST(MeshColliderShareTest, CopiesInTheWorldShareAndEachIsHitInItsOwnPlace) {
    Engine engine;
    Scene& scene = *engine.Scenes().Active();
    GameObject* first = scene.CreateObject("floor");
    Floor(*first->AddComponent<MeshCollider>(), 5);
    GameObject* second = Instantiate(*first);
    second->transform().SetPosition({30, 2, 0});
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    world.Step(0.02f);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, std::pair{30.0f, 2.0f}}) {
        RaycastHit hit;
        ASSERT_TRUE(world.Raycast({x + 1, 10, 1}, {0, -1, 0}, hit, 20)) << x;
        EXPECT_NEAR(hit.point.y, y, 1e-4f) << x;
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f) << x;
    }
    EXPECT_EQ(&first->GetComponent<MeshCollider>()->Vertices(), &second->GetComponent<MeshCollider>()->Vertices())
        << "a copy shares its triangles instead of copying them";
}
