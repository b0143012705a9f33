// Bodies under gravity, damping, freezing, forces and explosions; fast bodies against thin floors.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/physics/SphereCollider.h"

using namespace eng;
using namespace qhtest;

namespace {
// Gives each test a fresh engine and reaches the active scene and its physics world through it.
// Tests that loop over cases build a local engine per case instead, so that the objects of one
// case cannot touch those of the next.
struct RigidbodyTest : ::testing::Test {
    Engine engine;
    Scene& scene() { return *engine.Scenes().Active(); }
    PhysicsWorld& world() { return scene().System<PhysicsWorld>(); }
};
}  // namespace

// At 120 m/s the box covers 2.4 m in a 0.02 s step, more than its own 1 m edge, so checking for
// overlap only at the end of each step could miss the floor, which has no thickness. At rest the
// centre should be near 0.5; the limits allow 0.2 either way.
TEST_F(RigidbodyTest, FastBoxNeverFallsThroughATwoTriangleFloor) {
    for (float speed : {30.0f, 60.0f, 120.0f}) {
        Engine local;
        Scene& s = *local.Scenes().Active();
        MakeTriangleFloor(s, 20);
        GameObject* box = MakeBox(s, "box", {0.3f, 6, -0.2f}, Vec3(1), 10);
        auto* rb = box->GetComponent<Rigidbody>();
        rb->SetVelocity({0, -speed, 0});
        local.RunFor(3.0);
        EXPECT_GT(box->transform().Position().y, 0.3f) << "speed " << speed;
        EXPECT_LT(box->transform().Position().y, 0.7f) << "speed " << speed;
    }
}

// Each step divides the speed by 1 + step * drag. With drag 2 the speed of 10 becomes 10 / 1.04,
// about 9.615, and with angular drag 5 the spin of 2 becomes 2 / 1.1, about 1.818. Zero drag must
// leave both as they were.
TEST_F(RigidbodyTest, DragDampsEachStepByTheGameRule) {
    struct Case { float drag, angularDrag; };
    for (Case c : {Case{0, 0}, Case{0.1f, 0.05f}, Case{2, 5}}) {
        Engine local;
        Scene& s = *local.Scenes().Active();
        GameObject* g = MakeBox(s, "b", {0, 0, 0}, Vec3(1), 1);
        auto* rb = g->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetDrag(c.drag);
        rb->SetAngularDrag(c.angularDrag);
        rb->SetVelocity({10, 0, 0});
        rb->SetAngularVelocity({0, 2, 0});
        // The world is stepped directly, so exactly one step of known length applies and the
        // formula can be checked.
        s.System<PhysicsWorld>().Step(0.02f);
        EXPECT_NEAR(rb->Velocity().x, 10 / (1 + 0.02f * c.drag), 1e-4f);
        EXPECT_NEAR(rb->AngularVelocity().y, 2 / (1 + 0.02f * c.angularDrag), 1e-4f);
    }
}

TEST_F(RigidbodyTest, FreezeAllHoldsABodyExactlyStillUnderGravityAndForces) {
    GameObject* g = MakeBox(scene(), "frozen", {1, 5, 2}, Vec3(1), 3);
    g->transform().SetRotation(math::Euler(10, 20, 30));
    auto* rb = g->GetComponent<Rigidbody>();
    // Let it pick up falling speed first, so that freezing has to stop a body already in motion.
    engine.RunFor(0.1);
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    Vec3 pos = g->transform().Position();
    Quat rot = g->transform().Rotation();
    for (int i = 0; i < 50; ++i) {
        rb->AddForce({100, 50, -30});
        rb->AddTorque({5, 5, 5});
        // The point lies 1 m to the side of the centre, so this push would also spin the body.
        rb->AddForceAtPosition({0, 40, 0}, pos + Vec3(1, 0, 0), ForceMode::Impulse);
        engine.Frame(1 / 60.f);
    }
    // Compared exactly, since even a tiny drift per step would add up over a long freeze.
    EXPECT_EQ(g->transform().Position(), pos);
    EXPECT_EQ(g->transform().Rotation(), rot);
    // The pushes made while frozen must not have been saved up: fifty upward impulses of 40 on 3
    // kg would throw the body up, whereas a plain fall of half a second drops it by about 1.2 m.
    rb->SetConstraints(RigidbodyConstraints::None);
    engine.RunFor(0.5);
    EXPECT_LT(g->transform().Position().y, pos.y - 0.5f);
}

