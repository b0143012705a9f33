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
#include "engine/systems/ui/Text.h"
#include "game/scenes/editor/EditorController.h"
#include "game/scenes/editor/PieceSizer.h"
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

// The size buttons change the selected road piece by a step within its bounds, as one edit that
// undo takes back, and the drawn course follows; the label says the sizes.
TEST(EditorScene, TheSizeButtonsResizeTheSelectedRoadPieceWithinItsBounds) {
    EditorScene s;
    auto* sizer = eng::SceneManager::GetActiveScene().FindObjectOfType<PieceSizer>();
    ASSERT_NE(sizer, nullptr);
    for (const char* k : {"Straight", "Curve", "Ramp", "Landing", "Cannon"}) s.ed->AddPiece(k);
    const auto& pieces = EditorController::Session().Pieces();
    auto select = [&](int i) {
        EditorController::Session().Select(i);
        s.engine.Frame(1.0f / 60.0f);  // the label follows the selection
    };
    struct Case {
        int piece;
        void (PieceSizer::*press)();
        float EditorPiece::*size;
        float after;
    } cases[] = {
        {0, &PieceSizer::Longer, &EditorPiece::length, 45},
        {0, &PieceSizer::Shorter, &EditorPiece::length, 40},
        {1, &PieceSizer::Sharper, &EditorPiece::turn, 60},
        {1, &PieceSizer::Higher, &EditorPiece::height, 1},
        {2, &PieceSizer::WiderGap, &EditorPiece::gap, 14},
        {2, &PieceSizer::Lower, &EditorPiece::height, 4},
        {3, &PieceSizer::Higher, &EditorPiece::height, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        select(c.piece);
        (sizer->*c.press)();
        EXPECT_EQ(pieces[size_t(c.piece)].*c.size, c.after);
        EXPECT_EQ(s.Drawn(), EditorScene::Expected());
    }
    select(2);
    EXPECT_EQ(sizer->sizes->GetText(), "Ramp: 30 long, 4 high, gap 14");
    // Bounds: a ramp is at least 1 high, and a straight at least 10 long.
    for (int i = 0; i < 10; ++i) sizer->Lower();
    EXPECT_EQ(pieces[2].height, 1);
    EXPECT_EQ(s.ed->message, "It is as low as it goes");
    select(0);
    for (int i = 0; i < 20; ++i) sizer->Shorter();
    EXPECT_EQ(pieces[0].length, 10);
    // A prop has no sizes; a bend's climb is not a gap.
    select(4);
    sizer->Longer();
    EXPECT_EQ(s.ed->message, "Select a road piece to size it");
    select(1);
    sizer->WiderGap();
    EXPECT_EQ(s.ed->message, "A Curve has no such size");
    // Each press was one edit.
    select(0);
    s.ed->Undo();
    EXPECT_EQ(pieces[0].length, 15);
    EXPECT_EQ(s.Drawn(), EditorScene::Expected());
}
