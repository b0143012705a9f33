/*
 * Checks the save record on disk and the developer tool that drives it from the keyboard. The
 * first fixture points the data root at a temporary folder, and its tests save, load and damage
 * the one file there, telling an empty result from a failed load by the log. The second builds on
 * it with an engine and an input module, taps S and L, and looks at the same file and at the
 * tool's own record. Platform, data root and the tool's instance are process-wide, so the fixtures
 * set them before each test and put them back after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/BinaryWriter.h"
#include "engine/systems/storage/DataPaths.h"
#include "game/state/DataManager.h"
#include "game/state/Data_Utility.h"
#include "engine/systems/platform/Platform.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new fixture object for each test, so each test has its own folder and starts
// without a save file.
class SaveFile : public ::testing::Test {
protected:
    void SetUp() override { eng::DataPaths::SetRoot(dir.Path()); }
    // TearDown runs before the members are destroyed, so the root has already moved away from the
    // folder when the folder object goes.
    void TearDown() override { eng::DataPaths::SetRoot(""); }
    testutil::TempDir dir;
};

}  // namespace

TEST_F(SaveFile, LivesUnderTheDataFolderNamedAfterThePackage) {
    // The package id and the file name are joined without a separator: the id is a prefix of the
    // file name, not a folder.
    EXPECT_EQ(DataManager::GetFullPath(), dir.Path() + "/SaveData/" + QH_PACKAGE_ID + "MySave.txt");
    // Asking for the path must create nothing; the folder appears with the first save, as the
    // checks after it show.
    EXPECT_FALSE(DataManager::DirectoryExists());
    EXPECT_FALSE(DataManager::SaveExists());
    ASSERT_TRUE(DataManager::Save(GameData()));
    EXPECT_TRUE(DataManager::DirectoryExists());
    EXPECT_TRUE(DataManager::SaveExists());
    EXPECT_EQ(testutil::FilesStartingWith(dir / "SaveData", "").size(), 1u) << "no temporary file is left";
}

// With no file there, the argument is what gets written, and the caller still receives none. Only
// the second load hands the record back, so a caller must be ready for an empty first result.
TEST_F(SaveFile, FirstLoadWritesTheGivenRecordAndReturnsNoneTheNextLoadReturnsIt) {
    GameData gd;
    gd.PlayerLevel = 4;
    eng::LogCapture log;
    EXPECT_FALSE(DataManager::Load(gd).has_value());
    EXPECT_TRUE(DataManager::SaveExists());
    EXPECT_EQ(log.Count("Failed to Load File"), 0);
    // Nothing is passed in as a fallback, so the level of 4 can come only from the file.
    auto back = DataManager::Load(std::nullopt);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, gd);
}

TEST_F(SaveFile, SaveThenLoadReturnsAnEqualRecordAndAnEmptySaveLoadsAsNone) {
    GameData gd;
    gd.is1st = -1;
    gd.PlayerAge = 99;
    gd.PlayerLevel = 123456;
    ASSERT_TRUE(DataManager::Save(gd));
    // The argument differs from the saved record, so an equal result shows that an existing file
    // wins over it.
    EXPECT_EQ(DataManager::Load(GameData()), gd);
    GameData other;
    ASSERT_TRUE(DataManager::Save(other));
    EXPECT_EQ(DataManager::Load(gd), other) << "a save replaces the earlier record";

    eng::LogCapture log;
    // Saving no record succeeds, and loading it gives none just as a broken file does; the log
    // count is what tells the two apart.
    ASSERT_TRUE(DataManager::Save(std::nullopt));
    EXPECT_FALSE(DataManager::Load(gd).has_value());
    EXPECT_EQ(log.Count("Failed to Load File"), 0) << "an empty record is not a failure";
}

// Each kind of bad content gives none and exactly one log line, and the file keeps its bytes, so a
// failed load must not write its argument over it as a first load does.
TEST_F(SaveFile, AnythingButAGameDataRecordFailsToLoad) {
    auto bytesOf = [](const std::vector<uint8_t>& v) { return std::vector<char>(v.begin(), v.end()); };
    struct Case {
        const char* name;
        std::vector<char> content;
    } cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"zero length", {}},
        {"a cut-off record", [&] {
             // Starts from a real record and drops its last six bytes, so the beginning is well
             // formed and only the end is lacking.
             auto b = bytesOf(GameData().Serialize());
             b.resize(b.size() - 6);
             return b;
         }()},
        {"a record of another type", bytesOf(eng::BinaryWriter("Settings", 1).Int("is1st", 1).Finish())},
        {"a field of the wrong kind", bytesOf(eng::BinaryWriter("GameData", 1).String("PlayerAge", "x").Finish())},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No save has run in this test, so the folder has to be made by hand before the bytes can
        // be written.
        fs::create_directories(dir / "SaveData");
        testutil::WriteBytes(DataManager::GetFullPath(), c.content);
        // A new capture for each case, so the count of one belongs to this content alone.
        eng::LogCapture log;
        EXPECT_FALSE(DataManager::Load(GameData()).has_value());
        EXPECT_EQ(log.Count("Failed to Load File"), 1);
        EXPECT_EQ(testutil::ReadBytes(DataManager::GetFullPath()), c.content) << "a failed load changes nothing";
    }
}

// The expected 3, 41 and 7 are stored in the fixture file, not written by this run. That makes it
// a check on old bytes: a change to writer and reader together would still pass the round-trip
// tests but fail here.
TEST_F(SaveFile, TheCheckedInFileOfTheFirstFormatStillLoads) {
    fs::create_directories(dir / "SaveData");
    fs::copy_file(std::string(QH_SOURCE_DIR) + "/tests/fixtures/save/GameData_v1.bin", DataManager::GetFullPath());
    auto gd = DataManager::Load(std::nullopt);
    ASSERT_TRUE(gd.has_value());
    EXPECT_EQ(gd->is1st, 3);
    EXPECT_EQ(gd->PlayerAge, 41);
    EXPECT_EQ(gd->PlayerLevel, 7);
}

TEST_F(SaveFile, AFolderThatCannotBeMadeFailsTheSaveWithALogLine) {
    // A plain file takes the folder's name, so the folder cannot be created and the save has to
    // report failure.
    testutil::WriteBytes(dir / "SaveData", {'x'});
    eng::LogCapture log;
    EXPECT_FALSE(DataManager::Save(GameData()));
    EXPECT_EQ(log.Lines().size(), 1u);
}

namespace {

// The utility is a developer tool: it answers on the editor platform.
class Utility : public SaveFile {
protected:
    // The base set-up comes first, so the data root is already the temporary folder when a test
    // spawns the tool.
    void SetUp() override {
        SaveFile::SetUp();
        eng::Platform::SetPlatform(eng::PlatformKind::Editor);
    }
    void TearDown() override {
        eng::Platform::SetPlatform(eng::PlatformKind::Phone);
        // The pointer is static and would otherwise carry this test's object over into the next
        // test.
        Data_Utility::Instance = nullptr;
        SaveFile::TearDown();
    }
    eng::Engine engine;
    eng::InputModule input;
    // Adds the tool to whatever scene is active; the returned pointer is for looking at only, and
    // the test never deletes it.
    Data_Utility* Spawn() {
        return engine.Scenes().Active()->CreateObject("Data_Utility")->AddComponent<Data_Utility>();
    }
    // Taps the key and then steps two frames of a sixtieth of a second, so a caller can check the
    // outcome as soon as this returns.
    void Press(eng::Key k) {
        eng::Input::TapKey(k);
        engine.Frame(1 / 60.f);
        engine.Frame(1 / 60.f);
    }
};

}  // namespace

TEST_F(Utility, OnThePhonePlatformTheKeysDoNothing) {
    // Set before the tool is spawned, because the fixture has already chosen the editor platform.
    eng::Platform::SetPlatform(eng::PlatformKind::Phone);
    Spawn();
    engine.Frame(1 / 60.f);
    Press(eng::Key::S);
    Press(eng::Key::L);
    EXPECT_FALSE(DataManager::SaveExists());
}

// The tool takes over whatever the load returns. The first L finds no file, writes 5 and 33 and
// leaves the tool with no record; the second L reads them back and logs them.
TEST_F(Utility, KeyLFirstCreatesTheFileThenLoadsAndLogsIs1stThenPlayerAge) {
    Data_Utility* u = Spawn();
    u->GD->is1st = 5;
    u->GD->PlayerAge = 33;
    engine.Frame(1 / 60.f);
    eng::LogCapture log;
    Press(eng::Key::L);
    EXPECT_TRUE(DataManager::SaveExists());
    EXPECT_FALSE(u->GD.has_value()) << "the first load leaves GD empty";

    Press(eng::Key::L);
    ASSERT_TRUE(u->GD.has_value());
    EXPECT_EQ(u->GD->is1st, 5);
    // Stops the test if there are fewer than two lines: the size is unsigned, so with one line the
    // index below would wrap round to a huge number.
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[log.Lines().size() - 2], "5");
    EXPECT_EQ(log.Lines().back(), "33");
}

// Both scenes create a tool of their own, so loading B while the copy from A lives on puts two in
// competition.
TEST_F(Utility, KeySSavesGDAndSurvivesSceneLoadsAsTheOnlyCopy) {
    engine.Scenes().SetBuildList({{"A", [](eng::Scene& s) { s.CreateObject("Data_Utility")->AddComponent<Data_Utility>(); }},
                                  {"B", [](eng::Scene& s) { s.CreateObject("Data_Utility")->AddComponent<Data_Utility>(); }}});
    engine.Scenes().LoadNow("A");
    Data_Utility* first = Data_Utility::Instance;
    ASSERT_NE(first, nullptr);
    eng::SceneManager::LoadScene("B");
    // The scene change is only asked for above; the frames give it time to happen and the second
    // copy time to go.
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Data_Utility::Instance, first) << "the first copy wins";
    // Zero rather than one: the surviving copy is not found in the active scene, though the
    // instance pointer still leads to it.
    EXPECT_EQ(engine.Scenes().Active()->FindObjectsOfType<Data_Utility>().size(), 0u)
        << "the scene's own copy destroyed itself";

    first->GD = GameData{1, 2, 3};
    Press(eng::Key::S);
    EXPECT_EQ(DataManager::Load(std::nullopt), (GameData{1, 2, 3}));
}
