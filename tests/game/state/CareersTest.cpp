// The level table: which group a level index belongs to, where each group starts and ends, and
// the number a level shows. Expected values are written out from the game's rules (two careers
// of 20 stunt levels, then 10 races), not derived from the table under test.
#include <gtest/gtest.h>

#include "game/state/Careers.h"

using namespace game;

TEST(Careers, EachLevelIndexBelongsToOneGroupWithItsShownNumber) {
    struct Case {
        int level;
        bool isLevel, stunt, race;
        int mode, shown;
        bool last;
    } cases[] = {
        {-1, false, false, false, 0, 0, false},
        {0, true, true, false, 0, 1, false},
        {18, true, true, false, 0, 19, false},
        {19, true, true, false, 0, 20, true},
        {20, true, true, false, 1, 1, false},
        {38, true, true, false, 1, 19, false},
        {39, true, true, false, 1, 20, true},
        {40, true, false, true, 2, 1, false},
        {48, true, false, true, 2, 9, false},
        {49, true, false, true, 2, 10, true},
        {50, false, false, false, 2, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(careers::IsLevel(c.level), c.isLevel);
        EXPECT_EQ(careers::IsStuntLevel(c.level), c.stunt);
        EXPECT_EQ(careers::IsRaceLevel(c.level), c.race);
        EXPECT_EQ(careers::ModeOf(c.level), c.mode);
        EXPECT_EQ(careers::NumberInGroup(c.level), c.shown);
        EXPECT_EQ(careers::IsLastOfGroup(c.level), c.last);
    }
}

TEST(Careers, EachModeWithLevelsSpansItsRange) {
    struct Case {
        int mode, first, last, count;
    } cases[] = {{0, 0, 19, 20}, {1, 20, 39, 20}, {2, 40, 49, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(careers::FirstLevelOf(c.mode), c.first);
        EXPECT_EQ(careers::LastLevelOf(c.mode), c.last);
        EXPECT_EQ(careers::LevelCountOf(c.mode), c.count);
        EXPECT_TRUE(careers::IsLastOfGroup(c.last));
    }
    EXPECT_EQ(careers::LevelCountOf(careers::kFreeDriveMode), 0) << "free drive has no levels";
    EXPECT_EQ(careers::kLevelCount, 50);
}
