// The car's own nitro effect on the test track: the flame, the halo and the speed lines show
// exactly while the nitro burns, the lines rush back past the car, and all of it is light added
// in the 3D view, never a layer over the interface.
#include "TestTrackFixture.h"

#include <cmath>

#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/ui/Canvas.h"
#include "game/vehicle/NitroStreaks.h"

using namespace game;

using qh_test::TestTrackFixture;

namespace {

std::vector<eng::Vec3> StreakPositions(eng::Transform& lines) {
    std::vector<eng::Vec3> out;
    for (int i = 0; i < lines.ChildCount(); ++i) out.push_back(lines.GetChild(i)->LocalPosition());
    return out;
}

}  // namespace

TEST_F(TestTrackFixture, TheBoostEffectShowsExactlyWhileTheNitroBurns) {
    struct Case {
        const char* what;
        bool gas, nitro, emptyTank;
        bool shown;
    };
    const Case cases[] = {
        {"gas and nitro", true, true, false, true},
        {"the nitro key alone (it pulls the throttle along)", false, true, false, true},
        {"gas alone", true, false, false, false},
        {"nothing held", false, false, false, false},
        {"gas and nitro with an empty tank", true, true, true, false},
    };
    eng::Transform* boost = car->transform().Find("BoostEffect");
    ASSERT_NE(boost, nullptr);
    for (const Case& c : cases) {
        Place(game::TestTrack::kSpeedwayStart, 0, 0.3);
        car->nitro.reserve = c.emptyTank ? 0 : 100;
        Hold(eng::DriveControl::Gas, c.gas);
        Hold(eng::DriveControl::Nitro, c.nitro);
        Frames(20);
        for (const char* part : {"Flame", "Aura", "SpeedLines"}) {
            eng::Transform* t = boost->Find(part);
            ASSERT_NE(t, nullptr) << part;
            EXPECT_EQ(t->gameObject().ActiveInHierarchy(), c.shown) << c.what << ": " << part;
        }
        Hold(eng::DriveControl::Gas, false);
        Hold(eng::DriveControl::Nitro, false);
        Frames(3);
        EXPECT_FALSE(boost->gameObject().ActiveInHierarchy()) << c.what << ": the effect goes with the nitro";
    }
}

TEST_F(TestTrackFixture, SpeedLinesRushBackPastTheCarOnlyWhileShown) {
    eng::Transform* lines = car->transform().Find("BoostEffect/SpeedLines");
    ASSERT_NE(lines, nullptr);
    auto* streaks = lines->gameObject().GetComponent<NitroStreaks>();
    ASSERT_NE(streaks, nullptr);
    ASSERT_GE(lines->ChildCount(), 8);
    const std::vector<eng::Vec3> hidden = StreakPositions(*lines);
    Frames(30);
    EXPECT_EQ(StreakPositions(*lines), hidden) << "no nitro: the lines stand still, unseen";

    Hold(eng::DriveControl::Gas, true);
    Hold(eng::DriveControl::Nitro, true);
    Frames(2);
    float backward = 0;
    for (int f = 0; f < 90; ++f) {
        const std::vector<eng::Vec3> before = StreakPositions(*lines);
        Frames(1);
        const std::vector<eng::Vec3> after = StreakPositions(*lines);
        for (size_t i = 0; i < after.size(); ++i) {
            const eng::Vec3& p = after[i];
            EXPECT_GE(p.z, streaks->back - 1e-3f);
            EXPECT_LE(p.z, streaks->front + 1e-3f);
            // On the oval round the body: outside the car, never under the road.
            const float dx = p.x / streaks->radius.x, dy = (p.y - streaks->centreHeight) / streaks->radius.y;
            EXPECT_NEAR(dx * dx + dy * dy, 1.0f, 1e-3f) << "streak " << i;
            EXPECT_GT(dy, -0.6f) << "streak " << i << " runs under the car";
            if (after[i].z < before[i].z) backward += before[i].z - after[i].z;
        }
    }
    // 1.5 s of every streak at 34 m/s or more, back past the car.
    EXPECT_GT(backward, 1.5f * streaks->speed * float(lines->ChildCount()) * 0.8f);
}

TEST_F(TestTrackFixture, TheBoostEffectOnlyAddsLightInTheWorld) {
    eng::Transform* boost = car->transform().Find("BoostEffect");
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->gameObject().GetComponentsInChildren<eng::Canvas>(true).empty()) << "nothing drawn over the HUD";
    for (const char* part : {"Aura", "SpeedLines/Streak"}) {
        eng::Transform* t = boost->Find(part);
        ASSERT_NE(t, nullptr) << part;
        auto* r = t->gameObject().GetComponent<eng::MeshRenderer>();
        ASSERT_NE(r, nullptr) << part;
        EXPECT_EQ(r->GetMaterial(0)->blend, eng::BlendMode::Additive) << part << " brightens, never darkens";
    }
    // The halo glows toward its outline, so the car inside it stays in plain sight.
    EXPECT_GT(boost->Find("Aura")->gameObject().GetComponent<eng::MeshRenderer>()->GetMaterial(0)->GetFloat("_RimPower"), 1);
}
