#pragma once
// The game's level ranges, named once: two stunt careers of 20 levels (indices 0-19 and 20-39)
// and the races (40-49); mode 3 is free drive and has no levels.
namespace careers {

constexpr int kCareerLevels = 20;
constexpr int kRaceLevels = 10;
constexpr int kLevelCount = 2 * kCareerLevels + kRaceLevels;  // 50
constexpr int kFreeDriveMode = 3;
constexpr int kRaceMode = 2;

// The mode (0, 1 careers, 2 races) a level index belongs to.
constexpr int ModeOf(int level) { return level < kCareerLevels ? 0 : (level < 2 * kCareerLevels ? 1 : 2); }
// The first level index of a mode with levels (0, 20, 40).
constexpr int FirstLevelOf(int mode) { return mode * kCareerLevels; }
// How many levels a mode has (20, 20, 10; free drive none).
constexpr int LevelCountOf(int mode) { return mode < 2 ? kCareerLevels : (mode == kRaceMode ? kRaceLevels : 0); }
// The last level of a career or of the races (19, 39, 49).
constexpr bool IsLastOfGroup(int level) {
    return level == kCareerLevels - 1 || level == 2 * kCareerLevels - 1 || level == kLevelCount - 1;
}

}  // namespace careers
