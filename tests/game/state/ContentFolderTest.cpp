// Where the data files are read from: the build folder's programs read the source tree, any
// other copy reads ../share/quillhaven beside its bin folder, QH_CONTENT_DIR overrides both;
// and which folders can be played from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/state/ContentFolder.h"
#include "tests/support/TempDir.h"

using namespace game;

TEST(ContentFolder, AnInstalledCopyReadsShareBesideItsBinFolderAndTheBuildReadsTheSource) {
    const std::string build = QH_BINARY_DIR, source = std::string(QH_SOURCE_DIR) + "/content";
    struct Case {
        std::string executable, folder;
    } cases[] = {
        {"/usr/bin/quillhaven", "/usr/share/quillhaven"},
        {"/opt/games/qh/bin/quillhaven", "/opt/games/qh/share/quillhaven"},
        {"/home/a/.local/bin/../bin/quillhaven", "/home/a/.local/share/quillhaven"},
        {build + "/quillhaven", source},
        {build + "/tests/game_tests", source},
        // A folder whose name only starts like the build folder's is not inside it.
        {build + "-staged/bin/quillhaven", build + "-staged/share/quillhaven"},
        {"", source},
    };
    // The path is passed in, so nothing has to be installed at these places. The ".." row must
    // come out with bin/../bin folded away, and an empty path gets the same answer as a program in
    // the build folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(content::FolderForExecutable(c.executable), c.folder);
    }
}

TEST(ContentFolder, TheTranslationsLieBesideTheGameLikeItsContent) {
    // Unlike the content, which the build reads from the source tree, the translations of a build
    // lie in the build folder itself.
    const std::string build = QH_BINARY_DIR, locale = build + "/locale";
    struct Case {
        std::string executable, folder;
    } cases[] = {
        {"/usr/bin/quillhaven", "/usr/share/locale"},
        {"/opt/games/qh/bin/quillhaven", "/opt/games/qh/share/locale"},
        {build + "/quillhaven", locale},
        {build + "-staged/bin/quillhaven", build + "-staged/share/locale"},
        {"", locale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(content::LocaleFolderForExecutable(c.executable), c.folder);
    }
    // The last argument, 1, replaces a value that is already set.
    setenv("QH_LOCALE_DIR", "/srv/qh-locale", 1);
    EXPECT_EQ(content::LocaleFolder(), "/srv/qh-locale");
    // The environment belongs to the whole process: left set, the variable would also steer later
    // tests. The EXPECT checks above carry on after a failure, so this line is still reached.
    unsetenv("QH_LOCALE_DIR");
    EXPECT_EQ(content::LocaleFolder(), locale);
}

TEST(ContentFolder, TheEnvironmentNamesTheFolderOutright) {
    setenv("QH_CONTENT_DIR", "/srv/quillhaven-content", 1);
    EXPECT_EQ(content::Folder(), "/srv/quillhaven-content");
    // The named folder is returned as it stands, and Path joins the relative name to it with one
    // slash.
    EXPECT_EQ(content::Path("levels/level_0.json"), "/srv/quillhaven-content/levels/level_0.json");
    setenv("QH_CONTENT_DIR", "", 1);  // empty counts as unset
    EXPECT_EQ(content::Folder(), std::string(QH_SOURCE_DIR) + "/content");
    unsetenv("QH_CONTENT_DIR");
    EXPECT_EQ(content::Folder(), std::string(QH_SOURCE_DIR) + "/content");
}

TEST(ContentFolder, OnlyAFolderWithLevelFilesCanBePlayedFrom) {
    namespace fs = std::filesystem;
    // The makers are plain function pointers, so their lambdas can capture nothing and get the
    // folder as an argument. The fault is the text expected right after the folder's path in the
    // message.
    struct Case {
        const char* what;
        void (*make)(const std::string& dir);
        const char* fault;  // "" when the folder is good
    } cases[] = {
        {"missing", [](const std::string&) {}, " is missing"},
        {"a file", [](const std::string& d) { std::ofstream(d) << "x"; }, " is not a folder"},
        {"empty", [](const std::string& d) { fs::create_directory(d); }, " is damaged: its levels folder cannot be read"},
        {"levels without level files",
         [](const std::string& d) {
             // Makes the content folder and levels in one call, since neither exists yet. The
             // unnamed stream on the next line closes at the end of its statement, so the file is
             // written before Check looks.
             fs::create_directories(d + "/levels");
             std::ofstream(d + "/levels/notes.txt") << "x";
         },
         " is damaged: its levels folder holds no level files"},
        {"levels is a file",
         [](const std::string& d) {
             fs::create_directory(d);
             std::ofstream(d + "/levels") << "x";
         },
         " is damaged: its levels folder cannot be read"},
        {"one level",
         [](const std::string& d) {
             // The name level_7.json is enough here: a single level with an empty JSON object
             // passes, and level_0 need not exist.
             fs::create_directories(d + "/levels");
             std::ofstream(d + "/levels/level_7.json") << "{}";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new temporary folder for each case, so that no case finds the files of the one before.
        testutil::TempDir tmp;
        // Only a path so far; the case's maker decides what is put there, and the "missing" case
        // leaves it absent.
        const std::string dir = tmp / "content";
        c.make(dir);
        std::string error;
        const bool ok = content::Check(dir, error);
        EXPECT_EQ(ok, std::string(c.fault).empty()) << error;
        if (!ok) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix and lets the message go on after the fault.
            EXPECT_EQ(error.rfind("content folder " + dir + c.fault, 0), 0u) << error;
        }
    }
    std::string error;
    // The source tree's own content must pass the same check.
    EXPECT_TRUE(content::Check(std::string(QH_SOURCE_DIR) + "/content", error)) << error;
}
