// The local analytics sink: JSON lines in the data folder, the collection switch, the dependency
// answer on the game thread, sessions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/analytics/AnalyticsService.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
struct AnalyticsTest : ::testing::Test {
    // Named after the running test, so tests that run side by side don't share a folder.
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("qh-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Engine engine;
    std::unique_ptr<AnalyticsService> analytics;
    void SetUp() override {
        // Clears what an interrupted run may have left; old lines would be appended to and upset
        // the counts.
        fs::remove_all(dir);
        analytics = std::make_unique<AnalyticsService>(engine, (dir / "data").string());
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads the file while the service is still open, so it relies on each event having been
    // written out by the time LogEvent returns. A line that isn't valid JSON makes parse throw,
    // which fails the test.
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> out;
        std::ifstream in(analytics->FilePath());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};
}  // namespace

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLines) {
    analytics->SetUserId("player-1");
    analytics->SetUserProperty("sign_up_method", "Google");
    analytics->LogEvent("game_started");
    analytics->LogEvent("scene_gameplay_level_0");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "game_started");
    EXPECT_EQ(lines[1]["event"], "scene_gameplay_level_0");
    EXPECT_EQ(lines[1]["user_id"], "player-1");
    EXPECT_EQ(lines[1]["user_properties"]["sign_up_method"], "Google");
    EXPECT_EQ(lines[0]["session"], lines[1]["session"]);
    EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));
    // A second run appends to the same file.
    analytics.reset();
    analytics = std::make_unique<AnalyticsService>(engine, (dir / "data").string());
    analytics->LogEvent("gamecomplete_level_0");
    // Two lines from the first service and one from the second.
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(AnalyticsTest, CollectionSwitch) {
    analytics->SetAnalyticsCollectionEnabled(false);
    // An event logged while collection is off is gone for good: switching it on again doesn't
    // bring it back.
    analytics->LogEvent("dropped");
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->LogEvent("kept");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "kept");
}

TEST_F(AnalyticsTest, DependencyAnswerArrivesOnTheNextFrame) {
    analytics->SetDependencyAnswer(DependencyStatus::UnavailableMissing);
    bool answered = false;
    // Starts with a different status from the one set above, so the final check can only pass if
    // the callback delivered it.
    DependencyStatus got = DependencyStatus::Available;
    analytics->CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        answered = true;
        got = s;
    });
    EXPECT_FALSE(answered);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(answered);
    EXPECT_EQ(got, DependencyStatus::UnavailableMissing);
}

TEST_F(AnalyticsTest, SessionEndsAfterTheTimeoutOfInactivity) {
    // The timeout counts from the last event. The 30 s gap before "b" keeps the session; the 61 s
    // gap before "c" is past 60 and starts a new one.
    analytics->SetSessionTimeoutDuration(60);
    analytics->LogEvent("a");
    long long first = analytics->SessionId();
    engine.RunFor(30);
    analytics->LogEvent("b");
    EXPECT_EQ(analytics->SessionId(), first);
    engine.RunFor(61);
    analytics->LogEvent("c");
    EXPECT_NE(analytics->SessionId(), first);
    long long second = analytics->SessionId();
    engine.SetFocus(false);  // in the background past the timeout
    engine.RunFor(61);
    // No event is logged this time: coming back into focus is enough to start the new session.
    engine.SetFocus(true);
    EXPECT_NE(analytics->SessionId(), second);
}

TEST_F(AnalyticsTest, UnwritableFolderLosesEventsQuietly) {
    fs::create_directories(dir);
    // A regular file already has this name, so no folder can be created there and nothing can be
    // written.
    std::ofstream(dir / "blocked") << "a file where the folder should be";
    AnalyticsService blocked(engine, (dir / "blocked").string());
    EXPECT_NO_THROW(blocked.LogEvent("x"));
    EXPECT_NO_THROW(blocked.LogEvent("y"));
    // The list in memory keeps both events although neither reached a file.
    EXPECT_EQ(blocked.Logged().size(), 2u);
}
