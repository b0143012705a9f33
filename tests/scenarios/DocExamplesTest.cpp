// Every code block in docs/ is an example that must work as written. Each block says what it is
// by its fence's kind: `script` (played on the binary, must pass), `console` ($ lines run from the
// source folder, the game's on a data folder of its own; the lines under each must appear in what
// it prints), `json` (in level-format.md: a level file, or one object of a level, that must load)
// and `text` (grammars and layouts, not run). A block of any other kind fails, so a new example cannot slip past untested.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/race/RaceFile.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/LevelFile.h"
#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

struct Block {
    std::string file;
    int line = 0;       // of the opening fence
    std::string kind;   // the fence's info string
    std::string args;   // from an "<!-- args: ... -->" line just above
    std::string text;
};

std::vector<Block> BlocksOf(const std::filesystem::path& md) {
    std::vector<Block> out;
    std::ifstream in(md);
    std::string line, lastNonEmpty;
    int n = 0;
    Block* open = nullptr;
    while (std::getline(in, line)) {
        ++n;
        if (line.rfind("```", 0) == 0) {
            if (open) {
                open = nullptr;
            } else {
                Block b;
                b.file = "docs/" + md.filename().string();
                b.line = n;
                b.kind = line.substr(3);
                const std::string tag = "<!-- args:";
                if (lastNonEmpty.rfind(tag, 0) == 0)
                    b.args = lastNonEmpty.substr(tag.size(), lastNonEmpty.rfind("-->") - tag.size());
                out.push_back(b);
                open = &out.back();
            }
            continue;
        }
        if (open) open->text += line + "\n";
        if (!line.empty()) lastNonEmpty = line;
    }
    return out;
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s.substr(0, s.find('#')));
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

std::string Trim(const std::string& s) {
    auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

void RunScript(const Block& b) {
    testutil::TempDir tmp;
    const std::string path = tmp / "example.txt";
    std::ofstream(path) << b.text;
    std::vector<std::string> args{testutil::GameBinary()};
    for (auto& w : Words(b.args.empty() ? "--headless --scene GamePlay --level 0" : b.args)) args.push_back(w);
    for (auto& w : std::vector<std::string>{"--data-dir", tmp / "data", "--script", path}) args.push_back(w);
    auto r = testutil::RunProgram(args);
    EXPECT_EQ(r.exitCode, 0) << b.file << ":" << b.line << ": the script example fails\n" << r.output;
}

void RunConsole(const Block& b) {
    std::istringstream in(b.text);
    std::string line;
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> runs;
    while (std::getline(in, line)) {
        if (line.rfind("$ ", 0) == 0) runs.push_back({Words(line.substr(2)), {}});
        else if (!runs.empty() && !Trim(line).empty()) runs.back().second.push_back(Trim(line));
    }
    ASSERT_FALSE(runs.empty()) << b.file << ":" << b.line << ": a console block without a $ line";
    for (auto& [words, expected] : runs) {
        ASSERT_FALSE(words.empty());
        testutil::TempDir tmp;
        // The game runs on a data folder of its own; another program (a check of the tree) as written.
        if (words[0] == "build/quillhaven") {
            words[0] = testutil::GameBinary();
            words.push_back("--data-dir");
            words.push_back(tmp / "data");
        }
        auto r = testutil::RunProgram(words, {}, QH_SOURCE_DIR);
        EXPECT_EQ(r.signal, 0) << b.file << ":" << b.line;
        for (auto& e : expected)
            EXPECT_NE(r.output.find(e), std::string::npos)
                << b.file << ":" << b.line << ": the output lacks \"" << e << "\"\n" << r.output;
    }
}

void LoadLevelJson(const Block& b) {
    auto doc = nlohmann::json::parse(b.text, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << b.file << ":" << b.line << ": not valid JSON";
    std::string text = b.text;
    if (doc.is_object() && doc.contains("template")) {
        // One object of a level: placed in the smallest level that holds it.
        nlohmann::json level = {{"index", 0}, {"water", 0}, {"start", {{"position", {0, 1, 0}}}},
                                {"objects", {doc}},
                                {"route", {{{"position", {0, 0, 0}}}, {{"position", {0, 0, 40}}}}}};
        text = level.dump();
    }
    LevelFile lf;
    std::string error;
    // Built as a level descriptor too, so every field value of the example is applied.
    EXPECT_TRUE(LevelFile::Parse(text, b.file, lf, error) && game::ValidateLevel(lf, error) &&
                game::BuildLevelDescriptor(*eng::Engine::Current().Scenes().Active(), lf, error))
        << b.file << ":" << b.line << ": " << error;
    // A race level's race block must load too.
    RaceFile rf;
    if (doc.is_object() && doc.contains("race"))
        EXPECT_TRUE(RaceFile::Parse(text, b.file, lf.index, rf, error)) << b.file << ":" << b.line << ": " << error;
}

}  // namespace

TEST(DocExamples, EveryCodeBlockInTheDocsWorksAsWritten) {
    eng::Engine engine;  // the course templates are built into its template holder
    int ran = 0;
    for (auto& e : std::filesystem::directory_iterator(std::string(QH_SOURCE_DIR) + "/docs")) {
        if (e.path().extension() != ".md") continue;
        for (const Block& b : BlocksOf(e.path())) {
            SCOPED_TRACE(b.file + ":" + std::to_string(b.line));
            if (b.kind == "text") continue;
            ++ran;
            if (b.kind == "script") RunScript(b);
            else if (b.kind == "console") RunConsole(b);
            else if (b.kind == "json" && b.file == "docs/level-format.md") LoadLevelJson(b);
            else if (b.kind == "json")
                EXPECT_FALSE(nlohmann::json::parse(b.text, nullptr, false).is_discarded()) << "not valid JSON";
            else
                ADD_FAILURE() << b.file << ":" << b.line << ": a code block needs a kind that says how it runs: "
                              << "script, console, json, or text for one that is not an example (not \"" << b.kind << "\")";
        }
    }
    EXPECT_GT(ran, 0) << "no examples found under docs/";
}
