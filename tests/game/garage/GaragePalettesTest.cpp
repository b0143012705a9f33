// The garage's palette file: the shipped one loads with the sizes the garage offers, and every
// kind of bad value is reported once, naming the file and the field.
#include <gtest/gtest.h>

#include "game/garage/GaragePalettes.h"
#include "game/vehicle/CarLooks.h"

using namespace game;

namespace {
// Load is run on the shipped palettes and Parse on short texts; both return false on failure and
// put the reason in error. kGood is a valid text with two colours in each palette, and several bad
// cases are cut out of it by position. A change to its beginning, its last brace or the place of
// defaultRim therefore has to be carried over to those cases.
const char* kGood = R"({"body": [[1,0,0],[0,1,0]], "rim": [[1,1,1],[0,0,0,1]], "smoke": [[1,1,1],[0.5,0.5,0.5]],
  "glass": [[0,0,0],[0.1,0.2,0.3]], "defaultRim": [1,1,1], "defaultGlass": [0,0,0,0.5]})";
}

TEST(GaragePalettes, TheShippedFileOffersTheFullPalettes) {
    GaragePalettes p;
    std::string error;
    ASSERT_TRUE(GaragePalettes::Load(GaragePalettes::DefaultPath(), p, error)) << error;
    // These are lower limits: colours may be added freely, but not removed below these counts.
    EXPECT_GE(p.body.size(), 10u);
    EXPECT_GE(p.rim.size(), 8u);
    EXPECT_GE(p.smoke.size(), 8u);
    EXPECT_GE(p.glass.size(), 6u);
    // A car first shown in the garage looks as it does in the levels.
    EXPECT_EQ(p.defaultRim, game::DefaultRimColor());
    EXPECT_EQ(p.defaultGlass, game::DefaultGlassColor());
}

TEST(GaragePalettes, ReadsColoursWithAndWithoutAlpha) {
    GaragePalettes p;
    std::string error;
    ASSERT_TRUE(GaragePalettes::Parse(kGood, "p.json", p, error)) << error;
    EXPECT_EQ(p.rim[1], eng::Color(0, 0, 0, 1));
    EXPECT_EQ(p.body[0], eng::Color(1, 0, 0, 1)) << "alpha defaults to 1";
    EXPECT_EQ(p.defaultGlass, eng::Color(0, 0, 0, 0.5f));
    // kGood has no lerpTime, so this is the default and not a value that was read.
    EXPECT_FLOAT_EQ(p.lerpTime, 1);
}

TEST(GaragePalettes, ABadValueNamesTheFileAndTheField) {
    // replace(9, 17) swaps the 17 characters of the body array, which starts at index 9. The cut
    // before defaultRim drops both defaults and closes the object again. In several texts the
    // later palettes are empty or absent too, yet the message still has to name the body entry at
    // fault.
    const struct {
        const char* what;
        std::string text;
        const char* field;
    } cases[] = {
        {"not JSON", "{", "p.json"},
        {"a palette missing", R"({"body": [[1,0,0],[0,1,0]]})", "rim"},
        {"one colour only", std::string(kGood).replace(9, 17, "[[1,0,0]]"), "body"},
        {"a component above 1", R"({"body": [[1,0,0],[0,1.5,0]], "rim": [], "smoke": [], "glass": []})", "body[1]"},
        {"two components", R"({"body": [[1,0],[0,1,0]]})", "body[0]"},
        {"a word for a number", R"({"body": [["red",0,0],[0,1,0]]})", "body[0]"},
        {"a default missing", std::string(kGood).substr(0, std::string(kGood).find(", \"defaultRim\"")) + "}", "defaultRim"},
        {"a rate of 0", std::string(kGood).substr(0, std::string(kGood).size() - 1) + ", \"lerpTime\": 0}", "lerpTime"},
    };
    for (const auto& c : cases) {
        GaragePalettes p;
        // 7 is neither the default of 1 nor a value in the texts, so finding it again proves that
        // a failed Parse left the result alone.
        p.lerpTime = 7;
        std::string error;
        EXPECT_FALSE(GaragePalettes::Parse(c.text, "p.json", p, error)) << c.what;
        EXPECT_NE(error.find("p.json"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
        EXPECT_FLOAT_EQ(p.lerpTime, 7) << c.what << ": nothing is half-read into the result";
    }
}
