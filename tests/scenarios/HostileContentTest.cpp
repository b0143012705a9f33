// Broken data files under content/ other than the level files, met the two ways a player can:
// from the command line the game says what is wrong and exits 2, from the menu it shows a toast
// and stays in (or goes back to) the menu. Either way nothing saved changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/platform/Platform.h"
#include "game/menu/CustomizeEntry.h"
#include "game/state/RunState.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content, to be damaged one file at a time.
struct ContentCopy {
    // Each instance is a full copy of its own, so damage done for one case never reaches the next
    // one or the source tree.
    testutil::TempDir dir;
    ContentCopy() { fs::copy(std::string(QH_SOURCE_DIR) + "/content", dir.Path(), fs::copy_options::recursive); }
    std::string operator/(const std::string& relative) const { return dir / relative; }
    // Replaces the first `from` in the file with `to`.
    void Edit(const std::string& relative, const std::string& from, const std::string& to) const {
        std::ifstream in(dir / relative);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto at = text.find(from);
        // A failed ASSERT leaves only this function. It guards against content that has changed so
        // that `from` no longer occurs, in which case the file would stay undamaged.
        ASSERT_NE(at, std::string::npos) << relative << ": " << from;
        text.replace(at, from.size(), to);
        // The stream is a temporary, so it is closed at the end of this statement and the whole
        // text is on disk before the game reads it.
        std::ofstream(dir / relative, std::ios::trunc) << text;
    }
};

// Replaces the first number array after `key` (and after `within`, when given) with `value`.
void EditArray(const ContentCopy& c, const std::string& relative, const std::string& within, const std::string& key,
               const std::string& value) {
    std::ifstream in(c / relative);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = within.empty() ? 0 : text.find(within);
    ASSERT_NE(at, std::string::npos) << within;
    at = text.find(key, at);
    ASSERT_NE(at, std::string::npos) << key;
    // The array ends at the first closing bracket, so this works for flat arrays only. A nested
    // one would be cut after its first inner array, leaving broken JSON behind.
    const size_t open = text.find('[', at), close = text.find(']', open);
    text.replace(open, close - open + 1, value);
    std::ofstream(c / relative, std::ios::trunc) << text;
}

// Maps each path to the file's bytes, so two snapshots are equal only if no file was added,
// removed or altered. Changes to analytics.jsonl do not count.
std::map<std::string, std::vector<char>> Snapshot(const std::string& dir) {
    std::map<std::string, std::vector<char>> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().filename() != "analytics.jsonl")
            files[e.path().string()] = testutil::ReadBytes(e.path().string());
    return files;
}

// One way of breaking the content, the arguments that make the game read the broken file, and the
// complaint expected. The message starts with the file's path inside the content folder, because
// that folder is different for each copy.
struct Command {
    const char* what;
    std::function<void(const ContentCopy&)> damage;
    std::vector<std::string> args;
    std::string message;  // after the content folder
};

// Two sizes of bad number are used. 1e400 is beyond what a double can hold (about 1.8e308) and
// fails as a number, while 1e300 is a valid double and must be caught by the range check. The
// others replace a file with something that is not a regular file.
std::vector<Command> Commands() {
    const std::vector<std::string> garage = {"--scene", "garage"};
    const std::vector<std::string> freeDrive = {"--scene", "GamePlay_FreeDrive"};
    const std::vector<std::string> race = {"--level", "40"};
    return {
        {"palettes: 1e400", [](const ContentCopy& c) { c.Edit("garage/palettes.json", "\"lerpTime\"", "\"x\": 1e400, \"lerpTime\""); },
         garage, "/garage/palettes.json: x: expected a number a double can hold (not 1e400)"},
        {"palettes: a pipe", [](const ContentCopy& c) {
             // The file has to go first, since mkfifo fails on a path that exists. Opening a pipe
             // that nobody writes to would normally block, so the game has to look at the kind of
             // file before reading it.
             fs::remove(c / "garage/palettes.json");
             ::mkfifo((c / "garage/palettes.json").c_str(), 0644);
         }, garage, "/garage/palettes.json: cannot be read (not a regular file)"},
        {"map: /dev/zero", [](const ContentCopy& c) {
             // /dev/zero never reaches an end, so a loader that read until the end of the file
             // would not come back.
             fs::remove(c / "freedrive/map.json");
             fs::create_symlink("/dev/zero", c / "freedrive/map.json");
         }, freeDrive, "/freedrive/map.json: cannot be read (not a regular file)"},
        {"map: spawn 1e300", [](const ContentCopy& c) { EditArray(c, "freedrive/map.json", "\"spawn\"", "\"position\"", "[0, 1e300, 0]"); },
         freeDrive, "/freedrive/map.json: spawn.position: expected an array of 3 numbers from -100000 to 100000"},
        {"chunks: a folder", [](const ContentCopy& c) {
             fs::remove(c / "freedrive/chunks.json");
             fs::create_directory(c / "freedrive/chunks.json");
         }, freeDrive, "/freedrive/chunks.json: cannot be read (not a regular file)"},
        {"race: player 1e300", [](const ContentCopy& c) { EditArray(c, "levels/level_40.json", "\"race\"", "\"position\"", "[1e300, 0, 0]"); },
         race, "/levels/level_40.json: race.player.position: expected an array of 3 numbers from -100000 to 100000"},
    };
}

// Catches the platform's toasts for one test.
struct Toasts {
    std::vector<std::string> shown;
    // The handler captures this object, so it must be removed in the destructor; a later toast
    // would otherwise write to a vector that no longer exists.
    Toasts() { eng::Platform::SetToastHandler([this](const std::string& m) { shown.push_back(m); }); }
    ~Toasts() { eng::Platform::SetToastHandler(nullptr); }
};

}  // namespace

