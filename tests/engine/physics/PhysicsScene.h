/*
 * Builds ready-made physics objects inside a scene the caller passes in and returns plain pointers
 * to them. Each builder creates the object and places it before adding its collider. An object
 * stays static unless it gets a Rigidbody, so the box builder serves for floors, walls and trigger
 * volumes as well as for moving crates. ContactCounter is added to such objects to record the
 * hooks they receive, and a test reads its fields after running the engine.
 */
#pragma once
// Small builders shared by the physics tests: boxes, floors, a four-wheeled car, counters.
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/Collision.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/scene/Scene.h"

namespace qhtest {

using namespace eng;

// The size is the full edge length, so a box of height 1 rests on y = 0 with its centre at 0.5.
// With a mass of 0 or less no body is added and the box is static.
inline GameObject* MakeBox(Scene& s, const std::string& name, Vec3 pos, Vec3 size, float mass = 0,
                           bool trigger = false) {
    GameObject* g = s.CreateObject(name);
    g->transform().SetPosition(pos);
    auto* box = g->AddComponent<BoxCollider>();
    box->size = size;
    box->SetTrigger(trigger);
    if (mass > 0) g->AddComponent<Rigidbody>()->SetMass(mass);
    return g;
}

// A square of two triangles, no thickness, facing up.
inline GameObject* MakeTriangleFloor(Scene& s, float half, float y = 0) {
    GameObject* g = s.CreateObject("floor");
    g->transform().SetPosition({0, y, 0});
    auto* m = g->AddComponent<MeshCollider>();
    m->SetTriangles({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
                    {0, 1, 2, 0, 2, 3});
    return g;
}

// A slab of the given thickness as a closed triangle mesh, top face at y.
inline GameObject* MakeMeshSlab(Scene& s, Vec3 half, float topY) {
    // The vertices are centred on the object, so it is placed half a thickness below topY: with
    // half.y 0.5 and topY 2 it sits at 1.5.
    GameObject* g = s.CreateObject("slab");
    g->transform().SetPosition({0, topY - half.y, 0});
    std::vector<Vec3> v;
    // Bits 0, 1 and 2 of i pick the sign of x, y and z, so corner 6 is (-x, +y, +z).
    for (int i = 0; i < 8; ++i)
        v.push_back({(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z});
    // Six indices per face, in the order top, bottom, -z, +z, -x, +x, wound to face outwards. They
    // depend on the corner numbering above.
    std::vector<uint32_t> idx = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    g->AddComponent<MeshCollider>()->SetTriangles(v, idx);
    return g;
}

struct Car {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

// A 1500 kg car: a convex hull body, four raycast wheels under "wheelColliders".
inline Car MakeCar(Scene& s, Vec3 pos, float mass = 1500) {
    Car car;
    car.root = s.CreateObject("car");
    car.root->transform().SetPosition(pos);
    car.body = car.root->AddComponent<Rigidbody>();
    car.body->SetMass(mass);
    // Kept at the height of the hull's underside, below its middle at 0.7, which makes the car
    // harder to tip.
    car.body->SetCenterOfMass({0, 0.3f, 0});
    std::vector<Vec3> hull;
    for (int i = 0; i < 8; ++i)
        hull.push_back({(i & 1) ? 0.9f : -0.9f, (i & 2) ? 1.1f : 0.3f, (i & 4) ? 2.1f : -2.1f});
    car.root->AddComponent<MeshCollider>()->SetPoints(hull);
    GameObject* holder = s.CreateObject("wheelColliders", &car.root->transform());
    const Vec3 at[4] = {{-0.8f, 0.5f, 1.3f}, {0.8f, 0.5f, 1.3f}, {-0.8f, 0.5f, -1.3f}, {0.8f, 0.5f, -1.3f}};
    // The holder has no offset, so these places are relative to the car. The first two wheels sit
    // at z = 1.3, the last two at -1.3.
    for (int i = 0; i < 4; ++i) {
        GameObject* w = s.CreateObject(std::to_string(i), &holder->transform());
        w->transform().SetLocalPosition(at[i]);
        car.wheels.push_back(w->AddComponent<WheelCollider>());
    }
    return car;
}

// Counts the trigger and collision hooks it receives.
class ContactCounter : public Component {
public:
    int enter = 0, stay = 0, exit = 0, collisions = 0;
    // Written by both trigger and collision enters, so it names the latest of either and stays
    // empty until one arrives.
    std::string lastOther;
    Collision lastCollision;
    void OnTriggerEnter(Collider& o) override { ++enter; lastOther = o.gameObject().Name(); }
    void OnTriggerStay(Collider&) override { ++stay; }
    void OnTriggerExit(Collider&) override { ++exit; }
    void OnCollisionEnter(const Collision& c) override {
        ++collisions;
        // Copied, because the reference is only handed in for the call and tests look at the
        // report later.
        lastCollision = c;
        lastOther = c.gameObject->Name();
    }
};

}  // namespace qhtest
