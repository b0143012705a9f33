// The ad placement manager: memory classes, slots and their handlers, banners, the reward
// dispatch by scene, the start-of-run event.
#include <gtest/gtest.h>

#include <functional>

#include "AdsWorld.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/ads/RewardedAd.h"
#include "engine/scene/SceneManager.h"
#include "game/state/RunState.h"

using namespace game;

using eng::AdFormat;

// Every row makes the same calls, allowed or not, so the limits must come from the manager itself.
// The rows sit on both sides of the two thresholds, 700 and 1024 MB.
TEST(adsManagerMemory, MemoryClassesSwitchAdsAndAnalytics) {
    struct Case {
        int memoryMb;
        bool banners, rectBanner, interstitial, interstitial2, rewarded, analytics;
    } cases[] = {
        {700, false, false, false, false, false, false},
        {701, false, true, false, true, false, true},
        {1024, false, true, false, true, false, true},
        {1025, true, true, true, true, true, true},
        {2048, true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        AdsWorld w(c.memoryMb, "memory");
        w.Run(1.0);
        auto& m = w.Manager();
        EXPECT_EQ(adsManager::isRam512MB(), c.memoryMb <= 700);
        EXPECT_EQ(adsManager::isRam1GB(), c.memoryMb > 700 && c.memoryMb <= 1024);
        // The ad service is initialized only where the ordinary banners are allowed, yet at 701 MB
        // the rectangular banner and the second interstitial must work without it.
        EXPECT_EQ(w.ads.IsInitialized(), c.banners);

        m.ShowSmartBanner();
        m.ShowBannerAdBottomLeft();
        m.ShowRectBannerAd();
        m.RequestInterstitialAd2();
        w.Run(1.0);
        int smart = 0, positioned = 0, rect = 0;
        // The three kinds of banner are told apart by size alone. The smart size must not compare
        // equal to the custom 320 by 50 one, or the positioned banner would be counted as smart.
        for (auto* b : w.ads.BannersOnScreen()) {
            if (b->Size() == eng::AdSize::Banner()) ++smart;
            else if (b->Size() == eng::AdSize::Custom(320, 50)) ++positioned;
            else if (b->Size() == eng::AdSize::Custom(240, 200)) ++rect;
        }
        EXPECT_EQ(smart, c.banners ? 1 : 0);
        EXPECT_EQ(positioned, c.banners ? 1 : 0);
        EXPECT_EQ(rect, c.rectBanner ? 1 : 0);
        EXPECT_EQ(m.isGPBannerLoaded, c.banners);
        EXPECT_EQ(m.isRewardedVideoAdLoaded, c.rewarded);

        // Each full-screen ad is checked right after its show call and then given time to close.
        // Without the pause, FullScreenShown could still be reporting the previous ad when the
        // next one is checked.
        m.ShowInterstitialAd();
        EXPECT_EQ(w.ads.FullScreenShown(), c.interstitial);
        w.Run(3.0);  // the viewer closes it
        m.ShowInterstitialAd2();
        EXPECT_EQ(w.ads.FullScreenShown(), c.interstitial2);
        w.Run(3.0);
        m.ShowRewardedVideoAd();
        EXPECT_EQ(w.ads.FullScreenShown(), c.rewarded);
        w.Run(6.0);

        m.LogEvent("scene_main_menu");
        EXPECT_EQ(w.Logged("scene_main_menu"), c.analytics ? 1 : 0);
        EXPECT_EQ(w.Logged("interstitial_showed"), c.interstitial ? 1 : 0);
        // Both interstitial slots log this event, but only the first logs "interstitial_showed".
        // At 701 MB the counts are 0 showed and 1 clicked, at 1025 MB 1 showed and 2 clicked.
        // Nothing here clicks an ad: the event comes from an ad that was shown.
        EXPECT_EQ(w.Logged("interstitial_clicked"), (c.interstitial ? 1 : 0) + (c.interstitial2 ? 1 : 0));
        EXPECT_EQ(w.Logged("rewarded_showed"), c.rewarded ? 1 : 0);
        EXPECT_EQ(w.Logged("rewarded_clicked"), c.rewarded ? 1 : 0);
        // The runs above add up to 14 seconds, well past the five-second wait before this event,
        // so a zero at 700 MB means it was withheld and not merely late.
        EXPECT_EQ(w.Logged("game_started"), c.analytics ? 1 : 0);
    }
}

// Each load is followed by six seconds, longer than the five-second wait for "game_started". A
// second copy that survived would therefore have time to log the event again and raise the count
// to 2.
TEST(adsManagerLife, OneManagerPerRunAndGameStartedOnce) {
    AdsWorld w(2048, "life");
    adsManager* first = adsManager::Instance.Get();
    w.Run(6.0);
    EXPECT_EQ(w.Logged("game_started"), 1);
    // The menu holds a second copy; it destroys itself and the first lives on.
    eng::SceneManager::LoadScene("MainMenu");
    w.Run(6.0);
    EXPECT_EQ(adsManager::Instance.Get(), first);
    eng::SceneManager::LoadScene("splash");
    w.Run(6.0);
    EXPECT_EQ(adsManager::Instance.Get(), first);
    EXPECT_EQ(w.Logged("game_started"), 1);
    // The active splash scene holds no manager at all: its own copy has destroyed itself, and the
    // surviving one does not belong to the active scene.
    EXPECT_EQ(eng::Engine::Current().Scenes().Active()->FindObjectsOfType<adsManager>().size(), 0u);
}

TEST(adsManagerLife, GameStartedWaitsFiveRealSecondsEvenWhenPaused) {
    AdsWorld w(2048, "started");
    eng::Time::SetTimeScale(0);
    w.Run(4.9);
    EXPECT_EQ(w.Logged("game_started"), 0);
    w.Run(0.2);
    EXPECT_EQ(w.Logged("game_started"), 1);
    // The scale is set through a static call and not on the world, so the test puts it back
    // itself.
    eng::Time::SetTimeScale(1);
}

TEST(adsManagerLife, AnalyticsUserSettingsOrTheDependencyError) {
    {
        // The inner block destroys this world before the second one is built, so two engines and
        // two managers never exist side by side.
        AdsWorld w(2048, "deps");
        w.Run(0.1);
        EXPECT_EQ(w.analytics.UserId(), "qszn_ipkt_928");
        EXPECT_EQ(w.analytics.UserProperties().at("sign_up_method"), "Google");
        EXPECT_DOUBLE_EQ(w.analytics.SessionTimeout(), 30 * 60);
        EXPECT_EQ(w.Manager().dependencyStatus, eng::DependencyStatus::Available);
    }
    eng::LogCapture log;
    AdsWorld w(2048, "deps2");
    // The answer is set after the constructor has loaded the splash but before the first frames
    // run, which is still early enough to decide the dependency check. The user id then stays
    // empty and the log names the status.
    w.analytics.SetDependencyAnswer(eng::DependencyStatus::UnavailableMissing);
    w.Run(0.1);
    EXPECT_EQ(w.analytics.UserId(), "");
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
}

// Showing an ad that never loaded does not request a new one, and neither does a scene change. The
// slot refills only after an ad has been shown and closed, so one failed load leaves it empty for
// the run.
TEST(adsManagerSlots, OneFailedInterstitialLoadMeansNoInterstitialForTheRun) {
    AdsWorld w(2048, "interstitial");
    // The splash is already loaded here, but the start-up request goes out only once frames run,
    // so the scripted failure still reaches it.
    w.ads.ScriptFill(AdFormat::Interstitial, eng::AdFill::Fail);  // the start-up request fails
    w.Run(2.0);
    for (int i = 0; i < 3; ++i) {
        w.Manager().ShowInterstitialAd();
        EXPECT_FALSE(w.ads.FullScreenShown());
        // The loop goes to GamePlay, MainMenu and GamePlay again, so both a level and a menu
        // holding a second manager get the chance to cause a new request.
        eng::SceneManager::LoadScene(i % 2 ? "MainMenu" : "GamePlay");
        w.Run(2.0);
    }
    // The single request is the one from start-up; three show calls and three scene loads added
    // none.
    EXPECT_EQ(w.ads.LoadRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(w.Logged("interstitial_showed"), 3) << "logged whether or not one was loaded";
    EXPECT_EQ(w.Logged("interstitial_clicked"), 0);
}

// The counts include the start-up request: one load at start and one after the ad closes make 2
// for each format.
TEST(adsManagerSlots, ClosedInterstitialAndVideoAreRequestedAgain) {
    AdsWorld w(2048, "again");
    w.Run(1.0);
    w.Manager().ShowInterstitialAd();
    w.Run(3.0);
    EXPECT_EQ(w.ads.LoadRequests(AdFormat::Interstitial), 2);
    EXPECT_TRUE(w.Manager().myInterstitialAd->IsLoaded());
    w.Manager().ShowRewardedVideoAd();
    EXPECT_TRUE(w.ads.FullScreenShown());
    // The 5.5 seconds fall in a narrow window: the video has closed, but its replacement has not
    // loaded yet. A longer run would find the flag true again, as it is one second later.
    w.Run(5.5);
    EXPECT_FALSE(w.Manager().isRewardedVideoAdLoaded) << "a new video is on its way";
    w.Run(1.0);
    EXPECT_TRUE(w.Manager().isRewardedVideoAdLoaded);
    EXPECT_EQ(w.ads.LoadRequests(AdFormat::Rewarded), 2);
}

TEST(adsManagerSlots, HandlerLogLines) {
    // The capture starts before the world is built, so it also holds the lines logged during
    // start-up.
    eng::LogCapture log;
    AdsWorld w(2048, "logs");
    w.Run(1.0);
    EXPECT_TRUE(log.Contains("HandleRewardBasedVideoLoaded event received"));
    w.Manager().ShowRewardedVideoAd();
    w.Run(6.0);
    EXPECT_TRUE(log.Contains("HandleRewardBasedVideoOpened event received"));
    EXPECT_TRUE(log.Contains("HandleRewardBasedVideoRewarded event received for 1 Reward"));
    EXPECT_TRUE(log.Contains("HandleRewardBasedVideoClosed event received"));
    EXPECT_TRUE(log.Contains("Logging an Event: rewarded_showed"));
    // The capture already holds a "Logging an Event" line from the video, so it must be cleared
    // before checking that none is written.
    log.Clear();
    w.Manager().ShowDebugLogs = false;
    w.Manager().LogEvent("scene_main_menu");
    EXPECT_FALSE(log.Contains("Logging an Event"));
    // Turning ShowDebugLogs off silences only the log line; the event itself still reaches
    // analytics.
    EXPECT_EQ(w.Logged("scene_main_menu"), 1);
}

TEST(adsManagerSettings, TestAdsReplaceEveryUnit) {
    AdsWorld w(2048, "ids");
    // This replaces the world's whole build list, so "custom" is the only scene left to load.
    w.engine.Scenes().SetBuildList({{"custom", [](eng::Scene& s) {
        auto* m = s.CreateObject("adsManager")->AddComponent<adsManager>();
        m->IsShowTestAds = true;
        m->BannerAdID = m->BannerIdGP = m->RectBannerAdID = "prod-banner";
        m->InterstitialAdID = m->InterstitialAdID2 = "prod-interstitial";
        m->RewardedVideoAdID = "prod-video";
    }}});
    // Clears the published manager from the splash. Otherwise the one in "custom" would count as a
    // second copy and destroy itself, and its settings could not be checked.
    adsManager::Instance.Reset();
    w.engine.Scenes().LoadNow("custom");
    adsManager* m = adsManager::Instance.Get();
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->IsShowTestAds);
    // No frame has run since LoadNow, so the ids must be replaced during the load itself, after
    // the scene's builder has filled in the production ones and before a request can use them.
    for (auto* id : {&m->BannerAdID, &m->BannerIdGP, &m->RectBannerAdID})
        EXPECT_EQ(*id, adsManager::kTestBannerId);
    EXPECT_EQ(m->InterstitialAdID, adsManager::kTestInterstitialId);
    EXPECT_EQ(m->InterstitialAdID2, adsManager::kTestInterstitialId);
    EXPECT_EQ(m->RewardedVideoAdID, adsManager::kTestRewardedId);
    w.Run(0.1);
    // Checks the ad object too, not just the field: the video request made at start-up must
    // already carry the test unit.
    EXPECT_EQ(m->rewardBasedVideo->UnitId(), adsManager::kTestRewardedId);
}

TEST(adsManagerBanners, SamePositionKeepsTheOldBannerUntilTheNewOneLoads) {
    AdsWorld w(2048, "banners");
    auto& m = w.Manager();
    m.ShowBannerAdTop();
    w.Run(1.0);
    // Keeps a handle on the first view, because the next show call puts a new one in myBannerView
    // and the old one's fate could not be checked otherwise.
    auto old = m.myBannerView;
    ASSERT_TRUE(old->OnScreen());
    m.ShowBannerAdTop();
    // After 0.2 seconds the new banner is still loading. The old one is destroyed only when it is
    // done, so the position is never left empty in between.
    w.Run(0.2);
    EXPECT_TRUE(old->OnScreen()) << "same position: the old banner stays until the new one loads";
    EXPECT_FALSE(m.myBannerView->OnScreen());
    w.Run(1.0);
    EXPECT_TRUE(old->IsDestroyed());
    EXPECT_TRUE(m.myBannerView->OnScreen());
    // A new position hides the old banner at once.
    auto previous = m.myBannerView;
    m.ShowBannerAdBottom();
    // No frame runs between the call and this check, so the old banner must be hidden within
    // ShowBannerAdBottom. The screen stays empty until the new one loads.
    EXPECT_FALSE(previous->OnScreen());
    w.Run(1.0);
    ASSERT_EQ(w.ads.BannersOnScreen().size(), 1u);
    EXPECT_EQ(w.ads.BannersOnScreen()[0]->Position(), eng::AdPosition::Bottom);
    m.HideBannerAd();
    EXPECT_TRUE(w.ads.BannersOnScreen().empty());
}

// The relay passes on failures as well as successes: the unfilled request reports false and the
// next one true, in that order.
TEST(adsManagerBanners, SmartBannerRelayAndHide) {
    AdsWorld w(2048, "smart");
    auto& m = w.Manager();
    std::vector<bool> relayed;
    m.RegisterBannerBG([&](bool on) { relayed.push_back(on); });
    // The scripted answer serves one request only, so the second ShowSmartBanner gets the default
    // fill and loads.
    w.ads.ScriptFill(AdFormat::Banner, eng::AdFill::None);
    m.ShowSmartBanner();
    w.Run(1.0);
    EXPECT_FALSE(m.isGPBannerLoaded);
    m.ShowSmartBanner();
    w.Run(1.0);
    EXPECT_TRUE(m.isGPBannerLoaded);
    EXPECT_EQ(relayed, (std::vector<bool>{false, true}));
    ASSERT_EQ(w.ads.BannersOnScreen().size(), 1u);
    EXPECT_EQ(m.BannerAdPosition, eng::AdPosition::Top);
    m.HideBannerGP();
    EXPECT_TRUE(w.ads.BannersOnScreen().empty());
    EXPECT_FALSE(m.isGPBannerVisible);
    // A banner that is clicked and closed reports itself gone.
    m.ShowBannerGP();
    w.Run(1.0);
    // ShowBannerGP uses the same flag and relay as the smart banner, so closing it after a click
    // clears isGPBannerLoaded and sends a last false to the listener.
    w.ads.ClickBanner(*m.BannerAdViewBottom);
    w.Run(0.1);
    EXPECT_FALSE(m.isGPBannerLoaded);
    EXPECT_EQ(relayed.back(), false);
}

// The video is shown and watched to its end in every scene, but only MainMenu may call the menu's
// reward handler.
TEST(adsManagerRewards, DispatchBySceneOutsideTheLevels) {
    struct Case {
        const char* scene;
        int menuRewards;
    } cases[] = {
        {"MainMenu", 1},
        {"GamePlay_FreeDrive", 0},
        {"garage", 0},
        {"splash", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        AdsWorld w(2048, "dispatch");
        int menuRewards = 0;
        // The handler is set once the world exists and before the scene changes, so it must also
        // survive the load.
        CurrentRun().ads.MenuRewardHandler = [&] { ++menuRewards; };
        eng::SceneManager::LoadScene(c.scene);
        w.Run(1.0);
        // Without this check, a video that never loaded would make the rows expecting 0 rewards
        // pass for the wrong reason.
        ASSERT_TRUE(w.Manager().isRewardedVideoAdLoaded);
        w.Manager().ShowRewardedVideoAd();
        w.Run(6.0);
        EXPECT_EQ(menuRewards, c.menuRewards);
    }
}

TEST(adsManagerRewards, ClosingTheVideoEarlyGrantsNothing) {
    AdsWorld w(2048, "early");
    int menuRewards = 0;
    CurrentRun().ads.MenuRewardHandler = [&] { ++menuRewards; };
    eng::SceneManager::LoadScene("MainMenu");
    w.Run(1.0);
    w.Manager().ShowRewardedVideoAd();
    // Two seconds leave the video unfinished, so it is closed before the reward is earned.
    // "rewarded_clicked" is logged all the same: the event does not depend on a reward.
    w.Run(2.0);
    EXPECT_TRUE(w.ads.CloseFullScreen(true));
    w.Run(1.0);
    EXPECT_EQ(menuRewards, 0);
    EXPECT_EQ(w.Logged("rewarded_clicked"), 1);
}

// Every ad entry point against the memory thresholds, on both sides of each: 700 and 1024 MB are
// the last sizes without, 701 and 1025 the first with. A row acts only above its threshold.
TEST(adsManagerMemory, EveryFormatAndPositionActsOnlyAboveItsThreshold) {
    using eng::AdPosition;
    using eng::AdSize;
    // Builds a check that can be run later, once a banner has had time to load. Size and position
    // are captured by value, because the arguments are gone by then.
    auto bannerAt = [](AdSize size, AdPosition pos) {
        return [=](AdsWorld& w) {
            for (auto* b : w.ads.BannersOnScreen())
                if (b->Size() == size && b->Position() == pos) return true;
            return false;
        };
    };
    const AdSize positioned = AdSize::Custom(320, 50), smart = AdSize::Banner(), rect = AdSize::Custom(240, 200);
    struct Row {
        const char* entry;
        int threshold;  // acts when the memory is above this
        std::function<void(adsManager&)> prepare, act;
        std::function<bool(AdsWorld&)> acted;
    };
    auto none = [](adsManager&) {};
    int before = 0;
    // The format is copied but the count is read through a reference, so each check compares with
    // the value stored just before its own row acts and not with the 0 it had when the table was
    // built.
    auto requests = [&](AdFormat f) { return [&before, f](AdsWorld& w) { return w.ads.LoadRequests(f) > before; }; };
    // A hide call has no visible result when nothing is shown, so those rows first set the visible
    // flag by hand and then look for it cleared. ShowInterstitialAd2 first requests its ad, since
    // that slot is not loaded at start-up; the other show rows need no preparation.
    const Row rows[] = {
        {"ShowBannerAdTop", 1024, none, [](adsManager& m) { m.ShowBannerAdTop(); }, bannerAt(positioned, AdPosition::Top)},
        {"ShowBannerAdLeft", 1024, none, [](adsManager& m) { m.ShowBannerAdLeft(); }, bannerAt(positioned, AdPosition::TopLeft)},
        {"ShowBannerAdRight", 1024, none, [](adsManager& m) { m.ShowBannerAdRight(); }, bannerAt(positioned, AdPosition::TopRight)},
        {"ShowBannerAdBottom", 1024, none, [](adsManager& m) { m.ShowBannerAdBottom(); }, bannerAt(positioned, AdPosition::Bottom)},
        {"ShowBannerAdBottomLeft", 1024, none, [](adsManager& m) { m.ShowBannerAdBottomLeft(); }, bannerAt(positioned, AdPosition::BottomLeft)},
        {"ShowBannerAdBottomRight", 1024, none, [](adsManager& m) { m.ShowBannerAdBottomRight(); }, bannerAt(positioned, AdPosition::BottomRight)},
        {"ShowSmartBanner", 1024, none, [](adsManager& m) { m.ShowSmartBanner(); }, bannerAt(smart, AdPosition::Top)},
        {"ShowBannerGP", 1024, none, [](adsManager& m) { m.ShowBannerGP(); }, bannerAt(smart, AdPosition::Bottom)},
        {"HideBannerAd", 1024, [](adsManager& m) { m.isBannerVisible = true; }, [](adsManager& m) { m.HideBannerAd(); },
         [](AdsWorld& w) { return !w.Manager().isBannerVisible; }},
        {"HideBannerGP", 1024, [](adsManager& m) { m.isGPBannerVisible = true; }, [](adsManager& m) { m.HideBannerGP(); },
         [](AdsWorld& w) { return !w.Manager().isGPBannerVisible; }},
        {"RequestRectBannerAd", 700, none, [](adsManager& m) { m.RequestRectBannerAd(); }, bannerAt(rect, AdPosition::BottomRight)},
        {"ShowRectBannerAd", 700, none, [](adsManager& m) { m.ShowRectBannerAd(); }, bannerAt(rect, AdPosition::BottomRight)},
        {"HideRectBannerAd", 700, [](adsManager& m) { m.isRectBannerAdVisible = true; }, [](adsManager& m) { m.HideRectBannerAd(); },
         [](AdsWorld& w) { return !w.Manager().isRectBannerAdVisible; }},
        {"RequestInterstitialAd", 1024, none, [](adsManager& m) { m.RequestInterstitialAd(); }, requests(AdFormat::Interstitial)},
        {"RequestInterstitialAd2", 700, none, [](adsManager& m) { m.RequestInterstitialAd2(); }, requests(AdFormat::Interstitial)},
        {"RequestRewardedVideoAd", 1024, none, [](adsManager& m) { m.RequestRewardedVideoAd(); }, requests(AdFormat::Rewarded)},
        {"ShowInterstitialAd", 1024, none, [](adsManager& m) { m.ShowInterstitialAd(); },
         [](AdsWorld& w) { return w.ads.FullScreenShown(); }},
        {"ShowInterstitialAd2", 700, [](adsManager& m) { m.RequestInterstitialAd2(); }, [](adsManager& m) { m.ShowInterstitialAd2(); },
         [](AdsWorld& w) { return w.ads.FullScreenShown(); }},
        {"ShowRewardedVideoAd", 1024, none, [](adsManager& m) { m.ShowRewardedVideoAd(); },
         [](AdsWorld& w) { return w.ads.FullScreenShown(); }},
        {"LogEvent", 700, none, [](adsManager& m) { m.LogEvent("level_probe"); },
         [](AdsWorld& w) { return w.Logged("level_probe") == 1; }},
    };
    // Each of the 20 rows gets a fresh world at each of the four sizes, so no ad, flag or event
    // count carries over from one to the next.
    for (const Row& r : rows)
        for (int memory : {700, 701, 1024, 1025}) {
            SCOPED_TRACE(std::string(r.entry) + " at " + std::to_string(memory) + " MB");
            AdsWorld w(memory, "threshold");
            w.Run(1.0);  // the start-up requests have loaded
            r.prepare(w.Manager());
            w.Run(1.0);
            // The entry's name picks the counter: the two names containing "Rewarded" use the
            // video count, the others the interstitial count. Rows that do not count requests
            // ignore the value.
            const bool video = std::string(r.entry).find("Rewarded") != std::string::npos;
            // Taken after the start-up and preparation loads, so only a request made by the row's
            // own call can raise the count above it.
            before = w.ads.LoadRequests(video ? AdFormat::Rewarded : AdFormat::Interstitial);
            r.act(w.Manager());
            // A full-screen ad shows at once; a banner once it has loaded.
            if (!r.acted(w)) w.Run(1.0);
            // A threshold of 1024 expects no, no, no, yes for 700, 701, 1024 and 1025 MB; a
            // threshold of 700 expects no, yes, yes, yes. Below the threshold the extra second
            // above gives a late result time to appear, so "no" is a real answer.
            EXPECT_EQ(r.acted(w), memory > r.threshold);
        }
}
