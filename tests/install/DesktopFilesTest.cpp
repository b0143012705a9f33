// The installed desktop files: the menu entry and the AppStream metadata pass their validators,
// the entry names the window class and the icon the game uses, and the manual page lists the
// options of --help.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "tests/install/InstallPrefix.h"
#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

namespace {

// Installs the game afresh for each test and holds the installed texts against outside validators
// and against what the program and the repository say. ReadText loads a file whole, and the small
// parsers below turn it into keys or sets of options that can be compared. HelpOptions and
// ManOptions must produce the same spelling for the same option, since the last test compares
// their results as text. Each test first asserts that the installation worked, because everything
// after it reads from that prefix.
std::string ReadText(const std::string& path) {
    const std::vector<char> bytes = testutil::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The keys of a desktop entry's [Desktop Entry] group.
std::map<std::string, std::string> DesktopKeys(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Splits at the first '=', so a value may contain more of them. Nothing is trimmed, and a
        // key that occurs twice keeps its last value.
        auto eq = line.find('=');
        if (line.empty() || line[0] == '#' || line[0] == '[' || eq == std::string::npos) continue;
        keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

// "--name VALUE" for each option a text lists: --help's indented lines, or the man page's
// .B / .BI lines under .TP (roff's \- unescaped, quotes dropped).
std::set<std::string> HelpOptions(const std::string& help) {
    std::set<std::string> out;
    // An option line is indented by exactly two spaces, and a single space joins the option to its
    // value. "  --level N  Text" gives "--level N", while "  --level  Text" gives "--level" alone.
    // With only one space before the description, its first word would be taken for a value.
    static const std::regex line("^  (--[a-z-]+)( [^ ]+)?( |$)");
    std::istringstream in(help);
    for (std::string l; std::getline(in, l);)
        if (std::smatch m; std::regex_search(l, m, line)) out.insert(m[1].str() + m[2].str());
    return out;
}

std::set<std::string> ManOptions(const std::string& man) {
    std::set<std::string> out;
    std::istringstream in(man);
    // True only for the line right after .TP, which holds the tag of the entry. Bold options
    // elsewhere in the page are therefore not counted.
    bool afterTp = false;
    for (std::string l; std::getline(in, l);) {
        if (l == ".TP") {
            afterTp = true;
            continue;
        }
        if (afterTp && (l.rfind(".B \\-\\-", 0) == 0 || l.rfind(".BI \\-\\-", 0) == 0)) {
            std::string s = l.substr(l.find(' ') + 1);
            // Brings the roff text to the form HelpOptions yields. For example, \-\-level " N"
            // becomes --level " N", then --level  N without its quotes, and --level N once the run
            // of spaces is collapsed; without that last step the two spaces would make it differ
            // from --help.
            s = std::regex_replace(s, std::regex("\\\\-"), "-");
            s.erase(std::remove(s.begin(), s.end(), '"'), s.end());
            s = std::regex_replace(s, std::regex(" +"), " ");
            out.insert(s);
        }
        afterTp = false;
    }
    return out;
}

// A set is sorted, so equal sets give equal texts, and with one option per line a failed
// comparison shows which lines differ.
std::string Joined(const std::set<std::string>& s) {
    std::string out;
    for (auto& x : s) out += x + "\n";
    return out;
}

}  // namespace

TEST(DesktopFiles, TheMenuEntryValidatesAndNamesTheWindowClassAndTheIcon) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    const std::string id = QH_PACKAGE_ID;
    const std::string entry = p / ("share/applications/" + id + ".desktop");
    auto v = testutil::RunProgram({"/usr/bin/desktop-file-validate", entry});
    EXPECT_EQ(v.exitCode, 0) << v.output;
    // The validator can print hints and still exit with 0, so its silence is checked as well.
    EXPECT_EQ(v.output, "") << "hints or warnings from desktop-file-validate";

    auto keys = DesktopKeys(ReadText(entry));
    // Indexing the map with a key the entry lacks yields an empty string, so a missing key fails
    // its comparison instead of throwing.
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Quillhaven");
    EXPECT_EQ(keys["Exec"], "quillhaven");
    EXPECT_EQ(keys["Categories"], "Game;ActionGame;");
    EXPECT_EQ(keys["Icon"], id);
    EXPECT_EQ(keys["StartupWMClass"], id) << "the window's class (app/WindowIdentity.h)";
    EXPECT_FALSE(keys["Comment"].empty());
    EXPECT_FALSE(keys["Keywords"].empty());
    // The icon the entry names exists at every size and as the scalable drawing.
    for (const char* size : {"32x32", "64x64", "128x128", "256x256"})
        EXPECT_TRUE(std::filesystem::is_regular_file(p / (std::string("share/icons/hicolor/") + size + "/apps/" + id + ".png"))) << size;
    EXPECT_TRUE(std::filesystem::is_regular_file(p / ("share/icons/hicolor/scalable/apps/" + id + ".svg")));
}

TEST(DesktopFiles, TheAppStreamMetadataValidatesWithItsScreenshotsAndControls) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    const std::string id = QH_PACKAGE_ID;
    const std::string file = p / ("share/metainfo/" + id + ".metainfo.xml");
    // Without the network the result does not depend on the linked pages being reachable, and
    // without colour codes the search for "W:" below sees plain text.
    auto v = testutil::RunProgram({"/usr/bin/appstreamcli", "validate", "--no-net", "--no-color", file});
    EXPECT_EQ(v.exitCode, 0) << v.output;
    EXPECT_EQ(v.output.find("W:"), std::string::npos) << v.output;

