// A scene system's hook may bring up the scene's first animation pass (a trigger handler that
// shows an animated panel): the pass list grows while the engine walks it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/systems/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
template <int N>
struct Extra : SceneSystem {
    int steps = 0;
    void OnPhysicsStep(float) override { ++steps; }
};

// On its first physics step: shows an animated panel and makes several more systems, enough to
// move the list's storage.
struct Trigger : SceneSystem {
    Scene* scene = nullptr;
    GameObject* panel = nullptr;
    int steps = 0;
    void OnPhysicsStep(float) override {
        if (steps++ > 0) return;
        panel->SetActive(true);
        scene->System<Extra<1>>();
        scene->System<Extra<2>>();
        scene->System<Extra<3>>();
        scene->System<Extra<4>>();
        scene->System<Extra<5>>();
        scene->System<Extra<6>>();
        scene->System<Extra<7>>();
        scene->System<Extra<8>>();
    }
};
}  // namespace

TEST(SceneSystems, AHookMayAddSystemsWhileTheyRun) {
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    GameObject* panel = s.CreateObject("Panel");
    panel->SetActive(false);
    auto clip = std::make_shared<AnimationClip>("in");
    clip->SetCurve("", "localPosition.x", Curve::Linear({{0, 0}, {0.5f, 5}}));
    panel->AddComponent<Animator>()->states = {clip};
    ASSERT_EQ(s.GetSystem<AnimationSystem>(), nullptr);
    Trigger& t = s.System<Trigger>();
    t.scene = &s;
    t.panel = panel;

    engine.RunFor(1.0);
    EXPECT_GT(t.steps, 40);
    ASSERT_NE(s.GetSystem<AnimationSystem>(), nullptr);
    EXPECT_FLOAT_EQ(panel->transform().LocalPosition().x, 5.0f) << "the panel animated";
    ASSERT_NE(s.GetSystem<Extra<8>>(), nullptr);
    EXPECT_EQ(s.GetSystem<Extra<8>>()->steps, t.steps) << "new systems step from the pass they were made in";
}
