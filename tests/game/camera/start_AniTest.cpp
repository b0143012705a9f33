// The intro pick: uniform over the scene's intros, shown, and reported as "start_animation_N";
// nothing at all in free drive.
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/camera/start_Ani.h"
#include "game/state/RunState.h"
#include "tests/game/ads/AdsWorld.h"

using namespace game;

namespace {
// Make and Drop are a pair: the controller publishes itself in the static `instance`, so a test
// that builds several must drop one before making the next.
struct IntroPick : ::testing::Test {
    AdsWorld world{4096, "intro"};  // its guard puts the menu's mode back afterwards

    // A controller over `n` hidden intros, created as the scene would create it.
    start_Ani* Make(int n) {
        eng::Scene& s = *world.engine.Scenes().Active();
        eng::GameObject* o = s.CreateObject("start_Ani");
        // Held inactive while the list is filled. The pick is already made when Make returns, so
        // switching the object on last lets it see all `n` intros.
        o->SetActive(false);
        auto* sa = o->AddComponent<start_Ani>();
        for (int i = 0; i < n; ++i) {
            eng::GameObject* intro = s.CreateObject("0" + std::to_string(i + 1));
            // Hidden to begin with, so an intro found active later was shown by the controller.
            intro->SetActive(false);
            sa->StartAni.push_back(intro);
        }
        o->SetActive(true);
        return sa;
    }
    void Drop(start_Ani* sa) {
        for (auto& i : sa->StartAni) eng::Destroy(i.Get());
        eng::Destroy(&sa->gameObject());
        // One frame is stepped after the Destroy calls, before the test looks at `instance` again.
        world.engine.Frame(1 / 60.f);
    }
};
}  // namespace

TEST_F(IntroPick, EveryIntroIsPickedAboutEquallyShownAndReported) {
    constexpr int kIntros = 4, kRuns = 200;
    int picked[kIntros] = {};
    for (int run = 0; run < kRuns; ++run) {
        // Seeding with the run number makes the tally repeatable, so the bounds below cannot fail
        // by chance.
        eng::Random::Seed(uint32_t(run));
        start_Ani* sa = Make(kIntros);
        ASSERT_EQ(start_Ani::instance.Get(), sa);
        ASSERT_GE(sa->randomNum, 0);
        ASSERT_LT(sa->randomNum, kIntros);
        ++picked[sa->randomNum];
        for (int i = 0; i < kIntros; ++i) EXPECT_EQ(sa->StartAni[size_t(i)]->ActiveSelf(), i == sa->randomNum);
        Drop(sa);
        EXPECT_EQ(start_Ani::instance.Get(), nullptr) << "the instance is cleared with its controller";
    }
    for (int i = 0; i < kIntros; ++i) {
        // 200 runs over 4 intros give 50 each on average; the bounds allow 26 to 74.
        EXPECT_GT(picked[i], kRuns / kIntros / 2) << "intro " << i;
        EXPECT_LT(picked[i], kRuns / kIntros * 3 / 2) << "intro " << i;
        // The world lives through all the runs, so its log count must add up to the whole tally.
        EXPECT_EQ(world.Logged("start_animation_" + std::to_string(i)), picked[i]) << "intro " << i;
    }
}

TEST_F(IntroPick, FreeDriveShowsNoIntroPublishesNothingAndLogsNothing) {
    // Set before Make, because switching the controller on is what triggers the pick.
    CurrentRun().menu.CurrentMode = 3;
    start_Ani* sa = Make(3);
    EXPECT_EQ(start_Ani::instance.Get(), nullptr);
    for (auto& i : sa->StartAni) EXPECT_FALSE(i->ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world.Logged("start_animation_" + std::to_string(i)), 0);
}
