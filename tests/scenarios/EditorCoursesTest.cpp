// The editor's courses by name: the name field says what a save writes, OPEN lists the saved
// courses and puts one on the desk (the desk's course kept in the autosave first), NEW starts an
// empty one, and neither a damaged file nor another course is written over without a yes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/storage/DataPaths.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/InputField.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/editor/EditorController.h"
#include "game/scenes/BuildList.h"
#include "game/vehicle/CrossSceneState.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// Returns the whole file byte for byte. A file that cannot be opened gives an empty string, so
// comparing it with a course's text fails without a crash.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Members are destroyed in reverse order, so the editor's engine goes before the temporary folder
// it writes to, and the cross-scene guard goes last.
struct EditorCourses : ::testing::Test {
    CrossSceneState::Guard crossScene;
    testutil::TempDir data;
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    EditorController* ed = nullptr;
    void SetUp() override {
        eng::DataPaths::SetRoot(data.Path());
        eng::Prefs::OpenInMemory();
        // The session, its name and its saved-as mark are static and outlive a test, so they are
        // reset before the scene loads; otherwise the editor would open with the course of an
        // earlier test on its desk.
        EditorController::Session().Clear();
        EditorController::SessionName() = "my course";
        EditorController::SavedAs().clear();
        InstallBuildList(engine.Scenes());
        engine.Scenes().LoadNow("Editor");
        engine.Frame(1.0f / 60.0f);
        ed = eng::SceneManager::GetActiveScene().FindObjectOfType<EditorController>();
        ASSERT_NE(ed, nullptr);
        ASSERT_TRUE(ed->nameField);
    }
    // Runs while the members still exist: the statics are reset for whatever test comes next, and
    // the data root is taken off the folder before that folder goes.
    void TearDown() override {
        EditorController::Session().Clear();
        EditorController::SessionName() = "my course";
        EditorController::SavedAs().clear();
        eng::DataPaths::SetRoot("");
    }
    // Goes through the field and its submit, as a player does, so the name check runs; writing
    // SessionName directly would pass it by.
    void Type(const std::string& name) {
        ed->nameField->SetText(name);
        ed->nameField->Submit();
    }
    void Lay(std::initializer_list<const char*> kinds) {
        for (const char* k : kinds) ed->AddPiece(k);
    }
};

}  // namespace

TEST_F(EditorCourses, TheNameFieldSaysWhereASaveGoesAndRefusesABadName) {
    EXPECT_EQ(ed->nameField->GetText(), "my course");
    Type("harbour run");
    EXPECT_EQ(EditorController::SessionName(), "harbour run");
    // After each refusal both the session and the field must show the last good name, so a bad
    // name cannot linger on screen while saves go elsewhere.
    for (const char* bad : {"../escape", "a/b", "", "x.json"}) {
        Type(bad);
        EXPECT_EQ(EditorController::SessionName(), "harbour run") << bad;
        EXPECT_EQ(ed->nameField->GetText(), "harbour run") << bad;
        EXPECT_NE(ed->message.find("expected a course name"), std::string::npos) << ed->message;
    }
    Lay({"Straight", "Finish"});
    ed->Save();
    EXPECT_EQ(ed->message, "Saved as levels/harbour run.json");
    EXPECT_TRUE(std::filesystem::exists(data / "levels/harbour run.json"));
    // Where "../escape" would have landed: levels/../escape.json is escape.json in the data folder
    // itself.
    EXPECT_FALSE(std::filesystem::exists(data / "escape.json"));
}

