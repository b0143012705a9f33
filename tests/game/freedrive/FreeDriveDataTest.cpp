// The free-drive files: the shipped ones and the examples of docs/freedrive-format.md read and
// check; a bad file gets one message naming the file, the field and what was expected.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "game/freedrive/ChunkCatalog.h"
#include "game/freedrive/FreeDriveMap.h"
#include "game/scenes/FreeDriveBuild.h"

using namespace game;

namespace {

// Returns the text of each block fenced as json, in file order and without the fence lines. A file
// that can't be opened gives an empty list, which the caller's count check catches. A block that
// is never closed is dropped, since blocks are stored at their closing fence.
std::vector<std::string> JsonBlocks(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> blocks;
    std::string line, cur;
    bool inside = false;
    while (std::getline(in, line)) {
        // rfind with position 0 matches only at the start of the line. The opening fence is looked
        // for only outside a block, so other kinds of fenced block are passed over, their closing
        // fences included.
        if (!inside && line.rfind("```json", 0) == 0) inside = true, cur.clear();
        else if (inside && line.rfind("```", 0) == 0) inside = false, blocks.push_back(cur);
        else if (inside) cur += line + "\n";
    }
    return blocks;
}

// The valid base that the cases below edit, by index, so the order of the kinds matters. Two
// fallbacks are needed: Straight exits North, so the next chunk is entered from the South, and the
// other two exit East, so the next is entered from the West.
const char* kCatalogue = R"({
  "kinds": [
    {"name": "Straight", "entry": "South", "exit": "North", "size": [40, 40], "variants": ["Straight_Asphalt"]},
    {"name": "BendRight", "entry": "South", "exit": "East", "size": [40, 40], "variants": ["BendRight_Asphalt"]},
    {"name": "StraightEast", "entry": "West", "exit": "East", "size": [40, 40], "variants": ["StraightEast_Asphalt"]}
  ],
  "fallback": {"South": "Straight", "West": "StraightEast"}
})";

}  // namespace

TEST(FreeDriveData, TheShippedFilesAndTheDocumentedExamplesReadAndCheck) {
    eng::Engine engine;
    std::string error;
    ChunkCatalog cat;
    FreeDriveMap map;
    // Loading is asserted rather than expected, because the checks further down need both objects
    // filled.
    ASSERT_TRUE(ChunkCatalog::Load(ChunkCatalog::DefaultPath(), cat, error)) << error;
    ASSERT_TRUE(FreeDriveMap::Load(FreeDriveMap::DefaultPath(), map, error)) << error;
    // Each file has been read by itself; this step holds the map's names against the catalogue.
    EXPECT_TRUE(game::ValidateFreeDrive(cat, map, error)) << error;
    // The catalogue the road is built from: at least 8 kinds, two or more variants each.
    EXPECT_GE(cat.kinds.size(), 8u);
    for (const ChunkKindEntry& k : cat.kinds) EXPECT_GE(k.variants.size(), 2u) << k.name;

    const std::string doc = std::string(QH_SOURCE_DIR) + "/docs/freedrive-format.md";
    const std::vector<std::string> blocks = JsonBlocks(doc);
    // The examples are picked by position, so another json block in the document, or a changed
    // order, has to be followed here.
    ASSERT_EQ(blocks.size(), 2u) << doc << ": the catalogue example, then the map example";
    ChunkCatalog docCat;
    FreeDriveMap docMap;
    ASSERT_TRUE(ChunkCatalog::Parse(blocks[0], "catalogue example", docCat, error)) << error;
    ASSERT_TRUE(FreeDriveMap::Parse(blocks[1], "map example", docMap, error)) << error;
    // The documented map is checked against the documented catalogue, not the shipped one, so the
    // two examples have to agree with each other.
    EXPECT_TRUE(game::ValidateFreeDrive(docCat, docMap, error)) << error;
}

