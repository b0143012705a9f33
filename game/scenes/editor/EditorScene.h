#pragma once
// The "Editor" scene: the course drawn over the sea under a free camera (EditorCamera), the
// palette of pieces down the left (EditorPiece_<kind>), the tools along the bottom (OnBtn_Undo,
// OnBtn_Redo, OnBtn_Delete, OnBtn_SelectPrev, OnBtn_SelectNext, OnBtn_TurnLeft, OnBtn_TurnRight,
// OnBtn_Save, OnBtn_TestDrive, OnBtn_Verify), OnBtn_EditorBack at the top right, and one status
// line. EditorController does what the buttons ask.
namespace eng {
class Scene;
}

namespace game {

void BuildEditorScene(eng::Scene& scene);

}  // namespace game
