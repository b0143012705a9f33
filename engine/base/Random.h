#pragma once
// The engine's seedable random source. Integer ranges exclude the top, float ranges include it.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void Seed(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // in [0, 1]

private:
    static std::mt19937& Engine();
};

}  // namespace eng
