// The results of a player's own course: the better of each result kept, under keys no course
// name can bend, and forgotten course by course.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/systems/storage/Prefs.h"
#include "game/state/CourseRecords.h"
#include "game/state/SaveKeys.h"

using namespace game;

namespace {
struct CourseRecordsTest : ::testing::Test {
    void SetUp() override { eng::Prefs::OpenInMemory(); }
    void TearDown() override { eng::Prefs::OpenInMemory(); }
};
}  // namespace

TEST_F(CourseRecordsTest, AFinishKeepsTheBetterTimeAndTheBetterStarsEachOnItsOwn) {
    struct Finish {
        float seconds;
        int stars;
        int bestMs;
        int keptStars;
    };
    const Finish finishes[] = {
        {48.274f, 2, 48274, 2},  // the first finish is kept whole
        {50.0f, 3, 48274, 3},    // slower with more stars: the stars only
        {45.5f, 1, 45500, 3},    // faster with fewer stars: the time only
        {45.5f, 3, 45500, 3},    // a tie changes nothing
    };
    EXPECT_EQ(CourseRecords::BestText("harbour"), "--:--.--");
    EXPECT_EQ(CourseRecords::Stars("harbour"), 0);
    for (const Finish& f : finishes) {
        EXPECT_TRUE(CourseRecords::Record("harbour", f.seconds, f.stars));
        EXPECT_EQ(CourseRecords::BestMs("harbour"), f.bestMs) << f.seconds;
        EXPECT_EQ(CourseRecords::Stars("harbour"), f.keptStars) << f.seconds;
    }
    EXPECT_EQ(CourseRecords::BestText("harbour"), "00:45.50");
    EXPECT_FALSE(eng::Prefs::HasKey(SaveKeys::StarLevel(0))) << "no career key is touched";
}

TEST_F(CourseRecordsTest, TimesReadAsMinutesSecondsAndHundredths) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00.00"}, {48274, "00:48.27"}, {59999, "00:59.99"}, {60000, "01:00.00"}, {3599990, "59:59.99"}, {6000000, "100:00.00"}};
    for (auto [ms, text] : cases) EXPECT_EQ(CourseRecords::TimeText(ms), text) << ms;
}

TEST_F(CourseRecordsTest, EveryNameHasKeysOfItsOwnAndForgettingOneLeavesTheOthers) {
    // Names that would run into each other (or into other keys) if they were pasted into keys.
    const char* names[] = {"a", "a_b", "a b", "A", "ab", "stars_a", "best_a", "6162", "a-", "level1"};
    std::set<std::string> keys;
    for (const char* n : names) {
        const std::string stars = SaveKeys::CourseStars(n), best = SaveKeys::CourseBest(n);
        EXPECT_TRUE(keys.insert(stars).second) << n;
        EXPECT_TRUE(keys.insert(best).second) << n;
        for (char c : stars.substr(std::string("course_stars_").size())) EXPECT_TRUE(std::isxdigit((unsigned char)c)) << n;
        CourseRecords::Record(n, 30, 2);
    }
    eng::Prefs::SetInt(SaveKeys::Level(1), 1);
    EXPECT_TRUE(CourseRecords::Forget("a"));
    EXPECT_EQ(CourseRecords::Stars("a"), 0);
    EXPECT_FALSE(CourseRecords::BestMs("a").has_value());
    for (const char* n : names)
        if (std::string(n) != "a") {
            EXPECT_EQ(CourseRecords::Stars(n), 2) << n;
            EXPECT_EQ(CourseRecords::BestMs(n), 30000) << n;
        }
    EXPECT_EQ(eng::Prefs::GetInt(SaveKeys::Level(1)), 1);
}
