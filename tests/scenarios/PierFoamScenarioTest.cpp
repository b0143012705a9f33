// Foam at the piers in the real scenes: every pier of level 0 that stands in the sea has its ring
// when the level starts; free drive, whose road is laid piece by piece under a shifting world,
// shows none rather than foam in the wrong places.
#include <gtest/gtest.h>

#include "FreeDriveFixture.h"
#include "StuntLevelFixture.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/stunt/PillarFoam.h"

using namespace game;

namespace {

eng::GameObject* FoamOf(GameManager& gm) {
    eng::Transform* t = gm.Water->transform().Find("Foam");
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

TEST(PierFoamScenario, EveryPierOfLevelZeroStandingInTheSeaHasItsRing) {
    StuntLevel level(0);
    const float sea = level.WaterY();
    int standing = 0;
    for (auto* r : level.gm->gameObject().GetScene()->Running<eng::MeshRenderer>()) {
        if (r->gameObject().Name() != "Pier" || !r->mesh) continue;
        const float bottom = r->transform().TransformPoint(r->mesh->BoundsMin()).y;
        const float top = r->transform().TransformPoint(r->mesh->BoundsMax()).y;
        standing += bottom < sea && sea < top;
    }
    EXPECT_GT(standing, 3) << "level 0 stands on piers in the sea";
    eng::GameObject* foam = FoamOf(*level.gm);
    ASSERT_NE(foam, nullptr);
    EXPECT_TRUE(foam->ActiveInHierarchy());
    auto* pf = level.gm->Water->GetComponent<PillarFoam>();
    ASSERT_NE(pf, nullptr);
    EXPECT_EQ(pf->Build(), standing);
}

TEST(PierFoamScenario, FreeDriveShowsNoPierFoam) {
    FreeDrive drive;
    drive.Run(0.5);
    eng::GameObject* foam = FoamOf(*drive.gm);
    EXPECT_TRUE(foam == nullptr || !foam->ActiveInHierarchy());
}
