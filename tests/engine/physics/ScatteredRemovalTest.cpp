// Taking part of a world down in a scattered order, while new things are built in the same
// frame: what remains keeps colliding, what went is gone from every query, and a collider whose
// body went on its own stays behind as a static one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsScene.h"

using namespace eng;
using namespace qhtest;

namespace {

// Lanes ten metres apart: a floor, a crate resting on it, and a kinematic carrier above with a
// solid child and a trigger riding on it.
struct Lane {
    Ref<GameObject> floor, crate, carrier, plate, sensor;
};

Lane MakeLane(Scene& s, float x) {
    Lane l;
    l.floor = MakeBox(s, "floor", {x, 0, 0}, {4, 1, 4});
    l.crate = MakeBox(s, "crate", {x, 1.0f, 0}, {1, 1, 1}, 1);
    l.carrier = s.CreateObject("carrier");
    l.carrier->transform().SetPosition({x, 6, 0});
    auto* rb = l.carrier->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    l.plate = MakeBox(s, "plate", {x, 6, 0}, {2, 0.5f, 2});
    l.plate->transform().SetParent(&l.carrier->transform(), true);
    l.sensor = MakeBox(s, "sensor", {x, 8, 0}, {1, 1, 1}, 0, true);
    l.sensor->transform().SetParent(&l.carrier->transform(), true);
    return l;
}

// What a ray straight down from high above lane `x` meets first, if anything.
GameObject* Below(PhysicsWorld& w, float x, bool triggers = false) {
    RaycastHit hit;
    if (!w.Raycast({x, 20, 0}, {0, -1, 0}, hit, 40, Physics::kAllLayers, triggers)) return nullptr;
    return &hit.collider->gameObject();
}

}  // namespace

TEST(ScatteredRemoval, WhatRemainsCollidesAndWhatWentIsGone) {
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    PhysicsWorld& world = s.System<PhysicsWorld>();
    constexpr int kLanes = 30;
    std::vector<Lane> lanes;
    for (int i = 0; i < kLanes; ++i) lanes.push_back(MakeLane(s, float(i) * 10));
    engine.RunFor(0.5);

    // In a scattered order: a third of the lanes go whole, a third lose the carrier's body only
    // (its plate stays where it is, as a static collider), a third keep everything. New lanes
    // are built in between, so removals and additions mix within one frame.
    enum Fate { Gone, Unbodied, Kept };
    std::vector<Fate> fate(kLanes, Kept);
    for (int k = 0; k < kLanes; ++k) {
        int i = (k * 7) % kLanes;
        if (k % 3 == 0) {
            fate[i] = Gone;
            DestroyImmediate(lanes[i].floor.Get());
            DestroyImmediate(lanes[i].crate.Get());
            DestroyImmediate(lanes[i].carrier.Get());
        } else if (k % 3 == 1) {
            fate[i] = Unbodied;
            Destroy(lanes[i].carrier->GetComponent<Rigidbody>());
        }
        if (k % 5 == 0) lanes.push_back(MakeLane(s, float(lanes.size()) * 10));
    }
    engine.RunFor(1.0);

    for (size_t i = 0; i < lanes.size(); ++i) {
        SCOPED_TRACE("lane " + std::to_string(i));
        float x = float(i) * 10;
        Fate f = i < kLanes ? fate[i] : Kept;
        if (f == Gone) {
            EXPECT_EQ(Below(world, x, true), nullptr) << "nothing of a removed lane is left to hit";
            continue;
        }
        ASSERT_TRUE(lanes[i].plate);
        EXPECT_EQ(Below(world, x), lanes[i].plate.Get()) << "the plate is met first";
        EXPECT_EQ(Below(world, x, true), lanes[i].sensor.Get()) << "and the trigger above it";
        EXPECT_EQ(lanes[i].plate->GetComponent<BoxCollider>()->AttachedRigidbody() != nullptr, f == Kept);
        ASSERT_TRUE(lanes[i].crate);
        EXPECT_NEAR(lanes[i].crate->transform().Position().y, 1.0f, 0.05f) << "the crate rests on its floor";
    }
    // A crate dropped now lands on a kept lane's plate and falls through a removed lane.
    int gone = int(std::find(fate.begin(), fate.end(), Gone) - fate.begin());
    int unbodied = int(std::find(fate.begin(), fate.end(), Unbodied) - fate.begin());
    GameObject* onGone = MakeBox(s, "drop", {float(gone) * 10, 10, 0}, {1, 1, 1}, 1);
    GameObject* onUnbodied = MakeBox(s, "drop", {float(unbodied) * 10, 10, 0}, {1, 1, 1}, 1);
    engine.RunFor(1.5);
    EXPECT_LT(onGone->transform().Position().y, 0.0f) << "below where the floor was";
    EXPECT_NEAR(onUnbodied->transform().Position().y, 6.75f, 0.1f) << "on the plate left behind";
}
