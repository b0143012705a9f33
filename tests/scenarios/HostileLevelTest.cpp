// Level files a careless edit or a hostile source could produce. Each must be refused up front
// with exit 2 and one message naming the file and the field: none may crash the game, hang it,
// eat its memory or start a level without a course.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "StuntLevelFixture.h"
#include "game/state/RunState.h"
#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// A level the game accepts, and the text each hostile row is cut from. Its index 5 matches the
// name level_5.json and the "--level 5" argument. Rows find their place by exact text, so a change
// of spacing or of a number here can stop a row from matching.
const std::string kGood = R"({
  "index": 5, "water": 0,
  "start": {"position": [0, 1, 0]},
  "objects": [
    {"template": "Road", "position": [0, 0, 10]},
    {"template": "CurvedRoad", "position": [0, 0, 30], "fields": {"RoadCurve": {"turnDegrees": 30, "length": 30}}},
    {"template": "CheckPoint", "position": [0, 5, 20], "fields": {"CheckPoint": {"waypointIndex": 1, "_isTrigger": false}}}
  ],
  "route": [{"position": [0, 0, 0]}, {"position": [0, 0, 40]}]
})";

// Swaps only the first occurrence of `from`, so the snippet has to be unique or come first in
// kGood. A snippet that isn't there marks the test failed and gives back the good text unchanged.
std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = kGood;
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE doesn't leave the function, and replace() at npos would throw, hence the second
    // check.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Builds a route of n points at z = 0 to n - 1, with a comma before each point but the first.
// RoutePoints(5001) is one point over the limit of 5000 and valid in every other way.
std::string RoutePoints(int n) {
    std::string r = "\"route\": [";
    for (int i = 0; i < n; ++i) r += std::string(i ? "," : "") + "{\"position\": [0, 0, " + std::to_string(i) + "]}";
    return r + "]";
}

void WriteLevel(const testutil::TempDir& dir, const std::string& text) {
    std::filesystem::create_directories(dir / "levels");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller starts the program that reads it. Truncating keeps no tail of a longer
    // earlier row.
    std::ofstream(dir / "levels/level_5.json", std::ios::binary | std::ios::trunc) << text;
}

// One bad file and the complaint it must raise. `message` is searched for as a substring, so it
// may stop early, as the reference row does in the middle of its bracket.
struct Hostile {
    const char* what;
    std::string text;
    std::string message;  // after "level_5.json: "
};

std::vector<Hostile> Cases() {
    // The limit of 16 counts from the root of the file: root object 1, "objects" 2, the entry 3,
    // "fields" 4, RoadCurve 5, the outer array of "length" 6. Ten more arrays reach 16, so the one
    // at eleven [0] steps is the first refused, and the expected path ends there and not 100000
    // levels down.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Several values are chosen for how they would slip through. 4294967296 is 2 to the 32nd,
    // which cut to 32 bits becomes 0, a legal index. 1e400 is valid JSON but lies past the largest
    // double, about 1.8e308. The last row adds 5242880 spaces, which JSON permits after the value,
    // so size alone is the reason to refuse it.
    return {
        {"number too big for a double", Replaced("\"water\": 0", "\"water\": 1e400"),
         "water: expected a number a double can hold"},
        {"bend of a million degrees", Replaced("\"turnDegrees\": 30", "\"turnDegrees\": 1e6"),
         "objects[1].fields.RoadCurve.turnDegrees: expected a number from -360 to 360"},
        {"bend of a billion degrees", Replaced("\"turnDegrees\": 30", "\"turnDegrees\": -1e9"),
         "objects[1].fields.RoadCurve.turnDegrees: expected a number from -360 to 360"},
        {"array nested 100000 deep in fields", Replaced("\"length\": 30", "\"length\": " + deep),
         "objects[1].fields.RoadCurve.length[0][0][0][0][0][0][0][0][0][0][0]: expected arrays and objects nested at most 16 deep"},
        {"field value of the wrong kind", Replaced("\"length\": 30", "\"length\": \"long\""),
         "objects[1].fields.RoadCurve.length: expected a number from 1 to 500"},
        {"flag given a string", Replaced("\"_isTrigger\": false", "\"_isTrigger\": \"no\""),
         "objects[2].fields.CheckPoint._isTrigger: expected true or false"},
        {"whole-number field given 1e30", Replaced("\"waypointIndex\": 1", "\"waypointIndex\": 1e30"),
         "objects[2].fields.CheckPoint.waypointIndex: expected a whole number from -2147483648 to 2147483647"},
        {"whole-number field given a fraction", Replaced("\"waypointIndex\": 1", "\"waypointIndex\": 1.5"),
         "objects[2].fields.CheckPoint.waypointIndex: expected a whole number from -2147483648 to 2147483647"},
        {"reference set from data", Replaced("\"waypointIndex\": 1", "\"SavePoint_prtcl\": \"Road\""),
         "objects[2].fields.CheckPoint.SavePoint_prtcl: expected no value (a reference is wired by the scene"},
        {"index past the int range", Replaced("\"index\": 5", "\"index\": 4294967296"),
         "index: expected an integer level index from 0 to 49"},
        {"position far outside the world", Replaced("[0, 0, 10]", "[0, 0, 1e30]"),
         "objects[0].position: expected an array of 3 numbers from -100000 to 100000"},
        {"flat scale", Replaced("\"position\": [0, 0, 10]", "\"position\": [0, 0, 10], \"scale\": [1, 0, 1]"),
         "objects[0].scale: expected an array of 3 numbers each of size 0.001 to 1000"},
        {"angle past two turns", Replaced("\"position\": [0, 1, 0]", "\"position\": [0, 1, 0], \"rotation\": [0, 1e7, 0]"),
         "start.rotation: expected an array of 3 numbers from -720 to 720"},
        {"route too long", Replaced("\"route\": [{\"position\": [0, 0, 0]}, {\"position\": [0, 0, 40]}]", RoutePoints(5001)),
         "route: expected at most 5000 points"},
        {"file larger than a level can be", kGood + std::string(5u << 20, ' '),
         "(file): expected at most 4194304 bytes"},
    };
}

}  // namespace

