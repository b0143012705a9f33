// The day-night cycle (sun angle, intensity ramps, fog tint, the wrap at the end of the day) and
// the mesh combiner (one object drawn with the group's bounds, parts hidden, the collider).
#include <gtest/gtest.h>

#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "game/props/DayNightController.h"
#include "game/props/mesh_combiner.h"
#include "tests/game/props/PropsWorld.h"

using namespace props_test;
using namespace game;
using eng::Vec3;
namespace math = eng::math;

namespace {
// Runs the day-night controller and the mesh combiner in a small engine and compares their results
// with values worked out separately. The cycle tests set a time of day, run frames and read back
// the light, the rotation and the fog. The combiner test measures the parts before the merge and
// the merged mesh after it, both in world space. Fog settings are global and outlive the engine,
// so they are reset after each test.
struct EnvironmentProps : PropsWorld {
    void TearDown() override { eng::RenderSettings::Reset(); }
};
}  // namespace

TEST_F(EnvironmentProps, SunAngleIntensityAndFogAtFourTimesOfDay) {
    const eng::Color night{0, 0, 0.2f, 1}, day{0.6f, 0.8f, 1, 1};
    struct Case { float t; float factor; float fogBlue; };
    // Night, the middle of the dawn ramp, midday, the middle of the dusk ramp.
    for (Case c : {Case{0.1f, 0, 0.2f + 0.8f * 0.2f}, Case{0.24f, 0.5f, 0.2f + 0.8f * 0.48f},
                   Case{0.5f, 1, 1}, Case{0.74f, 0.5f, 0.2f + 0.8f * (1 - 0.48f)}}) {
        SCOPED_TRACE(c.t);
        Fresh();
        eng::GameObject* sunObj = Object("Sun");
        auto* sun = sunObj->AddComponent<eng::Light>();
        sun->intensity = 1.6f;
        auto* d = Object("DayNight")->AddComponent<DayNightController>();
        d->sun = sun;
        d->currentTimeOfDay = c.t;
        d->timeMultiplier = 0;  // hold the time of day
        // The blue channel runs from 0.2 at either end of the day to 1 at noon. At 0.1 the time is
        // a fifth of the way to noon, giving 0.2 + 0.8 × 0.2 = 0.36; at 0.74 it is 0.52 of the way
        // back from midnight, giving 0.616.
        d->fogColors = eng::Gradient({{0, night}, {0.5f, day}, {1, night}});
        Frames(1);
        EXPECT_NEAR(sun->intensity, c.factor * 1.6f, 1e-3f);
        const Vec3 angles = sunObj->transform().LocalEulerAngles();
        // The pitch follows the time of day: 0.5 gives 180 - 90 = 90, straight down, and 0.1 gives
        // -54, below the horizon.
        const eng::Quat expected = math::Euler(c.t * 360 - 90, 170, 0);
        // Compares rotations and not Euler angles, since different triples can describe the same
        // rotation, above all at the noon pitch of 90.
        EXPECT_LT(math::Angle(sunObj->transform().LocalRotation(), expected), 0.05f) << angles.x;
        EXPECT_NEAR(eng::RenderSettings::fogColor.b, c.fogBlue, 1e-3f);
    }
    // The dawn ramp lies between 0.23 and 0.25, which is why 0.24 gave half the intensity above;
    // the dusk ramp has reached zero at 0.75.
    EXPECT_FLOAT_EQ(DayNightController::IntensityFactor(0.23f), 0);
    EXPECT_FLOAT_EQ(DayNightController::IntensityFactor(0.25f), 1);
    EXPECT_FLOAT_EQ(DayNightController::IntensityFactor(0.75f), 0);
}

