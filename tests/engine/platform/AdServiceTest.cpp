// The local ad service: load outcomes, event delivery on the game thread, full-screen ads that
// suspend the frame loop, banners on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/ads/RewardedAd.h"

using namespace eng;

namespace {

// Records every event a unit delivers, in order.
struct Recorder {
    // Kept as plain strings, with a failure's code in its text, so that a test compares the whole
    // list at once: a missing, repeated or misplaced event all fail the same comparison.
    std::vector<std::string> events;
    // The handlers hold a pointer to this recorder, so it must stay in scope for as long as a
    // frame can still deliver an event of the unit.
    void Watch(AdUnit& u) {
        u.onAdLoaded.Connect([this] { events.push_back("loaded"); });
        u.onAdFailedToLoad.Connect(
            [this](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); });
        u.onAdOpening.Connect([this] { events.push_back("opening"); });
        u.onAdClosed.Connect([this] { events.push_back("closed"); });
    }
    void Watch(RewardedAd& r) {
        // The cast picks the overload for AdUnit. Without it the call would resolve to this same
        // method and recurse without end.
        Watch(static_cast<AdUnit&>(r));
        r.onUserEarnedReward.Connect([this](const AdReward&) { events.push_back("reward"); });
    }
};

// The engine is declared first because the service is built on it: members are constructed in this
// order and destroyed in reverse, so the service goes while its engine still exists. Units are
// created without being handed a service, so the fixture's one has to be there before a test
// creates any.
struct AdServiceTest : ::testing::Test {
    Engine engine;
    AdService ads{engine};
};

}  // namespace

