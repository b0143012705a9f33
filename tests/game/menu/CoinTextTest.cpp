// Coin amounts in the pattern "#,##0".
#include <gtest/gtest.h>

#include "game/state/CoinText.h"

using namespace game;

// Checks the text CoinText builds for whole amounts on both sides of the comma boundaries; a minus
// stays ahead of the grouped digits, as in -3,000.
TEST(CoinText, GroupsDigitsInThreesWithoutDecimals) {
    struct Case {
        long long amount;
        const char* text;
    } cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {12500, "12,500"}, {100000, "100,000"},
        {1234567, "1,234,567"}, {-3000, "-3,000"}, {-42, "-42"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoinText(c.amount), c.text) << c.amount;
}