TEST_F(EnvironmentProps, TheDayAdvancesWithTheClockAndWrapsToExactlyZero) {
    auto* sun = Object("Sun")->AddComponent<eng::Light>();
    auto* d = Object("DayNight")->AddComponent<DayNightController>();
    d->sun = sun;
    d->secondsInFullDay = 120;
    d->timeMultiplier = 2;
    d->currentTimeOfDay = 0.5f;
    Run(6);
    // Six seconds at double speed are 12 of the day's 120 seconds, a tenth of a day: 0.5 becomes
    // 0.6.
    EXPECT_NEAR(d->currentTimeOfDay, 0.5f + 6 * 2 / 120.0f, 1e-3f);
    d->currentTimeOfDay = 1 - 0.5f * kFrame * 2 / 120;  // half a frame short of the end
    Frames(1);
    // The frame's step carries the time half a step past 1, and that remainder is dropped, not
    // carried into the new day.
    EXPECT_EQ(d->currentTimeOfDay, 0);
}

TEST_F(EnvironmentProps, CombinedGroupDrawsAsOneObjectWithTheSameBounds) {
    struct Case { Vec3 at; float yaw; float scale; };
    // The second row moves, turns and scales the group, so vertices merged in world space without
    // being brought back into the group's own space would land in the wrong place.
    for (Case c : {Case{Vec3(0), 0, 1}, Case{{10, 5, -3}, 30, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw);
        Fresh();
        auto mat = eng::Material::Lit({1, 0, 0, 1}), other = eng::Material::Lit({0, 1, 0, 1});
        eng::GameObject* group = Object("Group", c.at);
        group->transform().SetEulerAngles({0, c.yaw, 0});
        group->transform().SetLocalScale(Vec3(c.scale));
        std::vector<eng::MeshRenderer*> parts;
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* p = Object("Part", Vec3(0), group);
            p->transform().SetLocalPosition({i * 2.0f, i * 0.5f, i % 2 ? 1.0f : -1.0f});
            // Different turns and offsets make the bounds uneven, so a part merged with the wrong
            // transform is likely to show in them.
            p->transform().SetLocalEulerAngles({0, i * 20.0f, 0});
            p->AddComponent<eng::BoxCollider>()->size = Vec3(1);
            // Only the last part has the second material, so the merge has to sort four parts into
            // two submeshes.
            parts.push_back(p->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box(Vec3(1)), i == 3 ? other : mat));
        }
        // The parts' world bounds before combining: every corner of every box.
        Vec3 lo(1e9f), hi(-1e9f);
        for (auto* r : parts)
            for (const auto& v : r->mesh->vertices) {
                const Vec3 w = r->transform().TransformPoint(v.position);
                lo = glm::min(lo, w), hi = glm::max(hi, w);
            }
        auto* comb = group->AddComponent<mesh_combiner>();
        comb->enableCollider = true;
        Frames(1);
        for (auto* r : parts) EXPECT_FALSE(r->gameObject().ActiveInHierarchy());
        auto* merged = group->GetComponent<eng::MeshRenderer>();
        ASSERT_NE(merged, nullptr);
        EXPECT_TRUE(group->ActiveInHierarchy());
        EXPECT_EQ(merged->mesh->SubMeshCount(), 2);  // one per material
        EXPECT_EQ(merged->Materials().size(), 2u);
        Vec3 mlo(1e9f), mhi(-1e9f);
        for (const auto& v : merged->mesh->vertices) {
            // The merged vertices are local to the group, so its transform brings them into the
            // same world space as the bounds taken from the parts.
            const Vec3 w = group->transform().TransformPoint(v.position);
            mlo = glm::min(mlo, w), mhi = glm::max(mhi, w);
        }
        EXPECT_LT(glm::length(mlo - lo), 1e-3f);
        EXPECT_LT(glm::length(mhi - hi), 1e-3f);
        auto* col = group->GetComponent<eng::MeshCollider>();
        ASSERT_NE(col, nullptr);
        // A box has six faces of two triangles, so four parts give 48; the collider has to cover
        // both submeshes.
        EXPECT_EQ(col->TriangleCount(), 4 * 12);
    }
}
