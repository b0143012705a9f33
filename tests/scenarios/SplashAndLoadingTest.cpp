// The splash and the loading screen: the splash waits 5 s, then loading shows its bar at 5% for
// 5 s, follows the real load to 90%, creeps on and releases the scene at 95%; a key, a click or
// a tap cuts both waits short.
#include <functional>

#include "engine/scene/SceneManager.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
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

namespace {
// A player in a hurry: each way of saying "get on", pressed for one frame.
struct Press {
    const char* what;
    std::function<void()> down, up;
};
const Press kPresses[] = {
    {"a key", [] { eng::Input::SetKey(eng::Key::Space, true); }, [] { eng::Input::SetKey(eng::Key::Space, false); }},
    {"a click", [] { eng::Input::SetMouseButton(0, true); }, [] { eng::Input::SetMouseButton(0, false); }},
    {"a tap", [] { eng::Input::SetTouch(1, eng::TouchAction::Down, {300, 200}); },
     [] { eng::Input::SetTouch(1, eng::TouchAction::Up, {300, 200}); }},
};
struct HurriedBoot : Boot {
    eng::InputModule input;
    ~HurriedBoot() { eng::Input::ReleaseAll(); }
    void Tap(const Press& p) {
        p.down();
        Frame();
        p.up();
        Frame();
    }
    // Frames until the active scene is `name`, at most `seconds`; the seconds it took.
    double Until(const std::string& name, double seconds) {
        double t = 0;
        while (Scene() != name && t < seconds) {
            Frame();
            t += 1 / 60.0;
        }
        return t;
    }
};
}  // namespace

TEST(Splash, APressMovesOnAtOnce) {
    for (const Press& p : kPresses) {
        HurriedBoot b;
        b.engine.Scenes().LoadNow("splash");
        b.engine.RunFor(1);
        EXPECT_EQ(b.Scene(), "splash") << p.what;
        b.Tap(p);
        EXPECT_LT(b.Until("loading", 1), 0.2) << p.what << " skips the splash";
    }
}

TEST(Splash, MovingTheMouseDoesNotSkip) {
    HurriedBoot b;
    b.engine.Scenes().LoadNow("splash");
    b.engine.RunFor(1);
    eng::Input::SetMousePosition({100, 100});
    b.Frame();
    eng::Input::SetMousePosition({300, 250});
    b.engine.RunFor(3);
    EXPECT_EQ(b.Scene(), "splash");
}

TEST(Loading, APressDuringTheWaitLoadsAndReleasesAsSoonAsLoaded) {
    for (const Press& p : kPresses) {
        HurriedBoot b;
        b.engine.Scenes().LoadNow("loading");
        b.engine.RunFor(1);
        EXPECT_FALSE(b.Loader()->isProgress) << p.what;
        b.Tap(p);
        EXPECT_LT(b.Until("MainMenu", 5), 0.5) << p.what << ": no 5 s wait and no creep";
    }
}

TEST(Loading, APressDuringTheCreepReleasesAtOnce) {
    for (const Press& p : kPresses) {
        HurriedBoot b;
        b.engine.Scenes().LoadNow("loading");
        double t = 0;
        while (!b.Loader()->ManualLoad && t < 7) {
            b.Frame();
            t += 1 / 60.0;
        }
        ASSERT_TRUE(b.Loader()->ManualLoad) << p.what;
        b.engine.RunFor(0.5);
        ASSERT_EQ(b.Scene(), "loading") << p.what << ": still creeping";
        b.Tap(p);
        EXPECT_LT(b.Until("MainMenu", 5), 0.2) << p.what;
    }
}
