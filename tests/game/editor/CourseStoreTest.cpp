// The player's courses on disk: saved atomically under the data folder's levels/, read back by
// the shipped levels' reader, a damaged file reported and kept, a planted link never written
// through, and a name never leading out of the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "engine/systems/storage/DataPaths.h"
#include "game/scenes/editor/CourseStore.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct CourseStoreTest : ::testing::Test {
    eng::Engine engine;  // the course templates the reader checks against
    testutil::TempDir data;
    void SetUp() override { eng::DataPaths::SetRoot(data.Path()); }
    void TearDown() override { eng::DataPaths::SetRoot(""); }
    static EditorCourse Sample() {
        EditorCourse c;
        for (PieceKind k : {PieceKind::Straight, PieceKind::Curve, PieceKind::Cannon, PieceKind::Ramp, PieceKind::Landing,
                            PieceKind::Checkpoint, PieceKind::Finish})
            c.Add(k);
        c.title = "Harbour Run";
        return c;
    }
};

}  // namespace

TEST_F(CourseStoreTest, ASavedCourseReadsBackAsTheSamePiecesAndFile) {
    const EditorCourse course = Sample();
    std::string error;
    ASSERT_TRUE(CourseStore::Save("harbour run", course, error)) << error;
    EXPECT_EQ(CourseStore::PathFor("harbour run"), data.Path() + "/levels/harbour run.json");
    EXPECT_EQ(Slurp(CourseStore::PathFor("harbour run")), course.ToText());
    EditorCourse back;
    ASSERT_TRUE(CourseStore::Load("harbour run", back, error)) << error;
    EXPECT_EQ(back.Pieces(), course.Pieces());
    EXPECT_EQ(back.title, "Harbour Run");
    EXPECT_EQ(back.ToText(), course.ToText());
    EXPECT_EQ(CourseStore::List(), std::vector<std::string>{"harbour run"});
    // No temporary file is left beside it.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(data.Path() + "/levels")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(CourseStoreTest, ADamagedFileIsReportedAndKeptUntilThePlayerSaysSo) {
    std::filesystem::create_directories(data.Path() + "/levels");
    const std::string path = CourseStore::PathFor("bay");
    const char* cases[] = {"{\"index\": 0, \"objects\": [", "not json at all",
                           "{\"index\": 0, \"water\": 0, \"start\": {\"position\": [0, 31, 4]}, \"objects\": [], \"route\": []}"};
    for (const char* damaged : cases) {
        SCOPED_TRACE(damaged);
        std::ofstream(path) << damaged;
        std::string error;
        EXPECT_FALSE(CourseStore::Save("bay", Sample(), error));
        EXPECT_NE(error.find("bay.json"), std::string::npos) << error;
        EXPECT_NE(error.find("kept"), std::string::npos) << error;
        EXPECT_EQ(Slurp(path), damaged);
        EditorCourse c;
        EXPECT_FALSE(CourseStore::Load("bay", c, error));
        EXPECT_TRUE(c.Pieces().empty());
    }
    std::string error;
    EXPECT_TRUE(CourseStore::Save("bay", Sample(), error, /*replaceDamaged=*/true)) << error;
    EditorCourse c;
    EXPECT_TRUE(CourseStore::Load("bay", c, error)) << error;
}

TEST_F(CourseStoreTest, ALinkPlantedAtTheCourseIsReplacedNeverWrittenThrough) {
    std::filesystem::create_directories(data.Path() + "/levels");
    testutil::TempDir elsewhere;
    const std::string victim = elsewhere / "victim.json";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, CourseStore::PathFor("linked"));
    std::string error;
    EditorCourse c;
    EXPECT_FALSE(CourseStore::Load("linked", c, error));
    // A link is no course the player saved: it reads as damaged, and is only replaced when asked.
    EXPECT_FALSE(CourseStore::Save("linked", Sample(), error));
    ASSERT_TRUE(CourseStore::Save("linked", Sample(), error, true)) << error;
    EXPECT_EQ(Slurp(victim), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(CourseStore::PathFor("linked")));
}

TEST_F(CourseStoreTest, NamesStayInsideTheFolderAndEmptyCoursesAreNotSaved) {
    std::string error;
    for (const char* bad : {"", "../escape", "a/b", " lead", "dot.json", "x\n", "0123456789012345678901234567890123456789x"}) {
        EXPECT_FALSE(CourseStore::Save(bad, Sample(), error)) << bad;
        EXPECT_NE(error.find("expected a course name"), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/escape.json"));
    EXPECT_FALSE(CourseStore::Save("empty", EditorCourse{}, error));
    EXPECT_EQ(error, "the course needs at least one road piece");
}

TEST_F(CourseStoreTest, RemoveDeletesOnlyThatCourseAndNeverWhatALinkPointsTo) {
    std::string error;
    ASSERT_TRUE(CourseStore::Save("harbour", Sample(), error)) << error;
    ASSERT_TRUE(CourseStore::Save("harbour run", Sample(), error)) << error;
    testutil::TempDir elsewhere;
    const std::string victim = elsewhere / "victim.json";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, CourseStore::PathFor("linked"));

    EXPECT_TRUE(CourseStore::Remove("harbour", error)) << error;
    EXPECT_FALSE(std::filesystem::exists(CourseStore::PathFor("harbour")));
    EXPECT_TRUE(std::filesystem::exists(CourseStore::PathFor("harbour run")));
    EXPECT_TRUE(CourseStore::Remove("linked", error)) << error;
    EXPECT_EQ(Slurp(victim), "precious");
    EXPECT_FALSE(CourseStore::Remove("harbour", error)) << "already gone";
    EXPECT_NE(error.find("levels/harbour.json"), std::string::npos) << error;
    for (const char* bad : {"../harbour run", "harbour run.json", ""}) {
        EXPECT_FALSE(CourseStore::Remove(bad, error)) << bad;
        EXPECT_NE(error.find("expected a course name"), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::exists(CourseStore::PathFor("harbour run")));
}
