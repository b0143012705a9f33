// Data files a careless edit or a hostile source could produce, for every reader of content/
// beside the level files: the garage palettes, the free-drive map and chunks, and a race level's
// race block. Each is refused with one message naming the file and the field; none may crash,
// hang or eat memory. The file-level cases (a pipe, a device, a folder, a link) go through Load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "game/freedrive/ChunkCatalog.h"
#include "game/freedrive/FreeDriveMap.h"
#include "game/garage/GaragePalettes.h"
#include "game/race/RaceFile.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// A palette file the reader accepts. The cases swap pieces of it by exact text, so its spacing and
// number spelling matter as much as its values.
const std::string kPalettes = R"({
  "body": [[1, 0, 0], [0, 1, 0]], "rim": [[1, 1, 1], [0, 0, 0]],
  "smoke": [[1, 1, 1], [0.5, 0.5, 0.5]], "glass": [[0, 0, 0, 0.5], [0.2, 0.2, 0.2, 0.5]],
  "defaultRim": [0.7, 0.7, 0.7], "defaultGlass": [0, 0, 0, 0.6],
  "lerpTime": 1, "wheelSpeed": 360
})";

// An accepted map. The spawn position is the first place where [0, 1, 0] follows a position key,
// which is the one the far-outside case means to hit.
const std::string kMap = R"({
  "water": -20,
  "spawn": {"position": [0, 1, 0], "rotation": [0, 90, 0]},
  "objects": [{"template": "Pad", "position": [0, 0, 0], "scale": [1, 1, 1]}],
  "road": {"first": "Straight", "position": [0, 0, 40]},
  "route": [{"position": [0, 0, 0], "speed": 60}, {"position": [0, 0, 40]}]
})";

// An accepted catalogue with a single kind, so faults inside it are reported under kinds[0].
const std::string kChunks = R"({
  "chunksToSpawn": 10, "exitDelay": 5,
  "kinds": [{"name": "Straight", "entry": "South", "exit": "North", "size": [40, 40], "variants": ["Straight_Asphalt"]}],
  "fallback": {"South": "Straight"}
})";

// Race level 40 has two computer cars.
const std::string kRace = R"({
  "index": 40,
  "race": {
    "player": {"position": [0, 1, 0], "rotation": [0, 0, 0]},
    "opponents": [{"position": [3, 1, 0]}, {"position": [-3, 1, 0]}],
    "camera": [0, 20, -30],
    "startLine": [0, 0, 5]
  }
})";

// Changes the first match only. In the race text, for instance, the first position is the
// player's, not an opponent's. If the piece is not found the check fails and names it, since the
// case would otherwise feed the good text to the reader.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
    std::string out = text;
    auto at = out.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

// Puts four unrelated readers behind one shape, so both tests can loop over them without knowing
// the types they fill.
struct Reader {
    // The key by which a hostile case finds its reader, and the stem of the file planted in the
    // second test.
    const char* name;
    // Points at one of the constants above, which live as long as the program, so copying a reader
    // is cheap and leaves nothing dangling.
    const std::string* good;
    std::function<bool(const std::string& text, std::string& error)> parse;
    std::function<bool(const std::string& path, std::string& error)> load;
};

// Each lambda fills a fresh object and throws it away; only the result and the message are looked
// at. The race reader is given level 40 to agree with the index in its good text.
std::vector<Reader> Readers() {
    return {
        {"palettes", &kPalettes,
         [](const std::string& t, std::string& e) { GaragePalettes p; return GaragePalettes::Parse(t, "f.json", p, e); },
         [](const std::string& f, std::string& e) { GaragePalettes p; return GaragePalettes::Load(f, p, e); }},
        {"map", &kMap,
         [](const std::string& t, std::string& e) { FreeDriveMap m; return FreeDriveMap::Parse(t, "f.json", m, e); },
         [](const std::string& f, std::string& e) { FreeDriveMap m; return FreeDriveMap::Load(f, m, e); }},
        {"chunks", &kChunks,
         [](const std::string& t, std::string& e) { ChunkCatalog c; return ChunkCatalog::Parse(t, "f.json", c, e); },
         [](const std::string& f, std::string& e) { ChunkCatalog c; return ChunkCatalog::Load(f, c, e); }},
        {"race", &kRace,
         [](const std::string& t, std::string& e) { RaceFile r; return RaceFile::Parse(t, "f.json", 40, r, e); },
         [](const std::string& f, std::string& e) { RaceFile r; return RaceFile::Load(f, 40, r, e); }},
    };
}

