#pragma once
// A small headless world for the level props: an engine with its clock and physics, a ground
// slab, and a stand-in for the player's car (a box body tagged "Player"), with helpers to run
// frames and record values over time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"

namespace props_test {

constexpr float kFrame = 1.0f / 60.0f;

struct PropsWorld : ::testing::Test {
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
    eng::Scene& scene() { return *engine->Scenes().Active(); }
    // A new engine (clock, scene, physics) for the next case of a table.
    void Fresh() {
        engine.reset();
        engine = std::make_unique<eng::Engine>();
    }

    void SetUp() override {
        eng::Prefs::OpenInMemory();
        eng::Time::SetTimeScale(1);
    }

    eng::GameObject* Object(const char* name, const eng::Vec3& at = eng::Vec3(0), eng::GameObject* parent = nullptr) {
        eng::GameObject* o = scene().CreateObject(name, parent ? &parent->transform() : nullptr);
        o->transform().SetPosition(at);
        return o;
    }
    // A static slab whose top is at y = 0.
    eng::GameObject* Ground(float size = 200) {
        eng::GameObject* g = Object("ground", {0, -0.5f, 0});
        g->AddComponent<eng::BoxCollider>()->size = {size, 1, size};
        return g;
    }
    // The player's car stand-in: a 2 × 1 × 4 box body of `mass` kg, its collider on a child; both
    // tagged "Player", as the car's root and body colliders are.
    eng::Rigidbody* Car(const eng::Vec3& at, float mass = 1000) {
        eng::GameObject* car = Object("PlayerCar", at);
        car->SetTag("Player");
        auto* rb = car->AddComponent<eng::Rigidbody>();
        rb->SetMass(mass);
        eng::GameObject* hull = Object("Hull", at, car);
        hull->SetTag("Player");
        hull->AddComponent<eng::BoxCollider>()->size = {2, 1, 4};
        return rb;
    }
    void Run(double seconds) { engine->RunFor(seconds, kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kFrame);
    }
    // Runs `seconds`, calling `each` after every frame.
    void RunWatching(double seconds, const std::function<void()>& each) {
        const int n = int(seconds / kFrame + 0.5);
        for (int i = 0; i < n; ++i) {
            engine->Frame(kFrame);
            each();
        }
    }
    static double Now() { return eng::Time::Now(); }
};

}  // namespace props_test
