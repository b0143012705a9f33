// Trigger enter/stay/exit, collision reports, ray casts and sphere overlaps.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/physics/SphereCollider.h"

using namespace eng;
using namespace qhtest;

namespace {
// A fresh engine per test. The static Physics calls name no scene, so tests using them build their
// objects in this engine's active scene.
struct TriggerTest : ::testing::Test {
    Engine engine;
    Scene& scene() { return *engine.Scenes().Active(); }
};
}  // namespace

TEST_F(TriggerTest, ABodyDrivingThroughAVolumeEntersStaysAndExitsOnce) {
    // The moving side is a body whose collider sits on a child object; the volume is static.
    struct Case { const char* name; bool triggerOnBody; };
    for (Case c : {Case{"static volume", false}, Case{"volume carried by the body", true}}) {
        Engine local;
        Scene& s = *local.Scenes().Active();
        // Just one side of the pair is a trigger in each case: the volume here or the mover's
        // shape below.
        GameObject* volume = MakeBox(s, "volume", {10, 0, 0}, {4, 4, 4}, 0, !c.triggerOnBody);
        auto* volumeCounter = volume->AddComponent<ContactCounter>();
        GameObject* mover = s.CreateObject("mover");
        auto* rb = mover->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        // The body's object has no collider, so this counter checks that a contact of the child's
        // shape is passed on to the body as well.
        auto* bodyCounter = mover->AddComponent<ContactCounter>();
        GameObject* shape = s.CreateObject("moverShape", &mover->transform());
        auto* box = shape->AddComponent<BoxCollider>();
        box->SetTrigger(c.triggerOnBody);
        auto* shapeCounter = shape->AddComponent<ContactCounter>();
        rb->SetVelocity({10, 0, 0});
        local.RunFor(2.5);
        SCOPED_TRACE(c.name);
        // All three must agree on one enter and one exit. The mover's 1 m box touches the 4 m
        // volume while its centre goes from x = 7.5 to 12.5.
        for (ContactCounter* k : {volumeCounter, bodyCounter, shapeCounter}) {
            EXPECT_EQ(k->enter, 1);
            EXPECT_EQ(k->exit, 1);
            // 5 m of overlap at 10 m/s: about 25 steps of 0.02 s.
            EXPECT_NEAR(k->stay, 24, 3);
        }
        // The other side is named by the object that holds the collider, not by the one that holds
        // the body.
        EXPECT_EQ(volumeCounter->lastOther, "moverShape");
        EXPECT_EQ(bodyCounter->lastOther, "volume");
        EXPECT_NEAR(mover->transform().Position().x, 25, 0.1f);  // never held up
    }
}

