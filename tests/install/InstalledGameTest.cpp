// The installed game: `cmake --install` into a fresh prefix, then the game started from the
// root folder plays level 0 on autopilot with the content beside its bin folder, QH_CONTENT_DIR
// still overrides it, and a missing or damaged content folder stops it with one message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/install/InstallPrefix.h"
#include "tests/support/RunBinary.h"

namespace fs = std::filesystem;

// Installs the game into a temporary prefix for each test, then inspects the tree or starts the
// installed binary as a separate process. A run is judged from outside, by its exit code and its
// output, with 2 expected when content cannot be used. Programs that play or load content start in
// the root folder, so a path relative to the build or source tree cannot help them. Their data
// folders and any altered copies lie inside the prefix and go away with it.
TEST(InstalledGame, TheTreeHoldsTheGameItsContentAndTheDesktopFiles) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    const std::string id = QH_PACKAGE_ID;
    for (const std::string& f : std::vector<std::string>{
             "bin/quillhaven",
             "share/quillhaven/levels/level_0.json",
             "share/quillhaven/levels/level_49.json",
             "share/quillhaven/garage/palettes.json",
             "share/quillhaven/freedrive/map.json",
             "share/quillhaven/freedrive/chunks.json",
             "share/applications/" + id + ".desktop",
             "share/metainfo/" + id + ".metainfo.xml",
             "share/icons/hicolor/scalable/apps/" + id + ".svg",
             "share/man/man6/quillhaven.6",
             "share/doc/quillhaven/README.md",
         }) {
        EXPECT_TRUE(fs::is_regular_file(p / f)) << f;
    }
    // The installed program runs: it is the game, with its version.
    auto r = testutil::RunProgram({p / "bin/quillhaven", "--version"});
    EXPECT_EQ(r.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The commit itself is left open.
    EXPECT_EQ(r.output.rfind(std::string("quillhaven ") + QH_VERSION_TEXT + " (commit ", 0), 0u) << r.output;
}

TEST(InstalledGame, EachIconSizeIsAPngOfThatSize) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    for (int size : {32, 64, 128, 256}) {
        const std::string s = std::to_string(size);
        const std::string file = p / ("share/icons/hicolor/" + s + "x" + s + "/apps/" + QH_PACKAGE_ID + ".png");
        int w = 0, h = 0;
        // Only the PNG header is read. If that fails, the sizes stay 0 and comparing them would
        // say nothing, so the test stops here.
        ASSERT_TRUE(PngSize(file, w, h)) << file;
        EXPECT_EQ(w, size) << file;
        EXPECT_EQ(h, size) << file;
    }
}

TEST(InstalledGame, PlaysLevelZeroOnAutopilotFromTheRootFolder) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    // A value left in the environment of whoever runs the tests would point the game at other
    // content and hide a fault in the installed copy.
    unsetenv("QH_CONTENT_DIR");
    auto r = testutil::RunProgram({p / "bin/quillhaven", "--headless", "--scene", "GamePlay", "--level", "0",
                                   "--autopilot", "--data-dir", p / "data", "--script",
                                   std::string(QH_SOURCE_DIR) + "/tests/scripts/level0_autopilot.txt"},
                                  {}, "/");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The exit code alone would not show that the script was run to its end, so its own report is
    // required too.
    EXPECT_NE(r.output.find("level0_autopilot.txt: passed"), std::string::npos) << r.output;
}

TEST(InstalledGame, QhContentDirStillNamesTheFolder) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    // A copy that lacks level 0: the game must read it, not the installed one.
    fs::copy(p / "share/quillhaven", p / "other", fs::copy_options::recursive);
    fs::remove(p / "other/levels/level_0.json");
    auto r = testutil::RunProgram({p / "bin/quillhaven", "--headless", "--level", "0", "--duration", "0.2",
                                   "--data-dir", p / "data"},
                                  {"QH_CONTENT_DIR=" + (p / "other")}, "/");
    // The installed content still has level 0, so failing on it, with the path of the copy in the
    // message, shows that the variable took precedence.
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find(p / "other/levels/level_0.json"), std::string::npos) << r.output;
}

TEST(InstalledGame, AMissingOrDamagedContentFolderStopsItWithOneMessageNamingIt) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    unsetenv("QH_CONTENT_DIR");
    const std::string content = p / "share/quillhaven";
    struct Case {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing; the folder to
        // damage is passed in.
        void (*damage)(const std::string& dir);
        const char* fault;
    } cases[] = {
        {"missing", [](const std::string& d) { fs::remove_all(d); }, " is missing"},
        {"no levels", [](const std::string& d) { fs::remove_all(d + "/levels"); }, " is damaged"},
        {"levels emptied",
         [](const std::string& d) {
             // The folder exists but holds no level, which a check for the folder alone would let
             // through.
             fs::remove_all(d + "/levels");
             fs::create_directory(d + "/levels");
         },
         " is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(p / "saved");
        // Every case damages the real installed folder, so a whole copy is set aside first and put
        // back at the end of the round. The checks between are EXPECTs, which do not return early,
        // so a failed case still restores the content for the next one.
        fs::copy(content, p / "saved", fs::copy_options::recursive);
        c.damage(content);
        auto r = testutil::RunProgram({p / "bin/quillhaven", "--headless", "--duration", "0.2", "--data-dir", p / "data"},
                                      {}, "/");
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_EQ(r.output.rfind("quillhaven: content folder " + content + c.fault, 0), 0u) << r.output;
        // Exactly one line break means one message and nothing after it, such as a second error
        // from a later loading step.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        // What the damage left has to go first, since a folder cannot be renamed onto one that is
        // not empty.
        fs::remove_all(content);
        fs::rename(p / "saved", content);
    }
}

TEST(InstalledGame, EachTranslationLiesUnderShareLocaleAndTheGameSpeaksIt) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    // The list comes from the sources, po/de.po giving "de" for instance, so a new translation is
    // tested without a change here.
    std::vector<std::string> languages;
    for (const auto& e : fs::directory_iterator(std::string(QH_SOURCE_DIR) + "/po"))
        if (e.path().extension() == ".po") languages.push_back(e.path().stem().string());
    // With no languages the loop below would check nothing and still pass.
    ASSERT_FALSE(languages.empty());
    const std::string script = p / "settings_title.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game reads it. The check relies on each translation of the title differing
    // from the English word.
    std::ofstream(script) << "expect text SettingsTitle != \"SETTINGS\"\n";
    for (const std::string& lang : languages) {
        SCOPED_TRACE(lang);
        EXPECT_TRUE(fs::is_regular_file(p / ("share/locale/" + lang + "/LC_MESSAGES/quillhaven.mo")));
        // Started from the root folder with the language asked for, it finds its catalog.
        auto r = testutil::RunProgram({p / "bin/quillhaven", "--headless", "--scene", "MainMenu", "--data-dir",
                                       p / ("data-" + lang), "--script", script},
                                      {"LANGUAGE=" + lang, "QH_LOCALE_DIR="}, "/");
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("settings_title.txt: passed"), std::string::npos) << r.output;
    }
}
