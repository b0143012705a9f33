// The input script's ad commands (ad watch, ad close) and the ad subject, against the local ad
// service with the game's frames suspended under full-screen ads.
#include <gtest/gtest.h>

#include <memory>

#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/ads/RewardedAd.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
// Loads a video and an interstitial at start; counts rewards and the game's frames.
class VideoCounter : public Component {
public:
    // Both counters are described below, so a script can read them as VideoCounter.rewards and
    // VideoCounter.frames.
    int rewards = 0, frames = 0;
    std::shared_ptr<RewardedAd> video;
    std::shared_ptr<InterstitialAd> interstitial;
    void OnStart() override {
        video = RewardedAd::Create("video");
        // Connected before the ad is loaded or shown, so no reward can be missed. The handler
        // captures this, so the component has to be alive whenever the ad raises the event.
        video->onUserEarnedReward.Connect([this](const AdReward&) { ++rewards; });
        video->LoadAd();
        interstitial = InterstitialAd::Create("interstitial");
        interstitial->LoadAd();
    }
    // A full-screen ad suspends the game's updates, so this count standing still is how a script
    // sees the pause.
    void OnUpdate() override { ++frames; }
    void ShowVideo() { video->Show(); }
    void ShowInterstitial() { interstitial->Show(); }
    static void Describe(ClassInfo<VideoCounter>& c) {
        c.Field("rewards", &VideoCounter::rewards).Field("frames", &VideoCounter::frames);
    }
};

// A button stand-in that shows one of the ads.
class AdButton : public Component {
public:
    // Chooses the ad that Click shows. The scene built in Start leaves it true for VideoButton and
    // clears it for InterstitialButton.
    bool video = true;
    void Click() {
        // Looked up on each click, so the button needs no link to the counter; it relies on the
        // scene holding a VideoCounter, which Start puts there.
        auto* counter = gameObject().GetScene()->FindObjectOfType<VideoCounter>();
        if (video) counter->ShowVideo();
        else counter->ShowInterstitial();
    }
    // The script's click command works on a described Click method, so without this entry the
    // buttons could not be clicked.
    static void Describe(ClassInfo<AdButton>& c) { c.Method("Click", &AdButton::Click); }
};

// Holds the engine and the ad service by pointer so that Start can replace both for each case of a
// table.
struct ScriptAdTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AdService> ads;
    // Builds a fresh engine, ad service and scene, with the given viewer deciding how a shown ad
    // behaves. Call it before Run, which dereferences the engine.
    void Start(AdService::Viewer viewer) {
        // The service was built on a reference to the engine, so it goes first.
        ads.reset();
        engine.reset();  // one engine at a time
        engine = std::make_unique<Engine>();
        ads = std::make_unique<AdService>(*engine);
        ads->SetViewer(viewer);
        engine->Scenes().SetBuildList({{"Fixture", [](Scene& s) {
            s.CreateObject("Counter")->AddComponent<VideoCounter>();
            s.CreateObject("VideoButton")->AddComponent<AdButton>();
            s.CreateObject("InterstitialButton")->AddComponent<AdButton>()->video = false;
        }}});
        // Loads the scene at once, so its objects exist before the script's first line.
        engine->Scenes().LoadNow("Fixture");
    }
    void TearDown() override {
        ads.reset();
        engine.reset();
    }
    // Parses the text, drives the engine until the script is over and hands back the runner, which
    // still holds the exit code and message. The name "ads.txt" is the prefix that failure
    // messages carry.
    app::ScriptRunner Run(const std::string& text) {
        app::Script script;
        std::string error;
        EXPECT_TRUE(app::ParseScript(text, script, error)) << error;
        app::ScriptRunner runner(std::move(script), "ads.txt");
        app::HeadlessRunner::Drive(*engine, runner);
        return runner;
    }
};
}  // namespace

// Each case plays a whole script. In the standstill case, wait 1 gives 60 frames at the default
// step, and the count is only 61 once the ad has been watched, however long it stayed up. Half a
// second more adds about 30, and the bound of 89 leaves a little slack.
TEST_F(ScriptAdTest, WatchAndClose) {
    struct Case {
        const char* name;
        AdService::Viewer viewer;
        const char* script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"watch earns the reward", AdService::Viewer::Patient,
         "wait 1\nclick VideoButton\nexpect ad == \"rewarded\"\nad watch\nexpect ad == \"none\"\n"
         "expect field Counter VideoCounter.rewards == 1\n", 0, ""},
        {"a player's video is closed by watch", AdService::Viewer::Player,
         "wait 1\nclick VideoButton\nad watch\nexpect field Counter VideoCounter.rewards == 1\nexpect ad == \"none\"\n", 0, ""},
        {"close early forfeits the reward", AdService::Viewer::Patient,
         "wait 1\nclick VideoButton\nad close\nwait 6\nexpect field Counter VideoCounter.rewards == 0\n", 0, ""},
        {"the game stands still under the ad", AdService::Viewer::Player,
         "wait 1\nclick InterstitialButton\nexpect field Counter VideoCounter.frames == 60\nad watch\n"
         "expect field Counter VideoCounter.frames == 61\nwait 0.5\nexpect field Counter VideoCounter.frames >= 89\n", 0, ""},
        {"no ad to watch", AdService::Viewer::Patient, "ad watch\n", 1,
         "ads.txt:1: ad watch\n  no full-screen ad came up within 30 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts the reward and frame counts at zero again.
        Start(c.viewer);
        app::ScriptRunner r = Run(c.script);
        EXPECT_TRUE(r.Finished());
        EXPECT_EQ(r.ExitCode(), c.exitCode) << r.Message();
        // A passing case has an empty message, which find locates at position 0, so this check
        // holds for it too.
        EXPECT_NE(r.Message().find(c.message), std::string::npos) << r.Message();
    }
}

TEST(ScriptParserAds, AdCommands) {
    app::Script s;
    std::string error;
    EXPECT_TRUE(app::ParseScript("ad watch\nad close\nexpect ad == \"none\"\n", s, error)) << error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].kind, app::ScriptCommand::Kind::AdWatch);
    EXPECT_EQ(s.commands[1].kind, app::ScriptCommand::Kind::AdClose);
    EXPECT_FALSE(app::ParseScript("ad skip\n", s, error));
    // rfind with position 0 matches only at the start, so the line number and wording are fixed
    // while more text may follow.
    EXPECT_EQ(error.rfind("1: ad wants watch or close", 0), 0u) << error;
    EXPECT_FALSE(app::ParseScript("ad\n", s, error));
    EXPECT_EQ(error.rfind("1: usage: ad watch|close", 0), 0u) << error;
}
