// Ads and analytics in a real stunt level: the rewarded revive and skip paid out by the ad
// manager's dispatch, the scenes that grant nothing, and the level events in analytics.jsonl.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/systems/ads/AdService.h"
#include "engine/systems/platform/analytics/AnalyticsService.h"
#include "game/ads/adsManager.h"
#include "game/scenes/PersistentObjects.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/CheckPoint.h"
#include "tests/scenarios/StuntLevelFixture.h"

using namespace game;

using eng::Prefs;

namespace {
// A stunt level with the local ad and analytics services behind the ad manager, on a device
// with room for every ad. `scene` names the scene the level is loaded as.
struct AdsLevel {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    // Declared before analytics, whose constructor is given this path; members are initialised in
    // the order they are declared.
    std::filesystem::path dataDir;
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    eng::AdService ads{engine};
    eng::AnalyticsService analytics;
    GameManager* gm = nullptr;

    // Prepares everything the level reads while it loads, then loads it and lets the first ads
    // arrive. The data folder is named after the running test, so several levels made in one test
    // use it in turn, and each begins by emptying it.
    explicit AdsLevel(const std::string& scene = "GamePlay", int level = 0)
        : dataDir(std::filesystem::path(::testing::TempDir()) / ("qh-ads-level-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          analytics(engine, dataDir.string()) {
        std::filesystem::remove_all(dataDir);
        unsetenv("QH_CONTENT_DIR");
        // Saved stars and unlocked levels live in memory, so each level begins without earlier
        // progress and leaves no save behind.
        Prefs::OpenInMemory();
        eng::Random::Seed(42);
        eng::Platform::Reset();
        // The device figures are shared by the whole process. They are reset first, then given
        // enough memory for ads, and the destructor resets them so the next test does not inherit
        // them.
        eng::Platform::SetDeviceMemoryMb(4096);
        game::InstallBuildList(engine.Scenes());
        if (scene != "GamePlay")  // the stunt level under another scene's name
            engine.Scenes().AddToBuildList({scene, game::WithPersistentObjects(game::BuildGamePlayScene)});
        std::string error;
        EXPECT_TRUE(game::PrepareGamePlay(level, -1, false, error)) << error;
        // The added scene is the last in the build list and is chosen by that position. Looking it
        // up by name could find an entry of the same name that was there before.
        engine.Scenes().LoadNow(scene == "GamePlay" ? engine.Scenes().IndexOf("GamePlay")
                                                    : engine.Scenes().SceneCountInBuild() - 1);
        gm = GameManager::Instance.Get();
        EXPECT_NE(gm, nullptr);
        ads.RunFor(1.0);  // the interstitial and the video load
    }
    ~AdsLevel() {
        eng::Platform::Reset();
        // Passing an error code selects the form of remove_all that reports a failure there
        // instead of throwing, which a destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // Time goes through the ad service and not straight to the engine, so ads load and play out as
    // well, and the game's frames wait while one fills the screen.
    void Run(double s) { ads.RunFor(s); }
    // A reference to nothing counts as not shown, and so does an active object under an inactive
    // parent.
    bool Shown(const eng::Ref<eng::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    // Four losses, each a life; the fifth brings the revive offer.
    void LoseEveryLife() {
        for (int i = 0; i < 4; ++i) {
            gm->GameFail();
            // A loss takes about a second to play out, so each is given 1.1 s before the next one
            // is reported.
            Run(1.1);
        }
        gm->GameFail();
        Run(1.1);
    }
    // Reads the log from the start on each call, one JSON object per line. A line that does not
    // parse, or has no event text, throws and fails the test.
    std::vector<std::string> FileEvents() {
        std::vector<std::string> out;
        std::ifstream in(analytics.FilePath());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line)["event"]);
        return out;
    }
};
}  // namespace

TEST(AdsInGamePlay, RewardedReviveBringsTheCarBackAtTheCheckpointWithTheLivesSpent) {
    AdsLevel lv;
    // Pass the first checkpoint, so the respawn pose is that checkpoint's.
    eng::GameObject* cp = nullptr;
    for (eng::Transform* t : lv.gm->currentLevelObject->transform().Children())
        if (t->gameObject().Name() == "CheckPoint(Clone)") { cp = &t->gameObject(); break; }
    ASSERT_NE(cp, nullptr);
    // Puts the car just under the checkpoint's centre instead of driving it there; the half second
    // that follows lets the checkpoint notice it.
    lv.gm->Player->transform().SetPosition(cp->transform().Position() - eng::Vec3(0, 4, 0));
    lv.Run(0.5);
    ASSERT_EQ(lv.gm->ChkPoint_Count, 1);
    // The respawn pose under a passed checkpoint: five below it, on the road.
    const eng::Vec3 respawn = cp->transform().Position() - eng::Vec3(0, 5, 0);

    lv.LoseEveryLife();
    ASSERT_EQ(lv.gm->_chances, 0);
    ASSERT_TRUE(lv.Shown(lv.gm->Revive_Panel));
    ASSERT_TRUE(adsManager::Instance->isRewardedVideoAdLoaded);
    // Far from the checkpoint on every axis, so finding the car there later can only be the work
    // of the revive.
    lv.gm->Player->transform().SetPosition({300, -50, 300});  // the car is lost somewhere

    lv.gm->WatchAdToRevive();
    EXPECT_EQ(lv.gm->Reward_type, "Revive");
    ASSERT_TRUE(lv.ads.FullScreenShown());
    lv.Run(5.5);  // watched to the end; the game's frames resume after it
    EXPECT_FALSE(lv.ads.FullScreenShown());
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_EQ(lv.gm->_chances, 0) << "a rewarded revive keeps the lives as they are";
    EXPECT_TRUE(lv.gm->Reward_type.empty());
    EXPECT_TRUE(lv.Shown(lv.gm->GamePlay_Panel));
    EXPECT_FALSE(lv.Shown(lv.gm->Revive_Panel));
    const eng::Vec3 p = lv.gm->Player->transform().Position();
    EXPECT_NEAR(p.x, respawn.x, 0.5) << "back at the last checkpoint";
    EXPECT_NEAR(p.z, respawn.z, 0.5);
    // Height gets a wider margin than x and z because the car is still moving on its suspension
    // when it is read.
    EXPECT_NEAR(p.y, respawn.y, 2.0);  // settling onto the road
    lv.Run(2);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay) << "and drives on from there";

