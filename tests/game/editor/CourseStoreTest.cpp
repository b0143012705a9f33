// The player's courses on disk: saved atomically under the data folder's levels/, read back by
// the shipped levels' reader, a damaged file reported and kept, a planted link never written
// through, a name never leading out of the folder, and a changed layout saved without the best
// time, stars and ghost of the old one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/storage/DataPaths.h"
#include "engine/systems/storage/Prefs.h"
#include "game/ghost/GhostStore.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/state/CourseRecords.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// A file that cannot be opened gives an empty string, not an error; the case below that removes
// the course first reads it this way.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The data folder is a temporary one for each test. TearDown runs before the members are
// destroyed, so the root stops pointing at `data` while that object still exists.
struct CourseStoreTest : ::testing::Test {
    eng::Engine engine;  // the course templates the reader checks against
    testutil::TempDir data;
    void SetUp() override { eng::DataPaths::SetRoot(data.Path()); }
    void TearDown() override { eng::DataPaths::SetRoot(""); }
    static EditorCourse Sample() {
        EditorCourse c;
        // The order matters to the tests below: index 0 is the straight that gets lengthened and
        // index 2 the cannon, a prop, that gets moved.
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
    // The name becomes the file name as it is, space included; the title is kept separately inside
    // the file.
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
    // Counting the regular files catches a leftover under whatever name, which `List` might not
    // show.
    for (auto& e : std::filesystem::directory_iterator(data.Path() + "/levels")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(CourseStoreTest, ADamagedFileIsReportedAndKeptUntilThePlayerSaysSo) {
    std::filesystem::create_directories(data.Path() + "/levels");
    const std::string path = CourseStore::PathFor("bay");
    // Three kinds of damage: JSON cut short, text that is no JSON, and well-formed JSON that still
    // does not make a course.
    const char* cases[] = {"{\"index\": 0, \"objects\": [", "not json at all",
                           "{\"index\": 0, \"water\": 0, \"start\": {\"position\": [0, 31, 4]}, \"objects\": [], \"route\": []}"};
    for (const char* damaged : cases) {
        SCOPED_TRACE(damaged);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Save looks at it.
        std::ofstream(path) << damaged;
        std::string error;
        // Refusing is not enough: the message must name the file and say it was kept, and the
        // bytes must be unchanged.
        EXPECT_FALSE(CourseStore::Save("bay", Sample(), error));
        EXPECT_NE(error.find("bay.json"), std::string::npos) << error;
        EXPECT_NE(error.find("kept"), std::string::npos) << error;
        EXPECT_EQ(Slurp(path), damaged);
        EditorCourse c;
        EXPECT_FALSE(CourseStore::Load("bay", c, error));
        // A failed load must not leave half a course in the caller's object.
        EXPECT_TRUE(c.Pieces().empty());
    }
    std::string error;
    // The last damaged text is still on disk here, so this save succeeds only because of the flag.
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
    // The flag allows the link itself to be replaced: afterwards the name holds a plain file and
    // the link's target still has its old text.
    ASSERT_TRUE(CourseStore::Save("linked", Sample(), error, true)) << error;
    EXPECT_EQ(Slurp(victim), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(CourseStore::PathFor("linked")));
}

TEST_F(CourseStoreTest, NamesStayInsideTheFolderAndEmptyCoursesAreNotSaved) {
    std::string error;
    // In turn: empty, a way out of the folder, a separator, a leading space, a dot, a line break,
    // and a name of 41 characters.
    for (const char* bad : {"", "../escape", "a/b", " lead", "dot.json", "x\n", "0123456789012345678901234567890123456789x"}) {
        EXPECT_FALSE(CourseStore::Save(bad, Sample(), error)) << bad;
        EXPECT_NE(error.find("expected a course name"), std::string::npos) << error;
    }
    // Where "../escape" would have landed, one level above levels/.
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/escape.json"));
    // The name is a good one, so the refusal can only come from the course having no pieces.
    EXPECT_FALSE(CourseStore::Save("empty", EditorCourse{}, error));
    EXPECT_EQ(error, "the course needs at least one road piece");
}

TEST_F(CourseStoreTest, RemoveDeletesOnlyThatCourseAndNeverWhatALinkPointsTo) {
    std::string error;
    // One name is the beginning of the other, so a removal that matched by prefix would take both.
    ASSERT_TRUE(CourseStore::Save("harbour", Sample(), error)) << error;
    ASSERT_TRUE(CourseStore::Save("harbour run", Sample(), error)) << error;
    testutil::TempDir elsewhere;
    const std::string victim = elsewhere / "victim.json";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, CourseStore::PathFor("linked"));

    EXPECT_TRUE(CourseStore::Remove("harbour", error)) << error;
    EXPECT_FALSE(std::filesystem::exists(CourseStore::PathFor("harbour")));
    EXPECT_TRUE(std::filesystem::exists(CourseStore::PathFor("harbour run")));
    // Removing a link takes away the link, not the file it leads to.
    EXPECT_TRUE(CourseStore::Remove("linked", error)) << error;
    EXPECT_EQ(Slurp(victim), "precious");
    EXPECT_FALSE(CourseStore::Remove("harbour", error)) << "already gone";
    EXPECT_NE(error.find("levels/harbour.json"), std::string::npos) << error;
    // A course is removed by its name, not its file name: the dot in "harbour run.json" is
    // refused, although that file exists.
    for (const char* bad : {"../harbour run", "harbour run.json", ""}) {
        EXPECT_FALSE(CourseStore::Remove(bad, error)) << bad;
        EXPECT_NE(error.find("expected a course name"), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::exists(CourseStore::PathFor("harbour run")));
}

TEST_F(CourseStoreTest, SavingAChangedLayoutRemovesItsResultsAndNothingElse) {
    // The first three flags set the scene on disk; `saved` and `resultsKept` are what must come of
    // it.
    struct Case {
        const char* what;
        std::function<void(EditorCourse&)> change;
        bool breakWrite;      // a directory in the way of the temporary file: the write fails
        bool damageFirst;     // the file on disk is damaged first, and replaced on purpose
        bool removeFirst;     // no file on disk: the first save under the name
        bool saved;
        bool resultsKept;
    };
    // Results belong to the layout, so a new title keeps them, while a piece more, a moved prop or
    // a longer straight clears them. A first save has no old layout to differ from and keeps them.
    // Replacing a damaged file clears them even though the pieces are the same as before, and a
    // failed write keeps them, because the old course is still the one on disk.
    const Case cases[] = {
        {"the same course again", [](EditorCourse&) {}, false, false, false, true, true},
        {"a new title only", [](EditorCourse& c) { c.title = "Harbour Sprint"; }, false, false, false, true, true},
        {"a first save under the name", [](EditorCourse& c) { c.Add(PieceKind::Coins); }, false, false, true, true, true},
        {"a piece more", [](EditorCourse& c) { c.Add(PieceKind::Coins); }, false, false, false, true, false},
        {"a prop moved", [](EditorCourse& c) { c.Select(2); c.MoveSelected({2, 0, 0}); }, false, false, false, true, false},
        {"a longer straight", [](EditorCourse& c) {
             c.Select(0);
             EditorPiece p = c.Pieces()[0];
             p.length += 5;
             c.ResizeSelected(p);
         }, false, false, false, true, false},
        {"a damaged file replaced", [](EditorCourse&) {}, false, true, false, true, false},
        {"a new layout whose write fails", [](EditorCourse& c) { c.Add(PieceKind::Coins); }, true, false, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh store for each case, so records from the case before cannot pass for kept ones.
        eng::Prefs::OpenInMemory();
        std::string error;
        ASSERT_TRUE(CourseStore::Save("harbour", Sample(), error)) << error;
        // The second course is the control: it gets the same results and must still have them at
        // the end.
        ASSERT_TRUE(CourseStore::Save("harbour run", Sample(), error)) << error;
        std::filesystem::create_directories(data.Path() + "/ghosts");
        for (const char* name : {"harbour", "harbour run"}) {
            ASSERT_TRUE(CourseRecords::Record(name, 48.27f, 2));
            std::ofstream(GhostStore::PathForCourse(name)) << "a kept run";
        }
        const std::string path = CourseStore::PathFor("harbour");
        // Done after the results are recorded, so this case has a best time, stars and a ghost but
        // no course file.
        if (k.removeFirst) std::filesystem::remove(path);
        if (k.damageFirst) std::ofstream(path) << "{\"index\": 0, \"objects\": [";
        // Read after any damage is done, so a failed write is compared with what was really there.
        const std::string before = Slurp(path);
        // This must match the temporary name Save uses for this process, or the write would not be
        // blocked. The directory is given a child because one that is not empty cannot be simply
        // removed or renamed over.
        const std::string blocker = path + ".tmp-" + std::to_string(::getpid());
        if (k.breakWrite) std::filesystem::create_directories(blocker + "/inside");

        EditorCourse c = Sample();
        k.change(c);
        CourseStore::SaveReport report;
        // `damageFirst` doubles as the permission to replace, so the other cases save without it.
        EXPECT_EQ(CourseStore::Save("harbour", c, error, k.damageFirst, &report), k.saved) << error;
        EXPECT_EQ(Slurp(path), k.saved ? c.ToText() : before);
        EXPECT_EQ(CourseRecords::BestMs("harbour").has_value(), k.resultsKept);
        EXPECT_EQ(CourseRecords::Stars("harbour"), k.resultsKept ? 2 : 0);
        EXPECT_EQ(std::filesystem::exists(GhostStore::PathForCourse("harbour")), k.resultsKept);
        // The report must agree with the disk: cleared exactly when the results are gone, and so
        // not after the failed write.
        EXPECT_EQ(report.resultsCleared, !k.resultsKept);
        EXPECT_FALSE(report.resultsStuck);
        // Another course's results are its own.
        EXPECT_EQ(CourseRecords::BestMs("harbour run"), 48270);
        EXPECT_EQ(CourseRecords::Stars("harbour run"), 2);
        EXPECT_TRUE(std::filesystem::exists(GhostStore::PathForCourse("harbour run")));
        std::filesystem::remove_all(blocker);
        std::filesystem::remove_all(data.Path() + "/levels");
        std::filesystem::remove_all(data.Path() + "/ghosts");
    }
    // Leaves an empty store behind, without the last case's records.
    eng::Prefs::OpenInMemory();
}