    const std::string xml = ReadText(file);
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"), std::string::npos);
    // The closing quote is part of the search, so version 1.2 is not satisfied by a release 1.20.
    EXPECT_NE(xml.find(std::string("<release version=\"") + QH_VERSION_TEXT + "\""), std::string::npos);
    for (const char* control : {"keyboard", "pointing", "gamepad", "touch"})
        EXPECT_NE(xml.find(std::string("<control>") + control + "</control>"), std::string::npos) << control;
    // Each screenshot it links is one the repository holds, made by the game at 1280x720.
    static const std::regex image("<image type=\"source\" width=\"1280\" height=\"720\">[^<]*/([a-z-]+\\.png)</image>");
    int shots = 0;
    // Captures the last part of each link, lower-case letters and hyphens before .png, and looks
    // for that name in the repository's folder. An image of another size or naming does not match
    // and is missing from the count.
    for (std::sregex_iterator it(xml.begin(), xml.end(), image), end; it != end; ++it, ++shots) {
        int w = 0, h = 0;
        const std::string png = std::string(QH_SOURCE_DIR) + "/packaging/screenshots/" + (*it)[1].str();
        ASSERT_TRUE(PngSize(png, w, h)) << png;
        EXPECT_EQ(w, 1280) << png;
        EXPECT_EQ(h, 720) << png;
    }
    // The space or '>' after the word keeps the enclosing <screenshots> element out of the count.
    static const std::regex screenshot("<screenshot[ >]");
    const auto listed = std::distance(std::sregex_iterator(xml.begin(), xml.end(), screenshot), std::sregex_iterator());
    // Without this, a file listing no screenshots would pass the next check as 0 == 0.
    EXPECT_GE(shots, 1);
    EXPECT_EQ(shots, listed) << "every screenshot has a 1280x720 source image";
}

TEST(DesktopFiles, TheManualPageListsTheOptionsOfHelp) {
    InstallPrefix p;
    ASSERT_TRUE(p.ok) << p.log;
    auto help = testutil::RunProgram({p / "bin/quillhaven", "--help"});
    ASSERT_EQ(help.exitCode, 0) << help.output;
    const std::set<std::string> fromHelp = HelpOptions(help.output);
    const std::set<std::string> fromMan = ManOptions(ReadText(p / "share/man/man6/quillhaven.6"));
    // Guards the comparison below: if neither text yielded an option, two empty sets would be
    // equal.
    EXPECT_GT(fromHelp.size(), 20u) << help.output;
    EXPECT_EQ(Joined(fromMan), Joined(fromHelp)) << "quillhaven.6 and --help list other options";
}