    lv.gm->GameComplete();
    EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(0)), 1) << "a revived level is worth one star";
}

TEST(AdsInGamePlay, RewardDispatchByScene) {
    // Each row pairs a scene name with a pending reward. A revive is paid in two of the scenes, a
    // skip is tried in two and paid in one, and the remaining rows must change nothing.
    struct Case {
        const char* scene;
        const char* rewardType;
        bool revived, skipped;
    } cases[] = {
        {"GamePlay", "Revive", true, false},
        {"GamePlay_Multiplayer", "Revive", true, false},
        {"GamePlay", "skipLevel", false, true},
        {"GamePlay", "", false, false},
        {"GamePlay_FreeDrive", "Revive", false, false},
        {"GamePlay_FreeDrive", "skipLevel", false, false},
        {"garage", "Revive", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.rewardType);
        AdsLevel lv(c.scene);
        // Makes sure the level really runs under the name in the table; otherwise a row that
        // expects no reward could pass for the wrong reason.
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), c.scene);
        lv.LoseEveryLife();
        ASSERT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Fail);
        // The reward is set directly and the video started through the ad manager, not through the
        // revive button, so any scene can be paired with any reward.
        lv.gm->Reward_type = c.rewardType;
        adsManager::Instance->ShowRewardedVideoAd();
        ASSERT_TRUE(lv.ads.FullScreenShown());
        lv.Run(5.5);
        // Comparing two truth values checks both directions: the state must be reached where the
        // row says so and must not be reached elsewhere.
        EXPECT_EQ(lv.gm->_GameStatus == CurrentGameStatus::GamePlay, c.revived);
        EXPECT_EQ(lv.gm->_GameStatus == CurrentGameStatus::Halt, c.skipped);
        // A reward that is paid is cleared and one that is refused stays pending: "Revive" in
        // GamePlay_FreeDrive is still there afterwards. The last term covers the row whose reward
        // was empty from the start.
        EXPECT_EQ(lv.gm->Reward_type.empty(), c.revived || c.skipped || !*c.rewardType);
        if (c.skipped) {
            lv.Run(1.5);
            EXPECT_EQ(CurrentRun().menu.CurrentLevel, 1) << "the skip plays the next level";
            EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(1)), 1);
            EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(0)), 0) << "no stars for a skipped level";
        }
    }
}

TEST(AdsInGamePlay, CompletingLevelZeroIsInAnalytics) {
    AdsLevel lv;
    lv.gm->GameComplete();
    lv.Run(0.1);
    auto events = lv.FileEvents();
    // Returns how often the event occurs, so an event logged twice fails as surely as one that is
    // absent.
    auto has = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(has("scene_gameplay_level_0"), 1);
    EXPECT_EQ(has("gamecomplete_level_0"), 1);
}

TEST(AdsInGamePlay, FailingWithoutAVideoShowsTheInterstitial) {
    AdsLevel lv;
    // The constructor has already loaded a video. The empty fill must be set before the new
    // request, which then leaves no video ready, as the assertion below confirms.
    lv.ads.ScriptFill(eng::AdFormat::Rewarded, eng::AdFill::None);
    adsManager::Instance->RequestRewardedVideoAd();
    lv.Run(1.0);
    ASSERT_FALSE(adsManager::Instance->isRewardedVideoAdLoaded);
    // LoseEveryLife is not used because it also waits after the fifth loss, and the moment right
    // after that loss is what the next check looks at.
    for (int i = 0; i < 4; ++i) {
        lv.gm->GameFail();
        lv.Run(1.1);
    }
    lv.gm->GameFail();
    EXPECT_FALSE(lv.ads.FullScreenShown());
    lv.Run(1.05);
    EXPECT_TRUE(lv.ads.FullScreenShown()) << "the failure panel comes with an interstitial";
    lv.Run(3.0);
    EXPECT_TRUE(lv.Shown(lv.gm->Fail_Panel));
    auto events = lv.FileEvents();
    // Five losses were reported but only the last ends the level, so the failure is logged once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "gamefail_level_0"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "interstitial_clicked"), 1);
}
