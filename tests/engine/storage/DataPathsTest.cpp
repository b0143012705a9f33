/*
 * Checks how DataPaths picks the data folder, confines relative paths to it and creates it. The
 * first two tests pass their inputs as arguments, so they depend on neither the real environment
 * nor the disk; the last two work on real folders under a temporary one. The root is shared by the
 * whole process, so the order of SetRoot and Root calls matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/systems/storage/DataPaths.h"
#include "tests/support/TempDir.h"

using eng::DataPaths;

TEST(DataPaths, DefaultFolderFollowsXdgOnlyWhenAbsolute) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* userHome;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/home/ann", nullptr, "/data/xdg/quillhaven"},
        {"/data/xdg/", "/home/ann", nullptr, "/data/xdg/quillhaven"},
        {"relative/xdg", "/home/ann", nullptr, "/home/ann/.local/share/quillhaven"},
        {"", "/home/ann", nullptr, "/home/ann/.local/share/quillhaven"},
        {nullptr, "/home/ann/", nullptr, "/home/ann/.local/share/quillhaven"},
        {nullptr, nullptr, "/var/lib/ann", "/var/lib/ann/.local/share/quillhaven"},
        {nullptr, "not/absolute", "/var/lib/ann", "/var/lib/ann/.local/share/quillhaven"},
    };
    // The order of choice is an absolute XDG folder, then an absolute HOME, then the user's own
    // home entry; a trailing slash on either of the first two does not double up in the result.
    for (auto& c : cases) {
        EXPECT_EQ(DataPaths::DefaultRootFor(c.xdg, c.home, c.userHome), c.expected)
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

// What counts is where the path ends up: "a/../b" stays inside as /d/b, while "a/../../outside"
// climbs above /d and is refused. The folder itself (".") is refused too.
TEST(DataPaths, ResolveKeepsEveryPathInsideTheFolder) {
    struct Case {
        const char* relative;
        const char* expected;  // "" = refused
    } cases[] = {
        {"SaveData/com.quillhaven.stunts.MySave.txt", "/d/SaveData/com.quillhaven.stunts.MySave.txt"},
        {"a/./b", "/d/a/b"},
        {"a/../b", "/d/b"},
        {"prefs.sqlite3", "/d/prefs.sqlite3"},
        {"../outside", ""},
        {"a/../../outside", ""},
        {"..", ""},
        {".", ""},
        {"/etc/passwd", ""},
        {"", ""},
    };
    for (auto& c : cases) {
        // A new capture for each case, so the count below covers one call.
        eng::LogCapture log;
        EXPECT_EQ(DataPaths::ResolveUnder("/d", c.relative), c.expected) << '"' << c.relative << '"';
        EXPECT_EQ(log.Lines().size(), c.expected[0] ? 0u : 1u) << "a refusal is logged: " << c.relative;
    }
}

TEST(DataPaths, RootIsMadeAbsoluteAndCreatedWhenMissing) {
    testutil::TempDir tmp;
    std::string nested = tmp / "deep/er/data";
    DataPaths::SetRoot(nested);
    EXPECT_EQ(DataPaths::Root(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));

    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(tmp.Path());
    DataPaths::SetRoot("rel/data/");
    // Restored before the check, which shows that the path was fixed when SetRoot ran, not when
    // Root is read.
    std::filesystem::current_path(cwd);
    EXPECT_EQ(DataPaths::Root(), tmp / "rel/data") << "a relative --data-dir is taken from where the game started";
    DataPaths::SetRoot("");
}

TEST(DataPaths, EnsureFolderRefusesAFileInTheWay) {
    testutil::TempDir tmp;
    testutil::WriteBytes(tmp / "file", {'x'});
    std::string error;
    EXPECT_FALSE(DataPaths::EnsureFolder(tmp / "file", error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
    // The obstacle may also be a parent: nothing can be created below a plain file.
    EXPECT_FALSE(DataPaths::EnsureFolder(tmp / "file/below", error));
    EXPECT_TRUE(DataPaths::EnsureFolder(tmp / "new/one", error));
}
