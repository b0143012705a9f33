/*
 * Feeds level JSON to LevelFile::Parse and checks the parsed values, the defaults for omitted
 * fields and the exact error text. One good text serves both sides: it is parsed as it stands,
 * then damaged one field at a time. The last test goes through Exists, PathFor and Load to read
 * real level files from disk.
 */
#include <gtest/gtest.h>

#include "game/stunt/LevelFile.h"

using namespace game;

namespace {
// The rejection cases edit this text by literal search, so its spacing and number format must
// match their "from" strings. Some fields are left out on purpose to exercise defaults.
const char* kGood = R"({
  "index": 3, "water": -30,
  "start": {"position": [0, 10, 0], "rotation": [0, 90, 0]},
  "objects": [
    {"template": "Road", "position": [0, 0, 10], "scale": [1, 1, 4]},
    {"template": "CheckPoint", "position": [0, 5, 40], "fields": {"CheckPoint": {"waypointIndex": 2}}}
  ],
  "route": [{"position": [0, 0, 0], "speed": 50}, {"position": [0, 0, 80]}]
})";
}

TEST(LevelFile, ReadsObjectsStartWaterAndRoute) {
    LevelFile lf;
    std::string err;
    ASSERT_TRUE(LevelFile::Parse(kGood, "level_3.json", lf, err)) << err;
    EXPECT_EQ(lf.index, 3);
    EXPECT_FLOAT_EQ(lf.waterHeight, -30);
    EXPECT_EQ(lf.startRotation, eng::Vec3(0, 90, 0));
    ASSERT_EQ(lf.objects.size(), 2u);
    EXPECT_EQ(lf.objects[0].templateName, "Road");
    EXPECT_EQ(lf.objects[0].scale, eng::Vec3(1, 1, 4));
    // The CheckPoint entry gives no rotation, which reads as zero.
    EXPECT_EQ(lf.objects[1].rotation, eng::Vec3(0));
    EXPECT_EQ(lf.objects[1].fields["CheckPoint"]["waypointIndex"], 2);
    ASSERT_EQ(lf.route.size(), 2u);
    EXPECT_FLOAT_EQ(lf.route[0].speed, 50);
    // The second route point has no speed and gets 60.
    EXPECT_FLOAT_EQ(lf.route[1].speed, 60);
}

TEST(LevelFile, BadFilesGiveOneMessageNamingFileAndField) {
    // Messages give the file, then the path to the field with zero-based array positions. The last
    // case deletes the second route point, leaving one where two are required.
    struct Case { std::string from, to, message; } cases[] = {
        {"\"index\": 3", "\"index\": 60", "lv.json: index: expected an integer level index from 0 to 49"},
        {"\"water\": -30", "\"water\": \"deep\"", "lv.json: water: expected a number"},
        {"\"position\": [0, 10, 0]", "\"position\": [0, 10]", "lv.json: start.position: expected an array of 3 numbers"},
        {"\"template\": \"Road\"", "\"template\": 5", "lv.json: objects[0].template: expected a template name"},
        {"\"position\": [0, 5, 40]", "\"position\": [0, \"x\", 40]", "lv.json: objects[1].position: expected an array of 3 numbers"},
        {"{\"CheckPoint\": {\"waypointIndex\": 2}}", "{\"CheckPoint\": 2}", "lv.json: objects[1].fields.CheckPoint: expected an object of field names and values"},
        {"\"speed\": 50", "\"speed\": -5", "lv.json: route[0].speed: expected a speed above 0 (km/h)"},
        {", {\"position\": [0, 0, 80]}", "", "lv.json: route: expected an array of at least 2 points"},
    };
    for (auto& c : cases) {
        std::string text = kGood;
        auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        LevelFile lf;
        // 99 lies outside the accepted 0 to 49, so finding it afterwards proves that Parse wrote
        // no index before failing.
        lf.index = 99;
        std::string err;
        EXPECT_FALSE(LevelFile::Parse(text, "lv.json", lf, err)) << c.message;
        EXPECT_EQ(err, c.message);
        EXPECT_EQ(lf.index, 99) << "a rejected file leaves the output untouched";
    }
    LevelFile lf;
    std::string err;
    EXPECT_FALSE(LevelFile::Parse("{\"index\": 1,", "broken.json", lf, err));
    // rfind with position 0 tests for a prefix, leaving the JSON library free to word the rest of
    // the message.
    EXPECT_EQ(err.rfind("broken.json: not valid JSON", 0), 0u) << err;
}

TEST(LevelFile, ShippedLevelsLoadAndMatchTheirNames) {
    auto indices = LevelFile::AvailableIndices();
    for (int i = 0; i <= 4; ++i) {
        ASSERT_TRUE(LevelFile::Exists(i)) << "level " << i;
        LevelFile lf;
        std::string err;
        ASSERT_TRUE(LevelFile::Load(LevelFile::PathFor(i), lf, err)) << err;
        // The index stored inside the file has to agree with the index used to build its path.
        EXPECT_EQ(lf.index, i);
    }
    EXPECT_FALSE(LevelFile::Exists(50));
    EXPECT_FALSE(LevelFile::Exists(-1));
}
