// The ad-related interface pieces: the banner background strip, the "CP" panel switches and the
// toast.
#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/render/Camera.h"
#include "game/ads/Adsbghandler.h"
#include "game/ads/CheckIfBannerAvailable.h"
#include "game/ads/EnabelCompleteCPS.h"
#include "game/ads/EnableNativeCPS.h"
#include "engine/systems/ui/Toast.h"
#include "game/state/ShowToast.h"
#include "game/state/RunState.h"

using namespace game;

namespace {
// A scene with the strip and its handler, loaded after the splash made the manager.
Adsbghandler* LoadStripScene(AdsWorld& w) {
    // The scene joins the build list after AdsWorld has loaded "splash", so the manager exists
    // before the handler is created. The builder sets bannerBG by hand, since the handler needs
    // the strip object to switch.
    w.engine.Scenes().AddToBuildList({"strip", [](eng::Scene& s) {
        auto* strip = s.CreateObject("bannerBG");
        auto* h = s.CreateObject("Adsbghandler")->AddComponent<Adsbghandler>();
        h->bannerBG = strip;
    }});
    eng::SceneManager::LoadScene("strip");
    // LoadScene is given a few frames before the lookup, so the handler is searched for in the new
    // active scene and not in the splash.
    w.Run(0.1);
    return eng::Engine::Current().Scenes().Active()->FindObjectOfType<Adsbghandler>();
}
}  // namespace

