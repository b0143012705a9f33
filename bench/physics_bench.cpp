// Physics costs: one fixed step with five cars on raycast wheels over a 50,000-triangle track.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// A gently rolling grid: 125 x 200 quads of 2 m, 50,000 triangles.
void BuildTrack(Scene& s) {
    const int nx = 125, nz = 200;
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x) {
            float px = (x - nx / 2) * 2.0f, pz = (z - nz / 2) * 2.0f;
            v.push_back({px, 0.4f * std::sin(px * 0.15f) * std::cos(pz * 0.11f), pz});
        }
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            uint32_t a = z * (nx + 1) + x, b = a + 1, c = a + nx + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, d, a, d, b});
        }
    s.CreateObject("track")->AddComponent<MeshCollider>()->SetTriangles(std::move(v), std::move(idx));
}

void BuildCar(Scene& s, Vec3 pos, float steer) {
    GameObject* car = s.CreateObject("car");
    car->transform().SetPosition(pos);
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetMass(1500);
    rb->SetCenterOfMass({0, 0.3f, 0});
    std::vector<Vec3> hull;
    for (int i = 0; i < 8; ++i)
        hull.push_back({(i & 1) ? 0.9f : -0.9f, (i & 2) ? 1.1f : 0.3f, (i & 4) ? 2.1f : -2.1f});
    car->AddComponent<MeshCollider>()->SetPoints(hull);
    GameObject* holder = s.CreateObject("wheelColliders", &car->transform());
    const Vec3 at[4] = {{-0.8f, 0.5f, 1.3f}, {0.8f, 0.5f, 1.3f}, {-0.8f, 0.5f, -1.3f}, {0.8f, 0.5f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = s.CreateObject(std::to_string(i), &holder->transform());
        w->transform().SetLocalPosition(at[i]);
        auto* wc = w->AddComponent<WheelCollider>();
        if (i < 2) {
            wc->motorTorque = 250;
            wc->steerAngle = steer;
        }
    }
}

}  // namespace

// One physics step of a scene with five cars driving circles on a 50,000-triangle track.
static void BM_Physics_FiveCarsStep(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    BuildTrack(s);
    for (int i = 0; i < 5; ++i) BuildCar(s, {-60.0f + i * 30, 0.8f, 0}, 12.0f + i);
    PhysicsWorld& world = s.System<PhysicsWorld>();
    for (int i = 0; i < 200; ++i) world.Step(0.02f);  // settle and get moving
    for (auto _ : state) world.Step(0.02f);
    // Wheels still on the ground at the end (out of 20): the cars stayed on the track.
    int grounded = 0;
    for (auto* w : s.FindObjectsOfType<WheelCollider>()) grounded += w->IsGrounded() ? 1 : 0;
    state.counters["groundedWheels"] = grounded;
}
BENCHMARK(BM_Physics_FiveCarsStep)->Unit(benchmark::kMicrosecond);

// The same with a busy level around the track: 2,000 static props and 200 trigger volumes.
static void BM_Physics_FiveCarsStepBusyLevel(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    BuildTrack(s);
    for (int i = 0; i < 2200; ++i) {
        GameObject* g = s.CreateObject(i < 2000 ? "prop" : "zone");
        float x = float((i * 37) % 240) - 120, z = float((i * 91) % 390) - 195;
        g->transform().SetPosition({x, 3 + (i % 5), z});
        auto* box = g->AddComponent<BoxCollider>();
        box->size = {1, 1, 1};
        box->SetTrigger(i >= 2000);
    }
    for (int i = 0; i < 5; ++i) BuildCar(s, {-60.0f + i * 30, 0.8f, 0}, 12.0f + i);
    PhysicsWorld& world = s.System<PhysicsWorld>();
    for (int i = 0; i < 200; ++i) world.Step(0.02f);
    for (auto _ : state) world.Step(0.02f);
}
BENCHMARK(BM_Physics_FiveCarsStepBusyLevel)->Unit(benchmark::kMicrosecond);

// Five cars on the track among 40,000 static boxes that never move: a step should cost what the
// cars cost, not what the level holds.
static void BM_Physics_Static40k(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    BuildTrack(s);
    for (int i = 0; i < 40000; ++i) {
        GameObject* g = s.CreateObject("block");
        float x = float((i * 37) % 400) - 200, z = float((i * 91) % 1000) - 500;
        g->transform().SetPosition({x, -20.0f - float(i % 7), z});
        g->AddComponent<BoxCollider>()->size = {1, 1, 1};
    }
    for (int i = 0; i < 5; ++i) BuildCar(s, {-60.0f + i * 30, 0.8f, 0}, 12.0f + i);
    PhysicsWorld& world = s.System<PhysicsWorld>();
    for (int i = 0; i < 200; ++i) world.Step(0.02f);
    for (auto _ : state) world.Step(0.02f);
}
BENCHMARK(BM_Physics_Static40k)->Unit(benchmark::kMicrosecond);

// A ray straight down onto the 50,000-triangle track (what each wheel does every step).
static void BM_Physics_RaycastTrack(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    BuildTrack(s);
    PhysicsWorld& world = s.System<PhysicsWorld>();
    float x = 0;
    for (auto _ : state) {
        RaycastHit hit;
        x = std::fmod(x + 1.37f, 200.0f);
        benchmark::DoNotOptimize(world.Raycast({x - 100, 2, x * 0.5f}, {0, -1, 0}, hit, 5));
    }
}
BENCHMARK(BM_Physics_RaycastTrack)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