TEST(HostileContent, FromTheCommandLineEachExits2WithItsMessageAndTheStoreIsUnchanged) {
    testutil::TempDir data;
    {
        // A store with progress in it, made by a run on good content.
        ContentCopy good;
        // The good run and all the broken ones share one data folder, so the store being compared
        // is one the game itself wrote.
        auto r = testutil::RunProgram({testutil::GameBinary(), "--headless", "--level", "3", "--duration", "0.2",
                                       "--data-dir", data.Path()}, {"QH_CONTENT_DIR=" + good.dir.Path()});
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    const auto before = Snapshot(data.Path());
    // Without this check an empty folder would compare equal to itself each time and the test
    // would prove nothing.
    ASSERT_TRUE(before.count(data / "prefs.sqlite3"));
    for (const Command& c : Commands()) {
        ContentCopy content;
        c.damage(content);
        // The arguments are the same as in the good run apart from the scene or level, so the exit
        // code 2 comes from the damaged content.
        std::vector<std::string> args = {testutil::GameBinary(), "--headless", "--duration", "0.2", "--data-dir", data.Path()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = testutil::RunProgram(args, {"QH_CONTENT_DIR=" + content.dir.Path()});
        EXPECT_EQ(r.exitCode, 2) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find("quillhaven: " + content.dir.Path() + c.message), std::string::npos) << c.what << "\n" << r.output;
        EXPECT_EQ(Snapshot(data.Path()), before) << c.what << ": the data folder changed";
    }
}

// Free drive and a race reached from the menu go back to the menu with a toast; the scene is
// never built on half a file.
TEST(HostileContent, FromTheMenuFreeDriveAndARaceGoBackWithAToast) {
    // Free drive and the race keep their moving-back flag in different parts of the run state, so
    // each case brings its own function to read it.
    struct Case {
        const char* what;
        std::function<void(const ContentCopy&)> damage;
        int mode, level;
        const char* scene;
        std::string logged, toast;
        std::function<bool()> movingBack;
    } cases[] = {
        {"free drive, spawn 1e300", [](const ContentCopy& c) { EditArray(c, "freedrive/map.json", "\"spawn\"", "\"position\"", "[0, 1e300, 0]"); },
         3, 0, "GamePlay_FreeDrive", "spawn.position: expected an array of 3 numbers", "Free drive could not be loaded",
         [] { return CurrentRun().freeDrive.isMovingBack; }},
        {"race, player turned 1e9 degrees", [](const ContentCopy& c) { EditArray(c, "levels/level_41.json", "\"race\"", "\"rotation\"", "[0, 1e9, 0]"); },
         2, 41, "GamePlay_Multiplayer", "race.player.rotation: expected an array of 3 numbers from -720 to 720",
         "This race could not be loaded", [] { return CurrentRun().level.isMovingBack; }},
    };
    for (const Case& c : cases) {
        ContentCopy content;
        c.damage(content);
        // The scene is loaded inside this process, so the variable is set here and not passed to a
        // child. It is removed again once the frame has run.
        setenv("QH_CONTENT_DIR", content.dir.Path().c_str(), 1);
        MenuRunValues values;
        Toasts toasts;
        eng::LogCapture log;
        eng::Engine engine;
        eng::InputModule input;
        // The prefs are held in memory, so loading a scene here leaves nothing on disk.
        eng::Prefs::OpenInMemory();
        CurrentRun().menu.CurrentMode = c.mode;
        CurrentRun().menu.CurrentLevel = c.level;
        game::InstallBuildList(engine.Scenes());
        engine.Scenes().LoadNow(c.scene);
        // One frame is enough for the whole way back: the scene finds the broken file, reports it,
        // and the menu is active by the time the frame ends.
        engine.Frame(1 / 60.f);
        unsetenv("QH_CONTENT_DIR");
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu") << c.what;
        EXPECT_TRUE(c.movingBack()) << c.what;
        // Exactly one log line and one toast are expected, so a scene that tried the file again or
        // reported it twice would fail.
        EXPECT_EQ(log.Count(c.logged), 1) << c.what;
        EXPECT_EQ(toasts.shown, std::vector<std::string>{c.toast}) << c.what;
    }
}

// CUSTOMIZE with a broken palette file keeps the player in the menu garage.
TEST(HostileContent, FromTheMenuABrokenPaletteFileKeepsTheGarageClosed) {
    ContentCopy content;
    // The key is split in two: "body" gets the number that is too large and the old value moves to
    // "old". The JSON stays well formed, so the complaint must be about the number.
    content.Edit("garage/palettes.json", "\"body\"", "\"body\": 1e400, \"old\"");
    setenv("QH_CONTENT_DIR", content.dir.Path().c_str(), 1);
    eng::LogCapture log;
    {
        MainMenu menu(MainMenu::Returning);
        ASSERT_NE(menu.mm, nullptr);
        // Created after the menu, so it catches only toasts from here on, and it is destroyed
        // before the menu.
        Toasts toasts;
        menu.Find("carSelectionPanel")->GetComponent<CustomizeEntry>()->Customize_Btn();
        // Three seconds leave time for a scene change that was wrongly started to show itself. The
        // loading panel must be gone too, or the player would be stuck behind it.
        menu.engine.RunFor(3);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu");
        EXPECT_FALSE(menu.Shown("loading_panel"));
        EXPECT_EQ(toasts.shown, std::vector<std::string>{"The garage could not be opened"});
    }
    unsetenv("QH_CONTENT_DIR");
    EXPECT_EQ(log.Count("palettes.json: body: expected a number a double can hold (not 1e400)"), 1);
}
