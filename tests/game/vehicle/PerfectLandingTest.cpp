// Telling a perfect landing: after a real flight, all four wheels down within a moment of the
// first; a nose-first or one-sided landing, a hop, or a car rolling on the ground is not one.
#include <gtest/gtest.h>

#include <vector>

#include "game/vehicle/PerfectLanding.h"

using namespace game;

namespace {
// Steps of 0.02 s: `air` steps with no wheel down, then the given wheel counts; how many steps
// reported a perfect landing.
int Perfects(int air, const std::vector<int>& touchdown) {
    PerfectLanding judge;
    int n = 0;
    for (int i = 0; i < 10; ++i) n += judge.Step(0.02f, 4);
    for (int i = 0; i < air; ++i) n += judge.Step(0.02f, 0);
    for (int w : touchdown) n += judge.Step(0.02f, w);
    for (int i = 0; i < 20; ++i) n += judge.Step(0.02f, 4);
    return n;
}
}  // namespace

TEST(PerfectLanding, AllFourWheelsAtOnceAfterAFlight) {
    struct Case {
        const char* what;
        int air;
        std::vector<int> touchdown;
        int perfects;
    } cases[] = {
        {"flat after 1.5 s", 75, {4}, 1},
        {"two then four a step later", 75, {2, 4}, 1},
        {"front wheels, then the rest 0.2 s later", 75, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}, 0},
        {"on one side, then back to the air and down flat", 75, {1, 0, 0}, 0},
        {"a hop of 0.5 s", 25, {4}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Perfects(c.air, c.touchdown), c.perfects) << c.what;
}
