// The "Editor" scene draws the course as it stands after every kind of edit: pieces laid at the
// end add only their own copies, and any other edit draws it afresh, so the drawn objects always
// match the course's level, object for object.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/editor/EditorController.h"
#include "game/scenes/BuildList.h"
#include "game/vehicle/CrossSceneState.h"

using namespace game;

namespace {

struct EditorScene {
    CrossSceneState::Guard crossScene;
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    EditorController* ed = nullptr;
    EditorScene() {
        eng::Prefs::OpenInMemory();
        EditorController::Session().Clear();
        InstallBuildList(engine.Scenes());
        engine.Scenes().LoadNow("Editor");
        engine.Frame(1.0f / 60.0f);
        ed = eng::SceneManager::GetActiveScene().FindObjectOfType<EditorController>();
    }
    ~EditorScene() { EditorController::Session().Clear(); }
    // The copies under the drawn level roots, by template name, in order.
    std::vector<std::string> Drawn() {
        engine.Frame(1.0f / 60.0f);  // destroyed objects go at the end of the frame
        std::vector<std::string> names;
        for (eng::GameObject* root : eng::SceneManager::GetActiveScene().RootObjects()) {
            if (root->Name() != "Level_0" || !root->ActiveInHierarchy()) continue;
            for (int i = 0; i < root->transform().ChildCount(); ++i) names.push_back(root->transform().GetChild(i)->gameObject().Name());
        }
        return names;
    }
    static std::vector<std::string> Expected() {
        std::vector<std::string> names;
        for (const LevelPlacement& p : EditorController::Session().Export().objects) names.push_back(p.templateName + "(Clone)");
        return names;
    }
};

}  // namespace

TEST(EditorScene, TheDrawnCourseMatchesTheCourseAfterEveryKindOfEdit) {
    EditorScene s;
    ASSERT_NE(s.ed, nullptr);
    EXPECT_EQ(s.Drawn(), EditorScene::Expected());
    struct Step {
        const char* what;
        std::function<void(EditorController&)> edit;
    } steps[] = {
        {"lay a straight", [](EditorController& e) { e.AddPiece("Straight"); }},
        {"lay a ramp", [](EditorController& e) { e.AddPiece("Ramp"); }},
        {"lay a landing", [](EditorController& e) { e.AddPiece("Landing"); }},
        {"lay a cannon", [](EditorController& e) { e.AddPiece("Cannon"); }},
        {"turn it", [](EditorController& e) { e.RotateRight(); }},
        {"undo the turn", [](EditorController& e) { e.Undo(); }},
        {"undo the cannon", [](EditorController& e) { e.Undo(); }},
        {"redo it", [](EditorController& e) { e.Redo(); }},
        {"select the ramp", [](EditorController& e) { e.SelectNext(); e.SelectNext(); }},
        {"delete it", [](EditorController& e) { e.DeleteSelected(); }},
        {"lay the finish", [](EditorController& e) { e.AddPiece("Finish"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.edit(*s.ed);
        EXPECT_EQ(s.Drawn(), EditorScene::Expected());
    }
    EXPECT_EQ(s.ed->pieces, 4);
}