struct Hostile {
    const char* reader;
    const char* what;
    // The whole file text, already altered, so a case carries all it needs except the reader.
    std::string text;
    std::string message;  // after "f.json: "
};

// Arrays within arrays and nothing else: 3 gives [[[]]]. The text is valid JSON at any depth, so a
// refusal is about the depth and not the syntax.
std::string Deep(int n) { return std::string(size_t(n), '[') + std::string(size_t(n), ']'); }

// Each text breaks one thing in an accepted file, so the message can be pinned to one field. The
// depth messages can be counted out: the root object is level 1 and wheelSpeed's own array level
// 2, so fifteen further steps reach level 17, the first past 16. Under race.camera the path is one
// name longer and takes fourteen.
std::vector<Hostile> Cases() {
    // Several values are picked to slip through a careless conversion. 4294967306 is 2^32 + 10, so
    // cut to 32 bits it would read as a valid count of 10. 1e400 does not fit a double, and 1e39
    // fits a double but not a float. The huge files are good text plus blanks, 2 MiB against a
    // limit of 1 MiB or 5 against 4, so only their size can be at fault.
    return {
        // The garage palettes.
        {"palettes", "number too big for a double", Replaced(kPalettes, "\"lerpTime\": 1", "\"lerpTime\": 1e400"),
         "lerpTime: expected a number a double can hold (not 1e400)"},
        {"palettes", "NaN is not JSON", Replaced(kPalettes, "\"lerpTime\": 1", "\"lerpTime\": NaN"), "not valid JSON"},
        {"palettes", "colour component far out of range", Replaced(kPalettes, "[1, 0, 0]", "[1e300, 0, 0]"),
         "body[0]: expected a colour: [r, g, b] or [r, g, b, a], each from 0 to 1"},
        {"palettes", "wheel speed of 1e300", Replaced(kPalettes, "\"wheelSpeed\": 360", "\"wheelSpeed\": 1e300"),
         "wheelSpeed: expected a number from -10000 to 10000"},
        {"palettes", "wrong type", Replaced(kPalettes, "\"lerpTime\": 1", "\"lerpTime\": \"fast\""),
         "lerpTime: expected a number"},
        {"palettes", "deep nesting", Replaced(kPalettes, "\"wheelSpeed\": 360", "\"wheelSpeed\": " + Deep(100000)),
         "wheelSpeed[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: expected arrays and objects nested at most 16 deep"},
        {"palettes", "a million colours", Replaced(kPalettes, "\"body\": [[1, 0, 0], [0, 1, 0]]",
                                                   "\"body\": [" + [] { std::string s; for (int i = 0; i < 100000; ++i) s += i ? ",[1,1,1]" : "[1,1,1]"; return s; }() + "]"),
         "body: expected at most 64 colours"},
        {"palettes", "huge file", kPalettes + std::string(2u << 20, ' '), "(file): expected at most 1048576 bytes"},
        // The free-drive map.
        {"map", "number too big for a double", Replaced(kMap, "\"water\": -20", "\"water\": -1e400"),
         "water: expected a number a double can hold (not -1e400)"},
        {"map", "spawn far outside the world", Replaced(kMap, "\"position\": [0, 1, 0]", "\"position\": [0, 1e300, 0]"),
         "spawn.position: expected an array of 3 numbers from -100000 to 100000"},
        {"map", "angle past two turns", Replaced(kMap, "\"rotation\": [0, 90, 0]", "\"rotation\": [0, 1e9, 0]"),
         "spawn.rotation: expected an array of 3 numbers from -720 to 720"},
        {"map", "flat scale", Replaced(kMap, "\"scale\": [1, 1, 1]", "\"scale\": [1, 0, 1]"),
         "objects[0].scale: expected an array of 3 numbers each of size 0.001 to 1000"},
        {"map", "wrong type", Replaced(kMap, "\"template\": \"Pad\"", "\"template\": 7"),
         "objects[0].template: expected a template name"},
        {"map", "route speed of 1e39", Replaced(kMap, "\"speed\": 60", "\"speed\": 1e39"),
         "route[0].speed: expected a number from 0 to 1000"},
        {"map", "deep nesting", Replaced(kMap, "\"water\": -20", "\"water\": " + Deep(1000)),
         "water[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: expected arrays and objects nested at most 16 deep"},
        {"map", "huge file", kMap + std::string(5u << 20, '\n'), "(file): expected at most 4194304 bytes"},
        // The free-drive chunk catalogue.
        {"chunks", "number too big for a double", Replaced(kChunks, "\"exitDelay\": 5", "\"exitDelay\": 1e400"),
         "exitDelay: expected a number a double can hold (not 1e400)"},
        {"chunks", "switch-off delay of 1e30 s", Replaced(kChunks, "\"exitDelay\": 5", "\"exitDelay\": 1e30"),
         "exitDelay: expected a number from -3600 to 3600"},
        {"chunks", "chunk size of 1e300", Replaced(kChunks, "\"size\": [40, 40]", "\"size\": [40, 1e300]"),
         "kinds[0].size: expected an array of 2 numbers from -10000 to 10000"},
        {"chunks", "count past the int range", Replaced(kChunks, "\"chunksToSpawn\": 10", "\"chunksToSpawn\": 4294967306"),
         "chunksToSpawn: expected a count from 1 to 100"},
        {"chunks", "wrong type", Replaced(kChunks, "\"entry\": \"South\"", "\"entry\": [\"South\"]"),
         "kinds[0].entry: expected North, East, South or West"},
        {"chunks", "deep nesting", Replaced(kChunks, "\"exitDelay\": 5", "\"exitDelay\": {\"a\":" + Deep(1000) + "}"),
         "exitDelay.a[0][0][0][0][0][0][0][0][0][0][0][0][0][0]: expected arrays and objects nested at most 16 deep"},
        {"chunks", "huge file", kChunks + std::string(2u << 20, ' '), "(file): expected at most 1048576 bytes"},
        // A race level's race block.
        {"race", "player start far outside the world", Replaced(kRace, "\"position\": [0, 1, 0]", "\"position\": [1e300, 1, 0]"),
         "race.player.position: expected an array of 3 numbers from -100000 to 100000"},
        {"race", "number too big for a double", Replaced(kRace, "\"camera\": [0, 20, -30]", "\"camera\": [0, 1e400, -30]"),
         "race.camera[1]: expected a number a double can hold (not 1e400)"},
        {"race", "opponent turned 1e20 degrees", Replaced(kRace, "{\"position\": [3, 1, 0]}", "{\"position\": [3, 1, 0], \"rotation\": [0, 1e20, 0]}"),
         "race.opponents[0].rotation: expected an array of 3 numbers from -720 to 720"},
        {"race", "wrong type", Replaced(kRace, "\"startLine\": [0, 0, 5]", "\"startLine\": \"here\""),
         "race.startLine: expected an array of 3 numbers"},
        {"race", "a hundred thousand opponents", Replaced(kRace, "\"opponents\": [", "\"opponents\": [" + [] { std::string s; for (int i = 0; i < 100000; ++i) s += "{\"position\": [0, 0, 0]},"; return s; }()),
         "race.opponents: expected at most 16 start poses"},
        {"race", "deep nesting", Replaced(kRace, "\"camera\": [0, 20, -30]", "\"camera\": " + Deep(100000)),
         "race.camera[0][0][0][0][0][0][0][0][0][0][0][0][0][0]: expected arrays and objects nested at most 16 deep"},
        {"race", "huge file", kRace + std::string(5u << 20, ' '), "(file): expected at most 4194304 bytes"},
    };
}

}  // namespace

