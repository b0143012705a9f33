#pragma once
// The computer cars' start poses of every race, indexed by race level (0-9).
#include <vector>

#include "game/race/AICarPoses.h"

struct CurrentLevelAIData {
    std::vector<AICarPoses> currentCarPos;
};