// Each kind of answer, checked in two halves: silence while the load is under way, then exactly
// one event. The code in the text tells the failures apart: 3 for no ad, 0 for a failed load, 2
// for no network.
TEST_F(AdServiceTest, LoadOutcomes) {
    struct Case {
        const char* name;
        AdFill fill;
        bool online;
        std::string expected;
    } cases[] = {
        {"fill", AdFill::Fill, true, "loaded"},
        {"none", AdFill::None, true, "failed 3"},
        {"fail", AdFill::Fail, true, "failed 0"},
        {"offline", AdFill::Fill, false, "failed 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads.SetDefaultFill(c.fill);
        // The offline case keeps AdFill::Fill, so its failure can come only from this check and
        // not from the fill.
        ads.SetNetworkCheck([&] { return c.online; });
        auto ad = InterstitialAd::Create("unit");
        Recorder rec;
        rec.Watch(*ad);
        ad->LoadAd();
        // Half the delay now and a whole one below make 1.5 delays: the answer falls inside the
        // second run, with half a delay to spare on either side.
        engine.RunFor(AdService::kDefaultLoadDelay * 0.5);
        EXPECT_TRUE(rec.events.empty()) << "answered before the network delay";
        EXPECT_EQ(ad->State(), AdState::Loading);
        engine.RunFor(AdService::kDefaultLoadDelay);
        // Stops the test here if nothing arrived, since the next line reads the first event.
        ASSERT_EQ(rec.events.size(), 1u);
        EXPECT_EQ(rec.events[0], c.expected);
        EXPECT_EQ(ad->IsLoaded(), c.expected == "loaded");
    }
}

// Scripted fills form a queue for each format, and each load takes one from the front. The three
// video loads get Fail, then None, then the default, which fills. A banner loaded in every round
// shows that it does not use up the videos' entries.
TEST_F(AdServiceTest, ScriptedOutcomesComeFirstThenTheDefault) {
    ads.ScriptFill(AdFormat::Rewarded, AdFill::Fail);
    ads.ScriptFill(AdFormat::Rewarded, AdFill::None);
    std::vector<bool> loaded;
    for (int i = 0; i < 3; ++i) {
        auto video = RewardedAd::Create("video");
        auto banner = BannerView::Create("banner", AdSize::Banner(), AdPosition::Top);
        video->LoadAd();
        banner->LoadAd();
        engine.RunFor(1.0);
        loaded.push_back(video->IsLoaded());
        EXPECT_TRUE(banner->IsLoaded()) << "scripts of one format leave the others alone";
    }
    EXPECT_EQ(loaded, (std::vector<bool>{false, false, true}));
    // Failed requests count too, and the three banner loads made alongside do not.
    EXPECT_EQ(ads.LoadRequests(AdFormat::Rewarded), 3);
}

// Pump advances the service alone, while a frame of the engine hands the queued events to the
// handlers. Splitting the two shows where an event waits in between.
TEST_F(AdServiceTest, EventsWaitForTheGameThread) {
    auto ad = InterstitialAd::Create("unit");
    Recorder rec;
    rec.Watch(*ad);
    ad->LoadAd();
    ads.Pump(2.0);  // the service answers, but nothing reaches the game before a frame starts
    // The unit's state changes with the answer, ahead of its event: code that polls IsLoaded can
    // see true before onAdLoaded has run.
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(ads.PendingEvents(), 1u);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"}));
}

// Here ads.RunFor drives the service and the game together, so game frames pass during the load,
// stop while the video is up and go on after it.
TEST_F(AdServiceTest, RewardedVideoWatchedToTheEndSuspendsTheGameAndRewards) {
    auto video = RewardedAd::Create("video");
    Recorder rec;
    rec.Watch(*video);
    video->LoadAd();
    ads.RunFor(1.0);
    ASSERT_TRUE(video->Show());
    EXPECT_FALSE(video->Show()) << "one showing per load";
    // Read after Show, so that the frames of the load are not counted.
    long long framesAtShow = Time::FrameCount();
    // Stops half a second short of the reward whatever the constant is, hence the countdown of 0.5
    // and the close button still hidden.
    ads.RunFor(RewardedAd::kRewardAfterSeconds - 0.5);
    EXPECT_EQ(Time::FrameCount(), framesAtShow) << "the game's frames stop under the video";
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"})) << "events wait for the game's frames";
    ASSERT_TRUE(ads.FullScreen());
    EXPECT_FALSE(ads.FullScreen()->closeVisible);
    EXPECT_NEAR(ads.FullScreen()->countdown, 0.5, 0.02);
    ads.RunFor(1.0);  // the patient viewer closes it once the reward is in
    EXPECT_FALSE(ads.FullScreenShown());
    EXPECT_GT(Time::FrameCount(), framesAtShow) << "the game runs again after the video";
    // The last three events were queued under the video and arrive in the order they happened once
    // frames run again.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(video->State(), AdState::Closed);
}

// With Viewer::Player nobody closes the ad on the test's behalf, so it stays up until the click
// below.
TEST_F(AdServiceTest, ClosingEarlyForfeitsTheReward) {
    ads.SetViewer(AdService::Viewer::Player);
    auto video = RewardedAd::Create("video");
    Recorder rec;
    rec.Watch(*video);
    video->LoadAd();
    ads.RunFor(1.0);
    ASSERT_TRUE(video->Show());
    ads.RunFor(2.0);
    EXPECT_FALSE(ads.CloseFullScreen()) << "no close button during the countdown";
    // One unit in from the rectangle's corner, so the press lands inside it and not on its edge.
    AdRect skip = AdService::SkipButtonRect();
    EXPECT_TRUE(ads.Click(skip.x + 1, skip.y + 1));
    EXPECT_FALSE(ads.FullScreenShown());
    // Runs on after the skip so that the queued events are delivered and a reward that still came
    // would show up in the list.
    ads.RunFor(6.0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdServiceTest, InterstitialCloseButtonAfterTwoSeconds) {
    ads.SetViewer(AdService::Viewer::Player);
    auto ad = InterstitialAd::Create("unit");
    ad->LoadAd();
    ads.RunFor(1.0);
    ASSERT_TRUE(ad->Show());
    AdRect close = AdService::CloseButtonRect();
    ads.RunFor(1.5);
    EXPECT_TRUE(ads.Click(close.x + 5, close.y + 5)) << "the ad takes the press";
    EXPECT_TRUE(ads.FullScreenShown()) << "but has no close button yet";
    // Together with the 1.5 s above this makes 2.1 s on screen, just past the two seconds after
    // which the button appears.
    ads.RunFor(0.6);
    EXPECT_TRUE(ads.FullScreen()->closeVisible);
    ads.Click(close.x + 5, close.y + 5);
    EXPECT_FALSE(ads.FullScreenShown());
    EXPECT_EQ(ad->State(), AdState::Closed);
    EXPECT_FALSE(ad->Show()) << "a closed ad needs a new load";
}

// The ad silences the listener when it is shown and must restore the volume on both ways out:
// closed by the viewer, or dropped by its last owner while still on screen.
TEST_F(AdServiceTest, TheGameIsSilentUnderAFullScreenAd) {
    // Not the full volume, so that restoring the earlier value can be told from resetting to 1.
    AudioListener::SetVolume(0.8f);
    for (bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "owner lets go on screen" : "closed");
        auto ad = InterstitialAd::Create("unit");
        ad->LoadAd();
        ads.RunFor(1.0);
        ASSERT_TRUE(ad->Show());
        EXPECT_FLOAT_EQ(AudioListener::Volume(), 0);
        if (letGo) ad.reset();
        ads.RunFor(3.0);
        EXPECT_FALSE(ads.FullScreenShown());
        EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.8f);
    }
    // The volume is static and outlives the fixture, so it is put back for the tests that follow.
    AudioListener::SetVolume(1);
}

// Covers both ways a unit can go while its answer is queued: Destroy on a unit that still has an
// owner, and the release of the last owner. Pump without a frame is what leaves the event waiting.
TEST_F(AdServiceTest, DestroyedUnitsGetNoQueuedEvents) {
    auto ad = InterstitialAd::Create("unit");
    Recorder rec;
    rec.Watch(*ad);
    ad->LoadAd();
    ads.Pump(1.0);
    ad->Destroy();
    engine.RunFor(0.1);
    EXPECT_TRUE(rec.events.empty());
    auto gone = BannerView::Create("banner", AdSize::Banner(), AdPosition::Top);
    gone->LoadAd();
    ads.Pump(1.0);
    gone.reset();  // the last owner let go before the answer was delivered
    engine.RunFor(0.1);
    EXPECT_TRUE(ads.BannersOnScreen().empty());
}