TEST(HostileDataFiles, EachFieldFaultIsRefusedWithOneMessageNamingTheFileAndTheField) {
    eng::Engine engine;
    // Kept in a local for the whole test, because the lookup below holds a pointer into it.
    const std::vector<Reader> readers = Readers();
    // The unaltered texts must read first; a reader that refused everything would otherwise pass
    // all the hostile cases.
    for (const Reader& r : readers) {
        std::string error;
        EXPECT_TRUE(r.parse(*r.good, error)) << r.name << ": the good file reads: " << error;
    }
    for (const Hostile& c : Cases()) {
        const Reader* r = nullptr;
        for (const Reader& candidate : readers)
            if (std::string(candidate.name) == c.reader) r = &candidate;
        // A mistyped reader name in the table ends the test here instead of dereferencing null
        // below.
        ASSERT_NE(r, nullptr) << c.reader;
        std::string error;
        EXPECT_FALSE(r->parse(c.text, error)) << c.reader << ": " << c.what;
        // A search from the back that may match only at position 0 is a starts-with test, so the
        // reader may add detail after the expected words, as after "not valid JSON".
        EXPECT_EQ(error.rfind("f.json: " + c.message, 0), 0u) << c.reader << ": " << c.what << "\n  got: " << error;
    }
}

// What stands in place of the file matters before anything is read: a pipe would block the game
// for ever, a device would never end, and a folder is no file; each gets its message at once.
TEST(HostileDataFiles, OnlyRegularFilesAreReadAndLinksToThemAreFollowed) {
    eng::Engine engine;
    testutil::TempDir dir;
    for (const Reader& r : Readers()) {
        // One path per reader, at which each case puts something different.
        const std::string at = dir / (std::string(r.name) + ".json");
        // The table is built anew for each reader because its lambdas capture that reader and its
        // path by reference.
        struct Case {
            const char* what;
            std::function<void()> plant;
            std::string message;  // after "PATH: "; empty: reads
        } cases[] = {
            {"a pipe", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "cannot be read (not a regular file)"},
            {"a folder", [&] { std::filesystem::create_directory(at); }, "cannot be read (not a regular file)"},
            {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", at); }, "cannot be read (not a regular file)"},
            {"missing", [] {}, "cannot be read (No such file or directory)"},
            {"a link to a good copy", [&] {
                 // The stream is a temporary that closes at the end of the statement, so the copy
                 // is complete before the link to it is read. Opening it also empties the copy
                 // left by the previous reader.
                 std::ofstream(dir / "copy") << *r.good;
                 std::filesystem::create_symlink(dir / "copy", at);
             }, ""},
        };
        for (const Case& c : cases) {
            // Clears what the last case planted, since a pipe or link cannot be made where
            // something already stands. Links are removed themselves and not followed, so
            // /dev/zero and the copy are left alone.
            std::filesystem::remove_all(at);
            // An assertion that fails inside the lambda leaves only the lambda; the reader is
            // still called afterwards.
            c.plant();
            std::string error;
            const bool ok = r.load(at, error);
            if (c.message.empty()) {
                EXPECT_TRUE(ok) << r.name << ": " << c.what << ": " << error;
            } else {
                EXPECT_FALSE(ok) << r.name << ": " << c.what;
                // The whole message is compared here, path included, unlike the prefix test used
                // for field faults.
                EXPECT_EQ(error, at + ": " + c.message) << r.name << ": " << c.what;
            }
        }
        // Removes the link planted by the last case, so nothing but the copy stays behind for the
        // next reader.
        std::filesystem::remove_all(at);
    }
}
