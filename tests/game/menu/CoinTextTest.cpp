// Coin amounts in the pattern "#,##0" in English, and in each language's own grouping.
#include <gtest/gtest.h>

#include "engine/systems/platform/Translator.h"
#include "game/state/CoinText.h"

using namespace game;

// The one-argument form groups for the Translator's current language, so these rows hold only
// while that is English. The minus sign does not count as a digit: -42 stays whole and -3000
// breaks after its 3.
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

TEST(CoinText, EachLanguageGroupsInItsOwnWay) {
    // Takes three bytes in UTF-8, so the French texts are joined from strings, not from a single
    // char.
    const std::string nb = "\u202f";  // French: a narrow no-break space
    struct Case {
        long long amount;
        std::string en, de, es, fr;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {999, "999", "999", "999", "999"},
        {1000, "1,000", "1.000", "1000", "1" + nb + "000"},  // Spanish leaves four digits whole
        {9999, "9,999", "9.999", "9999", "9" + nb + "999"},
        {12500, "12,500", "12.500", "12.500", "12" + nb + "500"},
        {1234567, "1,234,567", "1.234.567", "1.234.567", "1" + nb + "234" + nb + "567"},
        {-3000, "-3,000", "-3.000", "-3000", "-3" + nb + "000"},
        {-12345, "-12,345", "-12.345", "-12.345", "-12" + nb + "345"},
        {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808",
         "-9.223.372.036.854.775.808",
         "-9" + nb + "223" + nb + "372" + nb + "036" + nb + "854" + nb + "775" + nb + "808"},
    };
    // The last row is the lowest long long, written as a subtraction because 9223372036854775808
    // does not fit the type. For the same reason, negating that amount as a long long would
    // overflow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(CoinText(c.amount, "en"), c.en);
        EXPECT_EQ(CoinText(c.amount, "de"), c.de);
        EXPECT_EQ(CoinText(c.amount, "es"), c.es);
        EXPECT_EQ(CoinText(c.amount, "fr"), c.fr);
    }
}

TEST(CoinText, FollowsTheLanguageShown) {
    eng::Translator::SetLanguage("de");
    EXPECT_EQ(CoinText(25000), "25.000");
    // The language is set through a static call and outlives this test, so English has to be back
    // before another test uses the one-argument form.
    eng::Translator::SetLanguage("en");
    EXPECT_EQ(CoinText(25000), "25,000");
}
