#pragma once
// The race data of a race level's file (the "race" block of content/levels/level_40..49.json, see
// docs/level-format.md): the player's start pose, the computer cars' start poses, where the intro
// camera starts and where the start line stands. The race line (with the speeds the computer
// drivers aim for) is the level's route. Coordinates are the level's own, like the rest of the file.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct RacePose {
    eng::Vec3 position{0};
    eng::Vec3 rotation{0};  // Euler angles, degrees
};

struct RaceFile {
    // The level file's limits hold (size, depth, positions, angles); a race has few cars.
    static constexpr size_t kMaxOpponents = 16;

    RacePose player;
    std::vector<RacePose> opponents;  // start pose i of the i-th computer car
    eng::Vec3 introCamera{0};
    eng::Vec3 startLine{0};

    // Reads the race block of a level file's text. For level index `level` the block must hold a
    // start pose for every computer car of that race. On a bad block returns false with one
    // message naming the file, the field and what was expected.
    static bool Parse(const std::string& text, const std::string& path, int level, RaceFile& out, std::string& error);
    static bool Load(const std::string& path, int level, RaceFile& out, std::string& error);
};

}  // namespace game
