// The splash and the loading screen: the splash waits 5 s, then loading shows its bar at 5% for
// 5 s, follows the real load to 90%, creeps on and releases the scene at 95%.
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Image.h"
#include "game/menu/loading.h"
#include "game/scenes/MenuBuild.h"
#include "tests/scenarios/MainMenuFixture.h"

using namespace game;

namespace {
// A build of the splash, the loading screen and an empty "MainMenu" for the loader to reach.
struct Boot {
    MenuRunValues values;
    eng::Engine engine;
    explicit Boot(float presetProgress = 0) {
        eng::Prefs::OpenInMemory();
        engine.Scenes().SetBuildList({{"splash", game::BuildSplashScene},
                                      {"loading",
                                       [presetProgress](eng::Scene& s) {
                                           game::BuildLoadingScene(s);
                                           s.FindObjectOfType<loading>(true)->Progress = presetProgress;
                                       }},
                                      {"MainMenu", [](eng::Scene&) {}}});
    }
    void Frame() { engine.Frame(1 / 60.f); }
    loading* Loader() { return engine.Scenes().Active()->FindObjectOfType<loading>(); }
    float Fill() { return Loader()->loadingBar->fillAmount; }
    std::string Scene() { return eng::SceneManager::ActiveSceneName(); }
};
}  // namespace

TEST(Splash, WaitsFiveSecondsThenLoadsTheNextSceneOfTheBuild) {
    Boot b;
    b.engine.Scenes().LoadNow("splash");
    b.engine.RunFor(4.9);
    EXPECT_EQ(b.Scene(), "splash");
    b.engine.RunFor(0.2);
    EXPECT_EQ(b.Scene(), "loading");
}

TEST(Loading, TheBarWaitsAtFivePercentThenFollowsTheLoadThenCreepsToTheRelease) {
    Boot b;
    b.engine.Scenes().LoadNow("loading");
    double t = 0;
    float lowest = 1;
    while (t < 4.95) {
        b.Frame();
        t += 1 / 60.0;
        lowest = std::min(lowest, b.Fill());
        ASSERT_FLOAT_EQ(b.Fill(), loading::kStartFill) << "at " << t << " s";
    }
    EXPECT_FALSE(b.Loader()->isProgress);
    // The load starts at 5 s; the bar follows its progress up to 0.9 within a few frames.
    bool sawMiddle = false;
    while (b.Scene() == "loading" && !b.Loader()->ManualLoad && t < 6) {
        b.Frame();
        t += 1 / 60.0;
        if (b.Scene() != "loading") break;
        const float f = b.Fill();
        sawMiddle = sawMiddle || (f > 0.1f && f < 0.85f);
        EXPECT_FLOAT_EQ(f, std::max(loading::kStartFill, b.Loader()->Progress));
    }
    EXPECT_TRUE(sawMiddle) << "the bar showed the real progress on its way";
    EXPECT_LT(t, 5.2) << "a ready scene reaches 90% at once";
    // The creep: released only once the bar's target reaches 0.95, about 3.5 s later.
    const double creepStart = t;
    float last = b.Fill();
    while (b.Scene() == "loading" && t < 15) {
        b.Frame();
        t += 1 / 60.0;
        if (b.Scene() != "loading") break;
        EXPECT_GE(b.Fill(), last) << "the bar never goes back";
        last = b.Fill();
        if (b.Loader()->Progress < loading::kReleaseAt) EXPECT_FALSE(b.Loader()->Load);
    }
    EXPECT_EQ(b.Scene(), "MainMenu");
    EXPECT_NEAR(t - creepStart, 3.5, 0.3) << "the creep from 0.9 to 0.95";
    EXPECT_GE(last, 0.94f);
}

TEST(Loading, AProgressSetInTheSceneShowsOnTheFirstFrame) {
    Boot b(0.4f);
    b.engine.RunFor(5);  // the splash's time: the bar's step bound is the time since the start
    b.engine.Scenes().LoadNow("loading");
    b.Frame();
    EXPECT_FLOAT_EQ(b.Fill(), 0.4f) << "above 5%: the bar jumps there before the load has started";
    EXPECT_FALSE(b.Loader()->isProgress);
}

TEST(Loading, ANameOutsideTheBuildKeepsTheScreenAndSaysSo) {
    Boot b;
    b.engine.Scenes().SetBuildList({{"loading", [](eng::Scene& s) {
                                         game::BuildLoadingScene(s);
                                         s.FindObjectOfType<loading>(true)->Level = "NoSuchScene";
                                     }}});
    b.engine.Scenes().LoadNow("loading");
    b.engine.RunFor(12);
    EXPECT_EQ(b.Scene(), "loading");
    EXPECT_FLOAT_EQ(b.Fill(), loading::kStartFill);
}