// At 1024 MB the strip stays hidden even though the service would fill the request. At 2048 MB it
// follows the answer: Fill shows it, Fail leaves it hidden.
TEST(Adsbghandler, StripFollowsTheSmartBannerOnDevicesWithBanners) {
    struct Case {
        int memoryMb;
        eng::AdFill fill;
        bool stripShown;
    } cases[] = {
        {1024, eng::AdFill::Fill, false},
        {2048, eng::AdFill::Fill, true},
        {2048, eng::AdFill::Fail, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        AdsWorld w(c.memoryMb, "strip");
        auto* h = LoadStripScene(w);
        ASSERT_TRUE(h);
        // Checked before a banner is requested, so on a small device the strip is hidden by the
        // handler itself and not by a failed load.
        if (c.memoryMb <= 1024) {
            EXPECT_FALSE(h->bannerBG->ActiveSelf()) << "hidden from the start";
        }
        // The fill has to be set before the request it decides; the second of running then lets
        // the answer arrive and reach the strip.
        w.ads.SetDefaultFill(c.fill);
        adsManager::Instance->ShowSmartBanner();
        w.Run(1.0);
        EXPECT_EQ(h->bannerBG->ActiveSelf(), c.stripShown);
    }
}

// The manager outlives the strip's scene, so the banner's load is reported after the handler has
// gone. The load must still be recorded in isGPBannerLoaded.
TEST(Adsbghandler, RelayToAnUnloadedSceneDoesNothing) {
    AdsWorld w(2048, "strip-gone");
    LoadStripScene(w);
    eng::SceneManager::LoadScene("GamePlay");
    w.Run(0.1);
    adsManager::Instance->ShowSmartBanner();
    EXPECT_NO_FATAL_FAILURE(w.Run(1.0));
    EXPECT_TRUE(adsManager::Instance->isGPBannerLoaded);
}

// Either panel is enough to open completeCP: here only the stars panel is shown, and the success
// panel stays hidden throughout.
TEST(AdPanels, CompleteCPStaysUntilTheComponentIsDisabled) {
    eng::Engine engine;
    auto& s = *engine.Scenes().Active();
    auto* success = s.CreateObject("successPanel");
    auto* stars = s.CreateObject("starsPanel");
    auto* cp = s.CreateObject("completeCP");
    success->SetActive(false);
    stars->SetActive(false);
    cp->SetActive(false);
    auto* watcher = s.CreateObject("EnabelCompleteCPS")->AddComponent<EnabelCompleteCPS>();
    watcher->successPanel = success;
    watcher->starsPanel = stars;
    watcher->completeCP = cp;
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(cp->ActiveSelf());
    stars->SetActive(true);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(cp->ActiveSelf());
    stars->SetActive(false);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(cp->ActiveSelf()) << "not hidden again by the panels";
    // No frame runs between disabling the component and the check, so the panel must be hidden
    // within the SetEnabled call.
    watcher->SetEnabled(false);
    EXPECT_FALSE(cp->ActiveSelf());

    auto* native = s.CreateObject("EnableNativeCPS")->AddComponent<EnableNativeCPS>();
    auto* panel = s.CreateObject("panelCPS");
    panel->SetActive(false);
    native->panelCPS = panel;
    engine.Frame(1 / 60.f);
    native->CallMethod("ShowCP");
    EXPECT_TRUE(panel->ActiveSelf());
    native->SetEnabled(false);
    EXPECT_FALSE(panel->ActiveSelf());
}

// The two messages differ only in the case of one letter, so the exact comparison shows that the
// second replaced the first instead of being dropped as a repeat.
TEST(ShowToast, TheLaterMessageWins) {
    eng::Engine engine;
    ShowToast::showToastMessage("Video is not ready yet");
    EXPECT_EQ(eng::Toast::Current(), "Video is not ready yet");
    ShowToast::showToastMessage("Video is not Ready yet");
    EXPECT_EQ(eng::Toast::Current(), "Video is not Ready yet");
    EXPECT_EQ(CurrentRun().notices.toastString, "Video is not Ready yet");
    engine.RunFor(eng::Toast::kSeconds + 0.5);
    EXPECT_EQ(eng::Toast::Current(), "") << "a short message";
}

TEST(CheckIfBannerAvailable, GoingOfflineHidesTheBannerAndRestoresTheViewsInOneFrame) {
    AdsWorld w(2048, "offline");
    w.engine.Scenes().AddToBuildList({"views", [](eng::Scene& s) {
        auto* check = s.CreateObject("CheckIfBannerAvailable")->AddComponent<CheckIfBannerAvailable>();
        for (const char* name : {"Main Camera", "Minimap Camera"}) {
            auto* cam = s.CreateObject(name);
            cam->AddComponent<eng::Camera>();
            // The order matters: rectOf(0) is the main camera and rectOf(1) the minimap camera.
            check->cameras.emplace_back(cam);
        }
    }});
    eng::SceneManager::LoadScene("views");
    w.Run(0.1);
    auto* check = eng::Engine::Current().Scenes().Active()->FindObjectOfType<CheckIfBannerAvailable>();
    ASSERT_TRUE(check);
    auto rectOf = [&](int i) { return check->cameras[i]->GetComponent<eng::Camera>()->rect; };
    EXPECT_EQ(rectOf(0), eng::Rect(0, 0, 1, 1));
    adsManager::Instance->ShowSmartBanner();
    w.Run(1.0);
    ASSERT_EQ(w.ads.BannersOnScreen().size(), 1u);
    // With a banner up, both views keep their size and only y moves, from 0 to -0.14.
    for (int i : {0, 1}) EXPECT_EQ(rectOf(i), eng::Rect(0, -0.14f, 1, 1));

    // A single engine frame follows, not w.Run, so hiding the banner, clearing the flag and
    // restoring both views must all happen within that frame.
    eng::Platform::SetOffline(true);
    w.engine.Frame(1 / 60.f);
    EXPECT_TRUE(check->JobDone);
    EXPECT_TRUE(w.ads.BannersOnScreen().empty()) << "hidden in the same frame";
    EXPECT_FALSE(adsManager::Instance->isGPBannerLoaded);
    for (int i : {0, 1}) EXPECT_EQ(rectOf(i), eng::Rect(0, 0, 1, 1));

    // Back online: nothing shows the banner again until a new request.
    eng::Platform::SetOffline(false);
    // A full second is enough for a banner to load, as above, so an empty screen here means that
    // none was requested.
    w.Run(1.0);
    EXPECT_TRUE(w.ads.BannersOnScreen().empty());
    adsManager::Instance->ShowSmartBanner();
    w.Run(1.0);
    EXPECT_EQ(w.ads.BannersOnScreen().size(), 1u);
    EXPECT_EQ(rectOf(1), eng::Rect(0, -0.14f, 1, 1));
}