TEST_F(RigidbodyTest, FrozenAxesStayWhileOthersMove) {
    GameObject* g = MakeBox(scene(), "b", {0, 10, 0}, Vec3(1), 1);
    auto* rb = g->GetComponent<Rigidbody>();
    // Freezing y has to cancel both the upward 5 m/s set below and gravity, while x keeps its 2
    // m/s and covers about 2 m in the second.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({2, 5, 0});
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(g->transform().Position().y, 10);
    EXPECT_NEAR(g->transform().Position().x, 2, 0.1f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRule) {
    struct Case { ForceMode mode; float expected; };  // 2 kg body, 10 N along x, one 0.02 s step
    for (Case c : {Case{ForceMode::Force, 10 / 2.f * 0.02f}, Case{ForceMode::Acceleration, 10 * 0.02f},
                   Case{ForceMode::Impulse, 10 / 2.f}, Case{ForceMode::VelocityChange, 10}}) {
        Engine local;
        Scene& s = *local.Scenes().Active();
        auto* rb = MakeBox(s, "b", {0, 0, 0}, Vec3(1), 2)->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->AddForce({10, 0, 0}, c.mode);
        s.System<PhysicsWorld>().Step(0.02f);
        EXPECT_NEAR(rb->Velocity().x, c.expected, 1e-4f) << int(c.mode);
    }
}

TEST_F(RigidbodyTest, RelativeForceFollowsTheBodysRotation) {
    GameObject* g = MakeBox(scene(), "b", {0, 0, 0}, Vec3(1), 1);
    // A quarter turn about y carries the body's own +z onto world +x, so a local push along z must
    // show up in x.
    g->transform().SetRotation(math::Euler(0, 90, 0));
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    // Read with no step in between: a velocity change has to be visible as soon as it is applied.
    EXPECT_NEAR(rb->Velocity().x, 3, 1e-4f);
    EXPECT_NEAR(rb->Velocity().z, 0, 1e-4f);
}

// The push fades in a straight line, 1 - distance / radius. With radius 10, a body at 0.5 gets 95
// percent, at 5 half, at 9 a tenth and at 12 nothing. The distance counts to the body's centre:
// measured to the near face of the 0.2 m box, the first case would give 9.6 instead of 9.5.
TEST_F(RigidbodyTest, ExplosionFallsOffWithDistanceAndLiftsByTheUpwardModifier) {
    struct Case { float distance; float expectedSpeed; };
    for (Case c : {Case{0.5f, 10 * 0.95f}, Case{5, 5}, Case{9, 1}, Case{12, 0}}) {
        Engine local;
        Scene& s = *local.Scenes().Active();
        auto* rb = MakeBox(s, "b", {c.distance, 0, 0}, Vec3(0.2f), 1)->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->AddExplosionForce(10, Vec3(0), 10, 0, ForceMode::VelocityChange);
        EXPECT_NEAR(glm::length(rb->Velocity()), c.expectedSpeed, 1e-3f) << c.distance;
    }
    Engine local;
    Scene& s = *local.Scenes().Active();
    auto* rb = MakeBox(s, "b", {5, 0, 0}, Vec3(0.2f), 1)->GetComponent<Rigidbody>();
    // The modifier of 5 lowers the blast's origin to (0, -5, 0), so the way to the body at (5, 0,
    // 0) rises as much as it runs. Gravity is still on here but does not matter, as no step is
    // run.
    rb->AddExplosionForce(10, Vec3(0), 100, 5, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->Velocity().x, rb->Velocity().y, 1e-3f);  // from 5 below: 45 degrees up
}

TEST_F(RigidbodyTest, ExplosionPushesTheRootBodyWhenAChildColliderWasHit) {
    // A blast ball that pushes the root body of whatever it hits.
    struct Blast : Component {
        int hits = 0;
        void OnCollisionEnter(const Collision& c) override {
            ++hits;
            // The bumper that gets hit has no body of its own, so the search for one has to start
            // from the top of its hierarchy.
            GameObject& root = c.collider->RootObject();
            if (auto* rb = root.GetComponent<Rigidbody>())
                rb->AddExplosionForce(150, transform().Position(), 35, 100, ForceMode::Impulse);
        }
    };
    Car car = MakeCar(scene(), {0, 0, 0});
    car.body->SetUseGravity(false);
    // Its front face is at z = 2.6, ahead of the hull's end at 2.1, so the ball coming down the z
    // axis meets this child before the hull.
    GameObject* bumper = scene().CreateObject("bumper", &car.root->transform());
    bumper->transform().SetLocalPosition({0, 0.7f, 2.4f});
    bumper->AddComponent<BoxCollider>()->size = {1.6f, 0.4f, 0.4f};
    GameObject* ball = scene().CreateObject("ball");
    ball->transform().SetPosition({0, 0.7f, 4});
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    auto* blast = ball->AddComponent<Blast>();
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ballBody->SetUseGravity(false);
    ballBody->SetVelocity({0, 0, -20});
    engine.RunFor(0.3);
    ASSERT_GE(blast->hits, 1);
    // The blast's origin is lowered by 100, so the push goes mostly upwards. An impulse of 150 on
    // 1500 kg gives at most 0.1 m/s, hence the small limit. With gravity off, nothing else lifts
    // the car.
    EXPECT_GT(car.body->Velocity().y, 0.05f);
}

TEST_F(RigidbodyTest, CodeMovingTheTransformTeleportsTheBody) {
    GameObject* g = MakeBox(scene(), "b", {0, 0, 0}, Vec3(1), 1);
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    engine.RunFor(0.5);
    // Written by the test, not by physics. The body must take over the new place yet keep its
    // speed, so half a second at 1 m/s ends at 50.5. If the body wrote its old place back, x would
    // end near 1.
    g->transform().SetPosition({50, 3, 0});
    engine.RunFor(0.5);
    EXPECT_NEAR(g->transform().Position().x, 50.5f, 0.05f);
    EXPECT_NEAR(g->transform().Position().y, 3, 1e-4f);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndFollowsItsObject) {
    GameObject* g = MakeBox(scene(), "k", {0, 2, 0}, Vec3(1), 1);
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetKinematic(true);
    engine.RunFor(1.0);
    EXPECT_EQ(g->transform().Position(), Vec3(0, 2, 0));
    // Back to a normal body, it must react to gravity again: half a second of falling takes it
    // from 2 to below 1.5.
    rb->SetKinematic(false);
    engine.RunFor(0.5);
    EXPECT_LT(g->transform().Position().y, 1.5f);
}

TEST_F(RigidbodyTest, KinematicPlatformCarriesABoxRestingOnIt) {
    GameObject* platform = MakeBox(scene(), "platform", {0, 0, 0}, {8, 0.5f, 8}, 1);
    platform->GetComponent<Rigidbody>()->SetKinematic(true);
    // The platform's top is at 0.25, so a 1 m crate just touches it with its centre at 0.75.
    GameObject* crate = MakeBox(scene(), "crate", {0, 0.75f, 0}, Vec3(1), 20);
    engine.RunFor(1.0);
    Vec3 start = crate->transform().Position();
    // 3 m over 3 s, eased, moved by code every frame.
    for (int f = 1; f <= 180; ++f) {
        float t = f / 180.0f;
        // Smoothstep: no speed at either end, 1.5 m at half time and 3 m at the end, peaking at
        // 1.5 m/s. The gentle start and stop let friction keep the crate in place.
        platform->transform().SetPosition({3 * t * t * (3 - 2 * t), 0, 0});
        engine.Frame(1 / 60.f);
    }
    engine.RunFor(0.5);
    EXPECT_NEAR(crate->transform().Position().x - start.x, 3, 0.1f);
    EXPECT_NEAR(crate->transform().Position().y, start.y, 0.05f);
}

TEST_F(RigidbodyTest, ColliderAddedUnderABodyJoinsItAndLeavesWhenRemoved) {
    GameObject* body = MakeBox(scene(), "body", {0, 0, 0}, Vec3(1), 1);
    body->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* arm = scene().CreateObject("arm", &body->transform());
    arm->transform().SetLocalPosition({3, 0, 0});
    auto* armBox = arm->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider, armBox);
    // The arm has no body, so the hit reports the one on its parent.
    EXPECT_EQ(hit.rigidbody, body->GetComponent<Rigidbody>());
    // Moving the body moves the arm with it.
    body->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
    engine.RunFor(1.0);
    ASSERT_TRUE(Physics::Raycast({3, 5, 5}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider, armBox);
    // Only the arm's shape may leave the body: the ray over the arm now misses, while the one over
    // the body's own box at x = 0 still hits.
    armBox->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({3, 5, 5}, {0, -1, 0}, hit, 10));
    EXPECT_TRUE(Physics::Raycast({0, 5, 5}, {0, -1, 0}, hit, 10));
}