TEST_F(TriggerTest, CollisionEnterReachesBothSidesOnceWithTheOtherCollider) {
    GameObject* ground = MakeBox(scene(), "ground", {0, -0.5f, 0}, {20, 1, 20});
    ground->SetTag("Ground");
    auto* groundCounter = ground->AddComponent<ContactCounter>();
    GameObject* ball = scene().CreateObject("ball");
    ball->transform().SetPosition({0, 3, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    ball->AddComponent<Rigidbody>();
    auto* ballCounter = ball->AddComponent<ContactCounter>();
    engine.RunFor(2.0);
    // The ball lies on the ground for over a second after landing, and that lasting contact must
    // not be reported as new.
    EXPECT_EQ(ballCounter->collisions, 1);
    EXPECT_EQ(groundCounter->collisions, 1);
    EXPECT_EQ(ballCounter->lastCollision.gameObject->Tag(), "Ground");
    // The speed is the one before the impact: a 2.5 m drop under earth gravity gives about 7 m/s.
    // On the ball's side it is negative, as the ball comes down.
    EXPECT_LT(ballCounter->lastCollision.relativeVelocity.y, -5.0f);
    ASSERT_FALSE(ballCounter->lastCollision.contacts.empty());
    // On the ball's side the normal points away from the ground, towards the ball.
    EXPECT_GT(ballCounter->lastCollision.contacts[0].normal.y, 0.9f);
}

TEST_F(TriggerTest, RaycastReportsPointNormalDistanceAndColliderAndSkipsTriggers) {
    MakeBox(scene(), "wall", {0, 0, 10}, {4, 4, 1});
    MakeBox(scene(), "mist", {0, 0, 5}, {4, 4, 1}, 0, true);
    RaycastHit hit;
    // The mist's near face at 4.5 comes before the wall's at 9.5, but triggers are left out unless
    // asked for.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject().Name(), "wall");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers, true));
    EXPECT_EQ(hit.collider->gameObject().Name(), "mist");
    // The wall's face is at 9.5, so a ray of length 9 ends just short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100.0f));
    // A layer left out of the mask is looked through.
    GameObject* glass = MakeBox(scene(), "glass", {0, 0, 3}, {4, 4, 0.2f});
    // Changed after the collider was made and with no step run, so the next query has to use the
    // new layer.
    glass->SetLayer(4);
    // The mask has every bit set but bit 4, the glass's layer. The mist is passed over too, being
    // a trigger.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1 << 4)));
    EXPECT_EQ(hit.collider->gameObject().Name(), "wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject().Name(), "glass");
}

TEST_F(TriggerTest, RaycastOnATriangleMeshGivesNormalsSmoothedAcrossGentleSeams) {
    // Two strips meeting at a 20-degree crease: the normal blends near the crease only.
    GameObject* g = scene().CreateObject("road");
    // 4 m along at 20 degrees climbs about 1.46 m. Both strips use vertices 2 and 3, which is what
    // ties them together at the crease.
    float rise = std::tan(20 * math::kDeg2Rad) * 4;
    g->AddComponent<MeshCollider>()->SetTriangles(
        {{-4, 0, -2}, {-4, 0, 2}, {0, 0, 2}, {0, 0, -2}, {4, rise, 2}, {4, rise, -2}},
        {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5});
    struct Case { float x; float minTilt, maxTilt; };  // degrees from straight up
    // Plain face normals would give 0 or 20 degrees. Right beside the crease the tilt should be
    // close to the mean, 10, while near the outer edges it stays close to that of its own strip.
    for (Case c : {Case{-3.9f, 0, 2}, Case{-0.05f, 8, 12}, Case{3.9f, 18, 20.5f}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, 10, 0.3f}, {0, -1, 0}, hit, 50));
        float tilt = std::acos(math::Clamp(hit.normal.y, -1, 1)) * math::kRad2Deg;
        EXPECT_GE(tilt, c.minTilt) << c.x;
        EXPECT_LE(tilt, c.maxTilt) << c.x;
    }
}

// The near box starts at x = 1, inside the radius of 1.2, though its centre at 1.5 is outside, so
// shapes count and not centres. The zone mirrors it on the other side but is a trigger, found only
// when the last argument asks for triggers. The far box starts at 4.5.
TEST_F(TriggerTest, OverlapSphereFindsTouchingCollidersOnly) {
    MakeBox(scene(), "near", {1.5f, 0, 0}, Vec3(1));
    MakeBox(scene(), "far", {5, 0, 0}, Vec3(1));
    MakeBox(scene(), "zone", {-1.5f, 0, 0}, Vec3(1), 0, true);
    auto found = Physics::OverlapSphere(Vec3(0), 1.2f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().Name(), "near");
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1.2f, Physics::kAllLayers, true).size(), 2u);
}

