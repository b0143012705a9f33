#pragma once
// The game's level ranges, named once: two stunt careers of 20 levels (indices 0-19 and 20-39)
// and the races (40-49); mode 3 is free drive and has no levels. Every rule that asks which
// group a level is in, where a group starts or ends, or what number a level shows reads it here.

namespace game {

namespace careers {

constexpr int kCareerLevels = 20;
constexpr int kRaceLevels = 10;
constexpr int kStuntLevelCount = 2 * kCareerLevels;  // 40: the careers come first, then the races
constexpr int kLevelCount = kStuntLevelCount + kRaceLevels;  // 50
constexpr int kFreeDriveMode = 3;
constexpr int kRaceMode = 2;

// A level index of any group (0-49).
constexpr bool IsLevel(int level) { return level >= 0 && level < kLevelCount; }
// A level of one of the two stunt careers (0-39), played in the GamePlay scene.
constexpr bool IsStuntLevel(int level) { return level >= 0 && level < kStuntLevelCount; }
// A race (40-49), played in the GamePlay_Multiplayer scene.
constexpr bool IsRaceLevel(int level) { return level >= kStuntLevelCount && level < kLevelCount; }

// The mode (0, 1 careers, 2 races) a level index belongs to.
constexpr int ModeOf(int level) { return level < kCareerLevels ? 0 : (level < 2 * kCareerLevels ? 1 : 2); }
// The first level index of a mode with levels (0, 20, 40).
constexpr int FirstLevelOf(int mode) { return mode * kCareerLevels; }
// How many levels a mode has (20, 20, 10; free drive none).
constexpr int LevelCountOf(int mode) { return mode < 2 ? kCareerLevels : (mode == kRaceMode ? kRaceLevels : 0); }
// The last level index of a mode with levels (19, 39, 49).
constexpr int LastLevelOf(int mode) { return FirstLevelOf(mode) + LevelCountOf(mode) - 1; }
// The last level of a career or of the races (19, 39, 49).
constexpr bool IsLastOfGroup(int level) {
    return IsLevel(level) && level == LastLevelOf(ModeOf(level));
}
// The number a level shows within its group: 1-20 in each career, 1-10 in the races.
constexpr int NumberInGroup(int level) { return level - FirstLevelOf(ModeOf(level)) + 1; }
// The gameplay scene a mode is played in: the races and free drive have their own, every other
// value plays the careers' "GamePlay".
constexpr const char* GamePlaySceneOf(int mode) {
    return mode == kRaceMode ? "GamePlay_Multiplayer" : (mode == kFreeDriveMode ? "GamePlay_FreeDrive" : "GamePlay");
}

}  // namespace careers

}  // namespace game