TEST_F(EditorCourses, OpenListsTheSavedCoursesAndPutsOneOnTheDeskKeepingTheOldDesk) {
    Type("harbour run");
    Lay({"Straight", "Ramp", "Landing", "Finish"});
    ed->Save();
    ed->NewCourse();
    EXPECT_EQ(ed->pieces, 0);
    EXPECT_EQ(EditorController::SessionName(), "my course");
    Lay({"Straight", "Finish"});
    ed->Save();
    // Makes three pieces on the desk against two in the saved file, so the autosave checked below
    // can be told from a copy of that file.
    Lay({"Straight"});  // a change not saved
    ed->ShowOpen();
    EXPECT_EQ(ed->listed, 2);
    // Entry 0 must be "harbour run", so the test also depends on the order of the list.
    ed->OpenCourse(0);
    EXPECT_EQ(EditorController::SessionName(), "harbour run");
    EXPECT_EQ(ed->nameField->GetText(), "harbour run");
    // Four pieces are the harbour course; three would mean that the old desk was still there.
    EXPECT_EQ(ed->pieces, 4);
    EXPECT_EQ(ed->message, "Opened levels/harbour run.json");
    // The desk's unsaved course went to the autosave, three pieces and all.
    EditorCourse kept;
    std::string error;
    ASSERT_TRUE(CourseStore::LoadFile(EditorController::AutosavePath(), kept, error)) << error;
    EXPECT_EQ(kept.Pieces().size(), 3u);
    // NEW picks a name no course has.
    ed->NewCourse();
    // By now "my course" is a saved file, so the name gets a number. The first NewCourse above
    // could still use it plain, as only "harbour run" had been saved.
    EXPECT_EQ(EditorController::SessionName(), "my course 2");
}

TEST_F(EditorCourses, ADamagedFileGivesAMessageAndIsNeverWrittenOverWithoutAYes) {
    std::filesystem::create_directories(data / "levels");
    const std::string broken = data / "levels/broken.json";
    // JSON cut off in the middle of its array. The stream is a temporary that closes at the end of
    // this statement, so the file is complete on disk before the editor looks at it.
    std::ofstream(broken) << "{\"index\": 0, \"objects\": [";
    Lay({"Straight", "Finish"});
    ed->ShowOpen();
    // The damaged file is listed like the others; the damage is reported only when it is opened.
    ASSERT_EQ(ed->listed, 1);
    ed->OpenCourse(0);
    EXPECT_NE(ed->message.find("broken.json"), std::string::npos) << ed->message;
    EXPECT_EQ(ed->pieces, 2) << "the desk keeps its course";
    EXPECT_EQ(EditorController::SessionName(), "my course");
    // Giving the desk the name of an existing file is not yet a yes: the save below must leave the
    // file as it was and offer the replace button.
    Type("broken");
    ed->Save();
    EXPECT_EQ(Slurp(broken), "{\"index\": 0, \"objects\": [");
    ASSERT_TRUE(ed->replaceButton);
    EXPECT_TRUE(ed->replaceButton->ActiveSelf());
    ed->SaveReplacing();
    // After the yes the file holds exactly the desk's course, with nothing left of the damaged
    // text.
    EXPECT_EQ(Slurp(broken), EditorController::Session().ToText());
}

TEST_F(EditorCourses, AnotherCourseOfTheSameNameIsOnlyReplacedWhenThePlayerSaysSo) {
    Type("harbour run");
    Lay({"Straight", "Ramp", "Landing", "Finish"});
    ed->Save();
    // The file as first saved, kept to prove that the refused save below changes nothing in it.
    const std::string harbour = Slurp(CourseStore::PathFor("harbour run"));
    ed->NewCourse();
    Lay({"Straight", "Finish"});
    // Typed after NewCourse, which sets a name of its own. The desk now bears the file's name
    // without having been opened from it or saved to it, which is what makes it another course.
    Type("harbour run");
    ed->Save();
    EXPECT_EQ(Slurp(CourseStore::PathFor("harbour run")), harbour);
    EXPECT_NE(ed->message.find("is another course"), std::string::npos) << ed->message;
    EXPECT_TRUE(ed->replaceButton->ActiveSelf());
    ed->SaveReplacing();
    EXPECT_EQ(Slurp(CourseStore::PathFor("harbour run")), EditorController::Session().ToText());
    // From then on the desk is that file: saving again needs no question.
    ed->AddPiece("Straight");
    ed->Save();
    EXPECT_EQ(ed->message, "Saved as levels/harbour run.json");
}