TEST(HostileLevel, EachIsRefusedWithExit2AndAMessageNamingTheField) {
    testutil::TempDir content, data;
    // The good file plays, so the rows below fail for their own fault and nothing else.
    WriteLevel(content, kGood);
    // Content and saved data live in separate folders, and the short duration makes an accepted
    // level end by itself.
    auto ok = testutil::RunProgram({testutil::GameBinary(), "--headless", "--level", "5", "--duration", "0.2",
                                    "--data-dir", data.Path()}, {"QH_CONTENT_DIR=" + content.Path()});
    ASSERT_EQ(ok.exitCode, 0) << ok.output;

    for (const Hostile& c : Cases()) {
        // Each row overwrites the same level_5.json and repeats the arguments of the good run, so
        // the text is the only thing that differs.
        WriteLevel(content, c.text);
        auto r = testutil::RunProgram({testutil::GameBinary(), "--headless", "--level", "5", "--duration", "0.2",
                                       "--data-dir", data.Path()}, {"QH_CONTENT_DIR=" + content.Path()});
        // EXPECT and not ASSERT from here on, so one failing row doesn't hide the rows after it.
        EXPECT_EQ(r.exitCode, 2) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find("level_5.json: " + c.message), std::string::npos) << c.what << "\n" << r.output;
        // The exit code and the message would also fit a game that began the level and then gave
        // up; the missing event line rules that out.
        EXPECT_EQ(r.output.find("Logging an Event"), std::string::npos) << c.what << ": the level started";
    }
}

// The checker is a program of its own and takes the bare level number. It names the field in the
// same words as the game but ends with 1, where the game ends with 2.
TEST(HostileLevel, TheLevelCheckerReportsTheFieldAndFails) {
    testutil::TempDir content;
    WriteLevel(content, Replaced("\"turnDegrees\": 30", "\"turnDegrees\": 1e9"));
    auto r = testutil::RunProgram({std::string(QH_BINARY_DIR) + "/quillhaven-levelcheck", "5"},
                                  {"QH_CONTENT_DIR=" + content.Path()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("objects[1].fields.RoadCurve.turnDegrees: expected a number from -360 to 360"),
              std::string::npos) << r.output;
}

// Arriving from the menu, a broken level goes back to the level list with the message logged,
// instead of playing a level without a course.
TEST(HostileLevel, FromTheMenuTheGameGoesBackToTheLevelList) {
    testutil::TempDir content;
    WriteLevel(content, Replaced("\"length\": 30", "\"length\": \"long\""));
    // This test runs the engine inside the test process, so the folder is passed through the
    // process's own environment. It has to be set before the scene loads and is taken out again
    // after the frame, so that later tests don't read this broken level.
    setenv("QH_CONTENT_DIR", content.Path().c_str(), 1);
    game::CrossSceneState::Guard crossScene;
    // The capture exists before the load, because the message is expected during the load or the
    // frame after it.
    eng::LogCapture log;
    eng::Engine engine;
    eng::InputModule input;
    eng::Prefs::OpenInMemory();
    // The menu's choice is how the scene learns which level to play, so it is set before LoadNow
    // and matches level_5.json.
    CurrentRun().menu.CurrentLevel = 5;
    game::InstallBuildList(engine.Scenes());
    engine.Scenes().LoadNow("GamePlay");
    engine.Frame(1 / 60.f);
    unsetenv("QH_CONTENT_DIR");
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(CurrentRun().level.isMovingBack);
    // Exactly one line: the refusal must not be logged again on the way back to the menu.
    EXPECT_EQ(log.Count("objects[1].fields.RoadCurve.length: expected a number"), 1);
    // Cleared by hand so the flag doesn't carry over into whatever runs next.
    CurrentRun().level.isMovingBack = false;
}