TEST_F(RigidbodyTest, KinematicPlatformTeleportedFarCarriesNothingAlong) {
    GameObject* platform = MakeBox(scene(), "platform", {0, 0, 0}, {8, 0.5f, 8}, 1);
    platform->GetComponent<Rigidbody>()->SetKinematic(true);
    GameObject* crate = MakeBox(scene(), "crate", {0, 0.75f, 0}, Vec3(1), 20);
    engine.RunFor(1.0);
    // Read as motion within one 0.02 s step, this jump would be 10000 m/s and fling the crate. It
    // has to count as a teleport.
    platform->transform().SetPosition({0, 0, 200});
    engine.RunFor(0.2);
    // The y part is masked out because the crate has lost its support and is falling.
    EXPECT_LT(glm::length(crate->GetComponent<Rigidbody>()->Velocity() * Vec3(1, 0, 1)), 0.5f);
    EXPECT_LT(std::fabs(crate->transform().Position().z), 0.5f);
}

// A box sliding over flat triangles can catch on the edges between them and hop or tilt. The plain
// box floor is the reference, and both meshes have to meet the same limits.
TEST_F(RigidbodyTest, BoxSlidesOverATriangulatedFloorWithoutTrippingOnItsEdges) {
    struct Case { const char* name; bool mesh; bool kinematicMesh; };
    for (Case c : {Case{"box floor", false, false}, Case{"grid of triangles", true, false},
                   Case{"grid of triangles on a kinematic body", true, true}}) {
        Engine local;
        Scene& s = *local.Scenes().Active();
        if (c.mesh) {
            // 1 m squares, two triangles each.
            std::vector<Vec3> v;
            std::vector<uint32_t> idx;
            const int rows = 100;
            for (int z = 0; z <= rows; ++z)
                for (int x = 0; x <= 10; ++x) v.push_back({x - 5.0f, 0, z - 10.0f});
            for (int z = 0; z < rows; ++z)
                for (int x = 0; x < 10; ++x) {
                    // Rows hold 11 vertices, so a + 11 is the same column one row on. For z = 1, x
                    // = 2 the corners are 13, 14, 24 and 25, and both triangles face up.
                    uint32_t a = z * 11 + x, b = a + 1, cc = a + 11, d = cc + 1;
                    idx.insert(idx.end(), {a, cc, d, a, d, b});
                }
            GameObject* floor = s.CreateObject("floor");
            floor->AddComponent<MeshCollider>()->SetTriangles(v, idx);
            if (c.kinematicMesh) floor->AddComponent<Rigidbody>()->SetKinematic(true);
        } else {
            // Same top height and same z range, -10 to 90, as the grid.
            MakeBox(s, "floor", {0, -0.5f, 40}, {10, 1, 100});
        }
        GameObject* box = MakeBox(s, "crate", {0.3f, 0.5f, 0}, {1, 1, 2}, 100);
        auto* rb = box->GetComponent<Rigidbody>();
        local.RunFor(0.5);
        // Set after half a second of settling. Two seconds at 25 m/s is at most 50 m, so the crate
        // cannot run off the floor's end.
        rb->SetVelocity({0, 0, 25});
        float maxLift = 0, maxTilt = 0;
        for (int i = 0; i < 120; ++i) {
            local.Frame(1 / 60.f);
            maxLift = std::max(maxLift, std::fabs(rb->Velocity().y));
            // Rounding can push the y of a unit vector just past 1, where acos gives NaN.
            maxTilt = std::max(maxTilt, std::acos(math::Clamp(box->transform().Up().y, -1, 1)) * math::kRad2Deg);
        }
        SCOPED_TRACE(c.name);
        EXPECT_LT(maxLift, 0.5f);
        EXPECT_LT(maxTilt, 3.0f);
        EXPECT_GT(box->transform().Position().z, 30);
    }
}