// No step runs between the switch and the ray, so both changes have to show in the very next
// query.
TEST_F(TriggerTest, DisabledColliderStopsBlockingAndReturnsWhenEnabled) {
    GameObject* wall = MakeBox(scene(), "wall", {0, 0, 5}, {4, 4, 1});
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    wall->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(TriggerTest, KinematicBodyMovedByCodeTriggersAStaticVolume) {
    GameObject* gate = MakeBox(scene(), "gate", {5, 0, 0}, {1, 4, 4}, 0, true);
    auto* counter = gate->AddComponent<ContactCounter>();
    GameObject* lift = MakeBox(scene(), "lift", {0, 0, 0}, Vec3(1), 1);
    lift->GetComponent<Rigidbody>()->SetKinematic(true);
    for (int f = 0; f < 120; ++f) {
        // 0.1 m per frame. The 1 m lift overlaps the gate while its centre is between x = 4 and 6,
        // about 20 frames, and ends at 11.9, so the exit falls within the run.
        lift->transform().SetPosition({f * 0.1f, 0, 0});
        engine.Frame(1 / 60.f);
    }
    EXPECT_EQ(counter->enter, 1);
    EXPECT_EQ(counter->exit, 1);
    EXPECT_EQ(counter->lastOther, "lift");
}

TEST_F(TriggerTest, HandlerThatDisablesTheVolumeEndsItsReportsSafely) {
    struct Once : Component {
        int enters = 0;
        void OnTriggerEnter(Collider&) override {
            ++enters;
            // Takes the volume out while its own contact is being reported, so the code that calls
            // the hooks must cope with a collider leaving in the middle of its work.
            GetComponent<BoxCollider>()->SetEnabled(false);
        }
    };
    GameObject* volume = MakeBox(scene(), "volume", {3, 0, 0}, {2, 2, 2}, 0, true);
    auto* once = volume->AddComponent<Once>();
    GameObject* ball = MakeBox(scene(), "ball", {0, 0, 0}, Vec3(0.5f), 1);
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    ball->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    engine.RunFor(2.0);
    EXPECT_EQ(once->enters, 1);
    // Nothing held the ball up: two seconds at 5 m/s come to 10 m.
    EXPECT_GT(ball->transform().Position().x, 9);
}

TEST_F(TriggerTest, FieldEditsOfShapesAreNoticedWithinAFewSteps) {
    // Many idle static colliders (48 with the two edited ones), so edits wait for their turn.
    for (int i = 0; i < 46; ++i) MakeBox(scene(), "prop", {100.0f + i * 3, 0, 0}, Vec3(1));
    GameObject* wall = MakeBox(scene(), "wall", {0, 0, 10}, {2, 2, 1});
    GameObject* ball = scene().CreateObject("ball");
    ball->transform().SetPosition({0, 0, -10});
    auto* sphere = ball->AddComponent<SphereCollider>();
    // Lets the world take in the first sizes, so that the edits below are real changes to known
    // shapes.
    engine.RunFor(0.1);
    // The wall is 2 m wide and reaches x = 1, so a ray at x = 3 passes it. Widened to 8 m it
    // reaches x = 4 and blocks the same ray.
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, 20.0f));
    // Plain writes to the fields, with no call that could tell the world, so it has to find the
    // change by looking at the collider again.
    wall->GetComponent<BoxCollider>()->size = {8, 2, 1};
    sphere->radius = 4;
    engine.RunFor(0.5);
    EXPECT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, 20.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -20}, {0, 0, 1}, hit, 20.0f));
    // The ball's centre is at z = -10, so with radius 4 its surface is at -14, 6 m from the ray's
    // start.
    EXPECT_NEAR(hit.distance, 6, 1e-3f);
}

TEST_F(TriggerTest, StaticCollidersMovedByCodeAreWhereTheyWereMovedAtTheNextStep) {
    // Among many idle static colliders, the ones moved (directly, or by moving their parent)
    // are found at their new place after one step, not when their turn comes.
    for (int i = 0; i < 200; ++i) MakeBox(scene(), "prop", {100.0f + i * 3, 0, 0}, Vec3(1));
    GameObject* holder = scene().CreateObject("holder");
    GameObject* child = MakeBox(scene(), "child", {5, 0, 0}, Vec3(1));
    // The holder has not been moved yet, so the child stays at (5, 0, 0).
    child->transform().SetParent(&holder->transform(), false);
    GameObject* lone = MakeBox(scene(), "lone", {-20, 0, 0}, Vec3(1));
    engine.RunFor(0.1);
    struct Case {
        const char* what;
        GameObject* box;
        std::function<void()> move;
    } cases[] = {
        {"moved itself", lone, [&] { lone->transform().SetPosition({-20, 0, 30}); }},
        {"parent moved", child, [&] { holder->transform().SetPosition({0, 0, 40}); }},
        {"parent turned", child, [&] { holder->transform().SetLocalEulerAngles({0, 90, 0}); }},
    };
    // The cases run in order on one scene, and the last starts where the second ended: the child
    // at (5, 0, 40) swings about the holder to (0, 0, 35), about 7 m away.
    for (auto& c : cases) {
        Vec3 oldPlace = c.box->transform().Position();
        c.move();
        Vec3 newPlace = c.box->transform().Position();
        // If the place hardly changed, the two rays below would ask for a hit and a miss on the
        // same spot.
        ASSERT_GT(glm::length(newPlace - oldPlace), 2.0f) << c.what;
        // One step only, while over 200 static colliders compete for a turn, so a moved one cannot
        // wait for its own.
        scene().System<PhysicsWorld>().Step(0.02f);
        EXPECT_TRUE(Physics::Raycast(newPlace + Vec3(0, 5, 0), {0, -1, 0}, 10.0f)) << c.what;
        EXPECT_FALSE(Physics::Raycast(oldPlace + Vec3(0, 5, 0), {0, -1, 0}, 10.0f)) << c.what;
    }
}
