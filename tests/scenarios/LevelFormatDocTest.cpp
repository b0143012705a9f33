// Every JSON example of docs/level-format.md is read and built: a whole level file, or one
// object entry (wrapped into a level of its own), with its template and field values.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/LevelFile.h"

namespace {

// Collects the text between a line starting with ```json and the next line starting with ```. A
// block is stored only at its closing fence, so one left open is dropped, and a file that cannot
// be opened gives an empty list.
std::vector<std::string> JsonBlocks(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> blocks;
    std::string line, cur;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line.rfind("```json", 0) == 0) inside = true, cur.clear();
        else if (inside && line.rfind("```", 0) == 0) inside = false, blocks.push_back(cur);
        else if (inside) cur += line + "\n";
    }
    return blocks;
}

}  // namespace

TEST(LevelFormatDoc, EveryExampleReadsAndBuilds) {
    eng::Engine engine;
    eng::Prefs::OpenInMemory();
    const std::string doc = std::string(QH_SOURCE_DIR) + "/docs/level-format.md";
    const std::vector<std::string> blocks = JsonBlocks(doc);
    // Without this minimum a moved document or changed fences would leave the loop with nothing to
    // check, and the test would pass.
    ASSERT_GE(blocks.size(), 4u) << doc;
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "example " << i + 1 << ":\n" << blocks[i]);
        nlohmann::json j = nlohmann::json::parse(blocks[i]);
        // A block without "index" counts as a single object entry. The wrapping level is built in
        // full from the old j before it replaces it, with a start at the origin and a two-point
        // route 10 units long.
        if (!j.contains("index")) {
            ASSERT_TRUE(j.contains("template")) << "an example is a level or one of its objects";
            j = {{"index", 0}, {"water", 0}, {"start", {{"position", {0, 0, 0}}}}, {"objects", {j}},
                 {"route", {{{"position", {0, 0, 0}}}, {{"position", {0, 0, 10}}}}}};
        }
        LevelFile lf;
        std::string error;
        ASSERT_TRUE(LevelFile::Parse(j.dump(), "example", lf, error)) << error;
        EXPECT_NE(game::BuildLevelDescriptor(*engine.Scenes().Active(), lf, error), nullptr) << error;
    }
}