TEST_F(AdServiceTest, BannersOnScreenAreLoadedAndShown) {
    auto banner = BannerView::Create("banner", AdSize::Banner(), AdPosition::Top);
    banner->LoadAd();
    EXPECT_TRUE(ads.BannersOnScreen().empty()) << "nothing to draw before the ad arrives";
    engine.RunFor(1.0);
    ASSERT_EQ(ads.BannersOnScreen().size(), 1u);
    // Hiding keeps the loaded ad: Show below brings it back without another load, whereas Destroy
    // ends it.
    banner->Hide();
    EXPECT_TRUE(ads.BannersOnScreen().empty());
    banner->Show();
    EXPECT_EQ(ads.BannersOnScreen().size(), 1u);
    banner->Destroy();
    EXPECT_TRUE(ads.BannersOnScreen().empty());
}

// BannersOnScreen lists what is drawn now, BannersExpected what the layout should keep room for.
// The two differ while a banner loads and while a full-screen ad covers it.
TEST_F(AdServiceTest, BannersExpectedKeepALoadingBannerWhileBannersFillAndUnderAFullScreenAd) {
    ads.SetDefaultFill(AdFill::None);
    auto first = BannerView::Create("banner", AdSize::Banner(), AdPosition::Top);
    first->LoadAd();
    EXPECT_TRUE(ads.BannersExpected().empty()) << "no banner has filled yet: a loading one keeps no strip";
    engine.RunFor(1.0);
    EXPECT_TRUE(ads.BannersExpected().empty()) << "it failed";
    ads.SetDefaultFill(AdFill::Fill);
    auto second = BannerView::Create("banner", AdSize::Banner(), AdPosition::Top);
    second->LoadAd();
    engine.RunFor(1.0);
    // Only the second banner counts: the first is still alive, but its load failed.
    ASSERT_EQ(ads.BannersExpected().size(), 1u);
    auto third = BannerView::Create("banner", AdSize::Banner(), AdPosition::Top);
    // Destroyed before the third one loads, so the single banner expected below can only be the
    // loading one.
    second->Destroy();
    third->LoadAd();
    EXPECT_EQ(ads.BannersExpected().size(), 1u) << "banners fill: the loading one keeps its strip";
    engine.RunFor(1.0);
    auto ad = InterstitialAd::Create("unit");
    ad->LoadAd();
    engine.RunFor(1.0);
    ASSERT_TRUE(ad->Show());
    ASSERT_TRUE(ads.FullScreenShown());
    EXPECT_TRUE(ads.BannersOnScreen().empty()) << "the full-screen ad covers the banner";
    EXPECT_EQ(ads.BannersExpected().size(), 1u) << "but its strip stays kept";
    ads.CloseFullScreen(true);
}

TEST_F(AdServiceTest, BannerClickOpensAndReturns) {
    auto banner = BannerView::Create("banner", AdSize::Banner(), AdPosition::Bottom);
    Recorder rec;
    rec.Watch(*banner);
    banner->LoadAd();
    engine.RunFor(1.0);
    // The strip is {320, 620, 640, 100} with y growing downwards: the press at (640, 610) misses
    // it and the one at (640, 670) hits.
    AdRect r = AdService::BannerRect(AdPosition::Bottom, AdSize::Banner());
    EXPECT_FALSE(ads.Click(r.x + r.w / 2, r.y - 10)) << "a press above the strip is the game's";
    EXPECT_TRUE(ads.Click(r.x + r.w / 2, r.y + r.h / 2));
    // One click queues both opening and closed, and a single frame delivers them.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

// The rectangles lie on a 1280 by 720 surface, with ad sizes doubled: Custom(240, 200) becomes 480
// by 400, so at the bottom right x is 1280 - 480 = 800 and y is 720 - 400 = 320. A centred banner
// starts at (1280 - 640) / 2 = 320.
TEST(AdServiceLayout, BannerRectsSitInTheirCorners) {
    struct Case {
        AdPosition position;
        AdSize size;
        AdRect rect;
    } cases[] = {
        {AdPosition::Top, AdSize::Banner(), {320, 0, 640, 100}},
        {AdPosition::TopLeft, AdSize::Banner(), {0, 0, 640, 100}},
        {AdPosition::TopRight, AdSize::Banner(), {640, 0, 640, 100}},
        {AdPosition::Bottom, AdSize::Banner(), {320, 620, 640, 100}},
        {AdPosition::BottomLeft, AdSize::Custom(320, 50), {0, 620, 640, 100}},
        {AdPosition::BottomRight, AdSize::Custom(240, 200), {800, 320, 480, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AdPositionName(c.position));
        AdRect r = AdService::BannerRect(c.position, c.size);
        EXPECT_FLOAT_EQ(r.x, c.rect.x);
        EXPECT_FLOAT_EQ(r.y, c.rect.y);
        EXPECT_FLOAT_EQ(r.w, c.rect.w);
        EXPECT_FLOAT_EQ(r.h, c.rect.h);
    }
}
