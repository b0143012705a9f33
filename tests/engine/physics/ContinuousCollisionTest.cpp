// Continuous collision of fast bodies whose centre of mass sits low in their shape (cars).
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"

using namespace eng;
using namespace qhtest;

namespace {
// A car-like body: a convex hull 2 wide, 1.2 high and 4 long around its origin.
GameObject* MakeHullBody(Scene& s, Vec3 pos) {
    GameObject* g = s.CreateObject("car");
    g->transform().SetPosition(pos);
    auto* hull = g->AddComponent<MeshCollider>();
    hull->convex = true;
    std::vector<Vec3> pts;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-0.6f, 0.6f})
            for (float z : {-2.0f, 2.0f}) pts.push_back({x, y, z});
    hull->SetPoints(pts);
    g->AddComponent<Rigidbody>()->SetMass(1200);
    return g;
}
}  // namespace

// A body gliding just above a road of two flush slabs, centre of mass near its floor, must not be
// stopped at the seam by its continuous-collision sweep; it still never passes through a slab.
TEST(ContinuousCollision, LowCentreOfMassGlidesOverASeamWithoutCatching) {
    for (float speed : {5.0f, 20.0f, 30.0f, 45.0f}) {
        Engine engine;
        Scene& s = *engine.Scenes().Active();
        MakeBox(s, "slabA", {0, -0.25f, 20}, {10, 0.5f, 40});
        MakeBox(s, "slabB", {0, -0.25f, 60}, {10, 0.5f, 40});
        GameObject* car = MakeHullBody(s, {0, 0.95f, 36});
        auto* rb = car->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetCenterOfMass({0, -0.5f, 0});  // 0.1 above the body's floor, 0.45 above the road
        engine.Frame(1 / 60.f);
        const float y0 = car->transform().Position().y;
        ASSERT_GT(y0, 0.9f);
        rb->SetVelocity({0, 0, speed});
        engine.RunFor(1.2);
        EXPECT_GT(car->transform().Position().z, 41) << "it crossed the seam; speed " << speed;
        EXPECT_NEAR(rb->Velocity().z, speed, 0.2f) << "speed " << speed;
        EXPECT_NEAR(car->transform().Position().y, y0, 0.01f) << "speed " << speed;
    }
}

TEST(ContinuousCollision, LowCentreOfMassBodyStillStopsOnAThinFloor) {
    for (float speed : {30.0f, 60.0f, 120.0f}) {
        Engine engine;
        Scene& s = *engine.Scenes().Active();
        MakeTriangleFloor(s, 20);
        GameObject* car = MakeHullBody(s, {0.3f, 8, -0.2f});
        auto* rb = car->GetComponent<Rigidbody>();
        rb->SetCenterOfMass({0, -0.5f, 0});
        rb->SetVelocity({0, -speed, 0});
        engine.RunFor(3.0);
        EXPECT_GT(car->transform().Position().y, 0.3f) << "speed " << speed;
    }
}

// A thin plank dropped fast on a thin floor: each step moves it several times its own
// thickness, so without continuous collision it would pass through between two steps. It must
// come to rest on top, whatever the floor is made of.
TEST(ContinuousCollision, AThinFastPlankStopsOnAThinFloor) {
    struct Floor { const char* name; std::function<void(Scene&)> make; } floors[] = {
        {"box 0.1 thick", [](Scene& s) { MakeBox(s, "floor", {0, -0.05f, 0}, {20, 0.1f, 20}); }},
        {"mesh slab 0.1 thick", [](Scene& s) { MakeMeshSlab(s, {10, 0.05f, 10}, 0); }},
        {"triangles", [](Scene& s) { MakeTriangleFloor(s, 10); }},
    };
    for (auto& f : floors)
        for (float speed : {20.0f, 60.0f, 150.0f}) {  // 0.4 to 3 m a step, against 0.1 of plank
            Engine engine;
            Scene& s = *engine.Scenes().Active();
            f.make(s);
            GameObject* plank = MakeBox(s, "plank", {0, 5, 0}, {2, 0.1f, 4}, 50);
            auto* rb = plank->GetComponent<Rigidbody>();
            rb->SetVelocity({0, -speed, 0});
            engine.RunFor(2.0);
            EXPECT_GT(plank->transform().Position().y, 0.0f) << f.name << ", " << speed << " m/s";
            EXPECT_LT(plank->transform().Position().y, 1.0f) << f.name << ", " << speed << " m/s: it came down";
        }
}
