// A coin's glint: dark between glints, one swell and fade per period, coins at different places
// glinting at different moments.
#include <gtest/gtest.h>

#include "game/props/CoinGlint.h"

using namespace game;

TEST(CoinGlint, SwellsAndFadesOncePerPeriod) {
    CoinGlint g;
    g.period = 1.6f;
    g.length = 0.25f;
    g.phase = 0;
    struct Case {
        double t;
        float lo, hi;
    } cases[] = {
        {0.0, 0, 0.001f},     // starting
        {0.125, 0.99f, 1},    // brightest halfway
        {0.3, 0, 0},          // dark between glints
        {1.5, 0, 0},
        {1.6 + 0.125, 0.99f, 1},  // the next period
    };
    for (const auto& c : cases) {
        EXPECT_GE(g.ScaleAt(c.t), c.lo) << c.t;
        EXPECT_LE(g.ScaleAt(c.t), c.hi) << c.t;
    }
    g.phase = 0.8f;
    EXPECT_EQ(g.ScaleAt(0.125), 0) << "another coin is dark while the first glints";
    EXPECT_GT(g.ScaleAt(0.8 + 0.125), 0.99f);
}
