#pragma once
// The computer cars' start poses of every race, indexed by race level (0-9).
#include <vector>

#include "game/race/AICarPoses.h"

namespace game {

struct CurrentLevelAIData {
    std::vector<AICarPoses> currentCarPos;
};

}  // namespace game
