// Symbolic links planted in a data folder, in place of every file the game writes there (the
// analytics log, the lock file, the audio cache and its folder, the developer save file and its
// temporary file): the game runs, and nothing outside the folder is written, created or grown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/systems/storage/DataPaths.h"
#include "game/state/DataManager.h"
#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// A file outside the data folder that a link points at, and what it held.
struct Target {
    std::string path;
    std::vector<char> bytes;
    explicit Target(std::string p, const std::string& content = "not the game's") : path(std::move(p)) {
        std::ofstream(path, std::ios::binary) << content;
        bytes = testutil::ReadBytes(path);
    }
    bool Untouched() const { return fs::is_regular_file(path) && testutil::ReadBytes(path) == bytes; }
};

testutil::RunResult RunLevel(const std::string& data) {
    return testutil::RunProgram({testutil::GameBinary(), "--headless", "--level", "3", "--duration", "0.3",
                                 "--data-dir", data});
}

}  // namespace

TEST(PlantedLinks, TheGameWritesNothingThroughLinksInItsDataFolder) {
    testutil::TempDir outside, data;
    const Target analytics(outside / "analytics-target");
    const Target clip(outside / "clip-target");
    const std::string lockTarget = outside / "lock-target";  // missing: the game must not create it
    fs::create_symlink(analytics.path, data / "analytics.jsonl");
    fs::create_symlink(lockTarget, data / "quillhaven.lock");
    fs::create_directories(data / "cache/audio");
    fs::create_symlink(clip.path, data / "cache/audio/music_menu.clip");

    auto r = RunLevel(data.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(analytics.Untouched()) << "analytics lines were appended through the link";
    EXPECT_FALSE(fs::exists(lockTarget)) << "the lock file was created through the link";
    EXPECT_TRUE(clip.Untouched()) << "the audio cache wrote through the link";
    // The cached clip is written as a file of its own in place of the link.
    EXPECT_FALSE(fs::is_symlink(data / "cache/audio/music_menu.clip"));
    EXPECT_TRUE(fs::is_regular_file(data / "cache/audio/music_menu.clip"));
    EXPECT_NE(r.output.find("analytics.jsonl"), std::string::npos) << "the refused log is reported:\n" << r.output;
}

TEST(PlantedLinks, ACacheFolderThatIsALinkIsNotWrittenInto) {
    testutil::TempDir outside, data;
    fs::create_directories(outside / "elsewhere/audio");
    fs::create_symlink(outside / "elsewhere", data / "cache");
    auto r = RunLevel(data.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::is_empty(outside / "elsewhere/audio")) << "clips were stored through the linked folder";
}

// The developer save file goes through a temporary file beside it: a link in place of either
// is replaced, its target left as it was.
TEST(PlantedLinks, TheSaveFileReplacesLinksInsteadOfWritingThroughThem) {
    testutil::TempDir outside, data;
    eng::DataPaths::SetRoot(data.Path());
    const Target save(outside / "save-target"), temp(outside / "temp-target");
    fs::create_directories(DataManager::GetDirectoryPath());
    const std::string path = DataManager::GetFullPath();
    fs::create_symlink(save.path, path);
    fs::create_symlink(temp.path, path + ".tmp-" + std::to_string(::getpid()));
    EXPECT_TRUE(DataManager::Save(GameData()));
    EXPECT_TRUE(save.Untouched());
    EXPECT_TRUE(temp.Untouched());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    // A link is not read either: the save file is the game's own.
    fs::remove(path);
    fs::create_symlink(save.path, path);
    EXPECT_FALSE(DataManager::Load(GameData()).has_value());
    EXPECT_TRUE(save.Untouched());
    eng::DataPaths::SetRoot("");
}
