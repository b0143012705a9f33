// The splash where a car meets the water: spray and foam of particles, no solid shapes.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/scenes/GamePlayBuild.h"

using namespace game;

TEST(WaterSplashTest, SprayRisesAndFallsBackAsParticlesOnly) {
    eng::Engine engine;
    // The quaternion takes w first, so this is the identity rotation.
    eng::GameObject* splash = eng::Instantiate(*game::WaterSplashTemplate(), {0, 0, 0}, eng::Quat(1, 0, 0, 0));
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->GetComponentsInChildren<eng::MeshRenderer>(true).empty()) << "no spheres in the splash";
    auto systems = splash->GetComponentsInChildren<eng::ParticleSystem>(true);
    ASSERT_GE(systems.size(), 2u);
    engine.RunFor(0.3);
    int alive = 0;
    // Particles are summed over the systems, so no single one has to supply the burst alone.
    for (auto* ps : systems) alive += ps->ParticleCount();
    EXPECT_GT(alive, 40) << "a burst, not a trickle";
    for (auto* ps : systems) EXPECT_GT(ps->gravityModifier, 0) << "the spray falls back";
    // The Ref is taken while the splash still exists, because it turns false once the object is
    // destroyed, whereas the raw pointer would dangle. By the check, 2.8 seconds have been
    // simulated.
    eng::Ref<eng::GameObject> held(splash);
    engine.RunFor(2.5);
    EXPECT_FALSE(held) << "the splash clears itself away";
}
