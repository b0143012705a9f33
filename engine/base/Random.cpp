/*
 * All draws share one generator with a fixed starting seed, so the same calls repeat the same
 * numbers.
 */
#include "engine/base/Random.h"

namespace eng {

std::mt19937& Random::Engine() {
    static std::mt19937 e(12345u);
    return e;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int a, int b) {
    // An empty range returns without drawing, leaving the sequence where it was.
    if (b <= a) return a;
    // Not std::uniform_int_distribution: its output differs between standard libraries.
    uint32_t span = static_cast<uint32_t>(b - a);
    // With a = 2 and b = 5 the span is 3, giving 2, 3 or 4.
    return a + static_cast<int>(Engine()() % span);
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    return a + (b - a) * Value();
}

float Random::Value() { return static_cast<float>(Engine()() / 4294967295.0); }

}  // namespace eng