TEST(FreeDriveData, ABadCatalogueSaysWhichFieldIsWrong) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* message;
    };
    // Some edits are reported at another field than the one changed. Emptying the variants of
    // kinds[0] is reported as fallback.South, because Straight is the fallback for that side.
    // Removing the West fallback names BendRight, the first kind listed that exits East and so
    // needs it.
    const Case cases[] = {
        {"a side that is not one", [](auto& j) { j["kinds"][1]["exit"] = "Up"; },
         "c.json: kinds[1].exit: expected North, East, South or West"},
        {"a size of zero", [](auto& j) { j["kinds"][0]["size"] = {40, 0}; }, "c.json: kinds[0].size: expected two sizes above 0"},
        {"two kinds of one name", [](auto& j) { j["kinds"][2]["name"] = "Straight"; },
         "c.json: kinds[2].name: expected a name not used by another kind"},
        {"no fallback for a side some kind exits to", [](auto& j) { j["fallback"].erase("West"); },
         "c.json: fallback.West: expected a straight entering from West (kind \"BendRight\" exits East)"},
        {"a fallback that is not a straight", [](auto& j) { j["fallback"]["South"] = "BendRight"; },
         "c.json: fallback.South: expected a straight from South to North"},
        {"a fallback without variants", [](auto& j) { j["kinds"][0]["variants"] = nlohmann::json::array(); },
         "c.json: fallback.South: expected a kind with at least one variant"},
        {"no chunk ahead", [](auto& j) { j["chunksToSpawn"] = 0; }, "c.json: chunksToSpawn: expected a count from 1 to 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The base is parsed again for each case, so one edit can't carry over into the next.
        nlohmann::json j = nlohmann::json::parse(kCatalogue);
        c.edit(j);
        ChunkCatalog cat;
        std::string error;
        EXPECT_FALSE(ChunkCatalog::Parse(j.dump(), "c.json", cat, error));
        // The expected text only has to occur in the error, so a message may go on after it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    ChunkCatalog cat;
    std::string error;
    // Text cut off in the middle can't be made by editing a parsed object, so it is passed in
    // directly.
    EXPECT_FALSE(ChunkCatalog::Parse("{\"kinds\": [", "c.json", cat, error));
    EXPECT_NE(error.find("c.json: not valid JSON"), std::string::npos) << error;
}

TEST(FreeDriveData, ABadMapOrANameWithoutTemplateSaysWhichFieldIsWrong) {
    eng::Engine engine;
    // Written to fit kCatalogue: the road starts with its kind Straight. That leaves the edit as
    // the intended cause of each refusal.
    const std::string good = R"({"water": 0, "spawn": {"position": [0, 2, 0]},
        "objects": [{"template": "Island", "position": [0, 0, 0]}],
        "road": {"first": "Straight", "position": [0, 8, 100]},
        "route": [{"position": [0, 2, 0]}, {"position": [0, 8, 80], "speed": 80}]})";
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* message;
    };
    // The template messages stop at "expected one of", so the list of pieces can change without
    // touching the cases. Two cases use names the catalogue does know: Straight_Asphalt is refused
    // because a chunk variant is no map piece, and BendRight_Asphalt because it doesn't belong to
    // the road's first kind.
    const Case cases[] = {
        {"no water", [](auto& j) { j.erase("water"); }, "m.json: water: expected a number"},
        {"a spawn point of two numbers", [](auto& j) { j["spawn"]["position"] = {1, 2}; },
         "m.json: spawn.position: expected an array of 3 numbers"},
        {"a route of one point", [](auto& j) { j["route"].erase(1); }, "m.json: route: expected an array of at least 2 points"},
        {"a speed of zero", [](auto& j) { j["route"][1]["speed"] = 0; }, "m.json: route[1].speed: expected a speed above 0"},
        {"an unknown piece", [](auto& j) { j["objects"][0]["template"] = "Castle"; },
         "m.json: objects[0].template: expected one of"},
        {"a chunk variant as a map piece", [](auto& j) { j["objects"][0]["template"] = "Straight_Asphalt"; },
         "m.json: objects[0].template: expected one of"},
        {"an unknown first kind", [](auto& j) { j["road"]["first"] = "Spiral"; }, "m.json: road.first: expected a kind of c.json"},
        {"a variant of another kind", [](auto& j) { j["road"]["variant"] = "BendRight_Asphalt"; },
         "m.json: road.variant: expected a variant of the kind \"Straight\""},
    };
    ChunkCatalog cat;
    std::string error;
    // The name given here comes back in a map error, "expected a kind of c.json", so the two texts
    // have to match.
    ASSERT_TRUE(ChunkCatalog::Parse(kCatalogue, "c.json", cat, error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json j = nlohmann::json::parse(good);
        c.edit(j);
        FreeDriveMap map;
        // Cleared so that a message left from the case before can't satisfy the check.
        error.clear();
        // Either stage may refuse the map. The names are checked only if parsing succeeded, so a
        // half-read map doesn't reach ValidateFreeDrive, and the error is that of the stage that
        // failed.
        const bool ok = FreeDriveMap::Parse(j.dump(), "m.json", map, error) && game::ValidateFreeDrive(cat, map, error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
