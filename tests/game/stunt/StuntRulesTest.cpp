/*
 * Checks the stunt mode's pure rules as tables of input and expected result, with no engine or
 * scene needed, along with the exact spelling of the save keys.
 */
#include <gtest/gtest.h>

#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"

using namespace game;

TEST(StuntRules, LevelNameCountsWithinEachMode) {
    // Numbering restarts at 20 and 40: level 39 is 39 - 20 + 1 = 20, and level 49 is 49 - 40 + 1 =
    // 10.
    struct Case { int level; const char* name; } cases[] = {
        {0, "Level : 1"}, {19, "Level : 20"}, {20, "Level : 1"}, {39, "Level : 20"},
        {40, "Level : 1"}, {49, "Level : 10"}, {7, "Level : 8"}};
    for (auto& c : cases) EXPECT_EQ(GameManager::LevelName(c.level), c.name) << c.level;
}

TEST(StuntRules, ClockReadsHoursMinutesSecondsWithTwoDigits) {
    // Fractions are cut, not rounded: 3599.5 stays at 00:59:59.
    struct Case { float t; const char* text; } cases[] = {
        {0, "00:00:00"}, {65.9f, "00:01:05"}, {3725, "01:02:05"}, {3599.5f, "00:59:59"}, {36000, "10:00:00"}};
    for (auto& c : cases) EXPECT_EQ(GameManager::ClockText(c.t), c.text) << c.t;
}

TEST(StuntRules, StarsByLivesAndRewardedRevives) {
    // With no videos, two or more chances give 3 stars, one gives 2 and none gives 1. A single
    // video caps the result at 1, even with 4 chances.
    struct Case { int chances, videos, stars; } cases[] = {
        {4, 0, 3}, {3, 0, 3}, {2, 0, 3}, {1, 0, 2}, {0, 0, 1}, {4, 1, 1}, {1, 2, 1}, {0, 1, 1}};
    for (auto& c : cases)
        EXPECT_EQ(GameManager::StarsFor(c.chances, c.videos), c.stars) << c.chances << " lives, " << c.videos << " videos";
}

TEST(StuntRules, GiftCarsByLevel) {
    // The modes are not exact shifts of each other: car 2 comes at level 4 but also at 43, while
    // 44 gives 0.
    struct Case { int level, car; } cases[] = {
        {1, 1}, {41, 1}, {4, 2}, {43, 2}, {6, 3}, {46, 3}, {21, 4}, {24, 5}, {26, 6},
        {0, 0}, {2, 0}, {3, 0}, {5, 0}, {40, 0}, {44, 0}, {19, 0}};
    for (auto& c : cases) EXPECT_EQ(GameManager::GiftCarFor(c.level), c.car) << c.level;
}

TEST(SaveKeys, KeysAreDecimalWithoutPadding) {
    EXPECT_EQ(SaveKeys::Level(7), "level7");
    EXPECT_EQ(SaveKeys::StarLevel(0), "Star_level_0");
    EXPECT_EQ(SaveKeys::Mode(3), "mode_3");
    EXPECT_EQ(SaveKeys::Vehicle(0), "vehicle0");
    EXPECT_EQ(SaveKeys::CarOption(3, SaveKeys::KindRim, 10), "car3_rim10");
    EXPECT_EQ(SaveKeys::CarOption(0, SaveKeys::KindTexture, 0), "car0_texture0");
    EXPECT_EQ(SaveKeys::TryForFreeUnlockedLevel(12), "tryForFree_UnlockedLevel12");
}
