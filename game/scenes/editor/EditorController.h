#pragma once
// The "Editor" scene's controller: the palette and toolbar buttons call its methods by name, it
// edits the course (EditorCourse) and keeps the course drawn over the sea as it stands: every
// piece built from the same templates, at the same poses, as the level scene builds it.
//
// The course being edited lives for the whole run (Session()), so leaving the editor for a test
// drive or the menu and coming back finds it as it was.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/systems/platform/Translator.h"
#include "game/scenes/editor/CourseCheckRun.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/editor/EditorCamera.h"
#include "game/scenes/editor/EditorCourse.h"

namespace eng {
class InputField;
class Text;
}

namespace game {

class EditorController : public eng::Component {
public:
    // The course on the editor's desk.
    static EditorCourse& Session();
    // The name the course is saved under (DATA/levels/NAME.json).
    static std::string& SessionName();
    // The name whose file holds the desk's course (it was opened from there or saved there), ""
    // for none: a save under another name that finds a course there asks before replacing it.
    static std::string& SavedAs();

    eng::Ref<eng::Text> status;   // one line: what the last action did, or what went wrong
    eng::Ref<eng::Text> counter;  // "Pieces: N"
    eng::Ref<eng::GameObject> marker;  // stands on the selected piece
    eng::Ref<EditorCamera> camera;     // turned to each new piece
    eng::Ref<eng::GameObject> replaceButton;  // shown when a damaged file stands in the way of a save
    eng::Ref<eng::InputField> nameField;      // the course's name, typed by the player
    eng::Ref<eng::GameObject> openPanel;      // the list of saved courses to open
    eng::Ref<eng::GameObject> openList;       // its rows' parent

    // Script-visible state.
    int pieces = 0;
    int selected = -1;
    std::string message;
    int builds = 0;  // times the drawn course was rebuilt
    int autosaves = 0;  // times the course was autosaved
    // A changed course is autosaved this many seconds after its first unsaved change (to
    // DATA/editor/autosave.json, never over a course the player saved).
    float autosaveSeconds = 30;

    // Where the autosave goes.
    static std::string AutosavePath();
    // Puts the saved course `name` on the desk (its edit history starts afresh); saves go under
    // that name from then on. A course already on the desk is written to the autosave file
    // first, so nothing of it is lost. false with one message when the file does not read.
    static bool OpenOnDesk(const std::string& name, std::string& error);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The palette: lays a piece of the named kind ("Straight", "Cannon", ...).
    void AddPiece(const std::string& kind);
    void Undo();
    void Redo();
    void DeleteSelected();
    void SelectPrevious();
    void SelectNext();
    void RotateLeft();
    void RotateRight();
    // Turns the selected bend or loop the other way.
    void Mirror();
    void Save();
    // Reads the saved course of the session's name back onto the desk (an undo-free start).
    void Load();
    // Saves over a damaged file of the same name (after the player was told about it).
    void SaveReplacing();
    void Verify();
    // Says `text` on the status line (for the editor's other parts).
    void Tell(const std::string& text) { Say(text); }
    // Gives the selected piece these sizes (one edit); the pieces after it follow.
    void Resize(const EditorPiece& sizes);
    // The name field's edit: saves go under `name` from now on, when it is a good course name.
    void Rename(const std::string& name);
    // OPEN: the list of saved courses; a row puts its course on the desk.
    void ShowOpen();
    void HideOpen();
    void OpenCourse(int row);
    // NEW: an empty desk under a name no course has yet (the course on the desk goes to the
    // autosave file first).
    void NewCourse();
    // Script-visible: the courses the open list shows.
    int listed = 0;
    // Plays the course as it stands in the level scene; the run keeps nothing.
    void TestDrive();
    static constexpr const char* kVerifying = eng::TrMark("Verifying: the autopilot is driving the course");
    // Where a test drive's course is written (in the data folder's editor/).
    static std::string TestDrivePath();
    void Back();

    static void Describe(eng::ClassInfo<EditorController>& c);

private:
    bool Drivable(std::string& error);
    // "Saved as levels/NAME.json", and whether old results stayed behind.
    static std::string SavedText(const CourseStore::SaveReport& report);
    // The checker's autopilot on the course, while it runs (see Verify).
    std::unique_ptr<CourseCheckRun> check_;
    void Changed(const std::string& what);
    void Say(const std::string& text);
    void Rebuild();
    void MoveSelected(const eng::Vec3& delta);

    void Autosave();
    // Writes the desk's course to the autosave file; false with the reason.
    static bool WriteAutosave(std::string& error);

    void ClearDrawn();
    void ShowName();
    std::vector<std::string> openNames_;
    std::vector<eng::Ref<eng::GameObject>> openRows_;

    // The drawn course: level roots and their descriptors. A piece laid at the end only adds the
    // copies of its own objects; any other edit draws the course afresh.
    std::vector<eng::Ref<eng::GameObject>> drawn_;
    std::vector<EditorPiece> drawnPieces_;
    size_t drawnObjects_ = 0;
    bool dirty_ = false;      // changed since the last autosave
    float sinceAutosave_ = 0;  // unscaled seconds
};

}  // namespace game
