#include "game/scenes/editor/EditorController.h"

#include <algorithm>
#include <filesystem>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/SafeFile.h"
#include "engine/runtime/Time.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/DataPaths.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/CourseLaunch.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/RunState.h"
#include "game/stunt/GenerateLevel.h"

namespace game {

EditorCourse& EditorController::Session() {
    static EditorCourse course;
    return course;
}

std::string& EditorController::SessionName() {
    static std::string name = "my course";
    return name;
}

std::string& EditorController::SavedAs() {
    static std::string name;
    return name;
}

void EditorController::OnStart() {
    // Back from a test drive (or in from anywhere): the next "GamePlay" plays the careers again.
    const bool fromTestDrive = CurrentRun().launch.gamePlay.testDrive;
    CurrentRun().launch.gamePlay.testDrive = false;
    CurrentRun().launch.gamePlay.skipIntro = false;
    CurrentRun().launch.gamePlay.courseFile.clear();
    Changed(fromTestDrive                    ? eng::TrMark("Back from the test drive")
            : Session().Pieces().empty() ? eng::TrMark("Pick a piece to start the course")
                                         : eng::TrMark("Back at the course"));
    dirty_ = false;  // nothing changed yet
    if (nameField) nameField->onEndEdit.Connect([this](const std::string& typed) { Rename(typed); });
    ShowName();
    HideOpen();
}

void EditorController::ShowName() {
    if (nameField) nameField->SetText(SessionName());
}

void EditorController::Rename(const std::string& name) {
    std::string error;
    if (name == SessionName()) return;
    if (!CourseStore::ValidName(name, error)) {
        ShowName();  // the name stays what it was
        return Say(error);
    }
    SessionName() = name;
    if (replaceButton) replaceButton->SetActive(false);  // that question was about the old name's file
    Say(eng::TrFill("Saves go to levels/%s.json", {name}));
}

void EditorController::ShowOpen() {
    for (auto& r : openRows_)
        if (r) {
            r->SetActive(false);
            eng::Destroy(r.Get());
        }
    openRows_.clear();
    openNames_ = CourseStore::List();
    listed = int(openNames_.size());
    if (openList)
        for (size_t i = 0; i < openNames_.size(); ++i) {
            eng::GameObject* row = eng::UiFactory::Button(openList->transform(), "OpenCourse_" + std::to_string(i), openNames_[i],
                                                          {0.5f, 1}, {0, -8 - 56.0f * float(i)}, {520, 50}, menuui::kBlue);
            row->GetComponent<eng::Button>()->Bind(this, "OpenCourse", eng::MethodArg::Int(int(i)));
            // The name as it is: a course named like one of the game's words is not translated.
            if (eng::Transform* t = row->transform().Find("Text"))
                if (auto* text = t->gameObject().GetComponent<eng::Text>()) text->SetText(openNames_[i]);
            openRows_.push_back(row);
        }
    if (auto* rt = openList ? openList->GetComponent<eng::RectTransform>() : nullptr)
        rt->sizeDelta = {540, std::max(290.0f, 16 + 56.0f * float(openNames_.size()))};
    if (openPanel) openPanel->SetActive(true);
    Say(openNames_.empty() ? eng::TrMark("No saved courses yet") : eng::TrMark("Pick a course to open"));
}

void EditorController::HideOpen() {
    if (openPanel) openPanel->SetActive(false);
}

void EditorController::OpenCourse(int row) {
    if (row < 0 || row >= int(openNames_.size())) return;
    const std::string name = openNames_[size_t(row)];
    std::string error;
    // A file that does not read stays as it is and the desk keeps its course.
    if (!OpenOnDesk(name, error)) return Say(error);
    HideOpen();
    ShowName();
    if (replaceButton) replaceButton->SetActive(false);
    Changed(eng::TrFill("Opened levels/%s.json", {name}));
    dirty_ = false;  // as saved
    if (camera) camera->focus = LevelToWorld(EditorCourse::kCourseIndex, Session().OpenEnd());
}

void EditorController::NewCourse() {
    std::string error;
    if (!Session().Pieces().empty() && !WriteAutosave(error)) return Say(eng::TrFill("The course on the desk could not be kept: %s", {error}));
    std::string name = "my course";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(CourseStore::PathFor(name), ec)) && n < 1000; ++n)
        name = "my course " + std::to_string(n);
    Session().Clear();
    SessionName() = name;
    SavedAs().clear();
    ShowName();
    HideOpen();
    if (replaceButton) replaceButton->SetActive(false);
    Changed(eng::TrFill("A new course: it saves as levels/%s.json", {name}));
    dirty_ = false;
}

void EditorController::OnDestroy() { ClearDrawn(); }

void EditorController::ClearDrawn() {
    for (auto& o : drawn_)
        if (o) eng::Destroy(o.Get());
    drawn_.clear();
    drawnPieces_.clear();
    drawnObjects_ = 0;
}

void EditorController::OnUpdate() {
    sinceAutosave_ += eng::Time::UnscaledDeltaTime();
    if (dirty_ && sinceAutosave_ >= autosaveSeconds) Autosave();
    if (std::string result; check_ && check_->Poll(result)) {
        // A drive that went wrong selects the piece where it did, so the marker stands on it.
        const int piece = check_->FailedPieceOfLastCheck() - 1;
        if (piece >= 0 && piece < int(Session().Pieces().size())) {
            Session().Select(piece);
            Changed("");
        }
        Say(result);
    }
    // Keys beside the buttons: Ctrl+Z / Ctrl+Y, Delete, Tab through the pieces, the arrows to
    // step the selected prop (in its own frame).
    using eng::Input;
    using eng::Key;
    const bool ctrl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    if (ctrl && Input::GetKeyDown(Key::Z)) Undo();
    if (ctrl && Input::GetKeyDown(Key::Y)) Redo();
    if (Input::GetKeyDown(Key::Delete) || Input::GetKeyDown(Key::Backspace)) DeleteSelected();
    if (Input::GetKeyDown(Key::Tab)) SelectNext();
    if (Input::GetKeyDown(Key::Up)) MoveSelected({0, 0, 2});
    if (Input::GetKeyDown(Key::Down)) MoveSelected({0, 0, -2});
    if (Input::GetKeyDown(Key::Left)) MoveSelected({-2, 0, 0});
    if (Input::GetKeyDown(Key::Right)) MoveSelected({2, 0, 0});
}

void EditorController::AddPiece(const std::string& kind) {
    PieceKind k;
    if (!PieceKindFromName(kind, k)) {
        Say(eng::TrFill("No such piece: %s", {kind}));
        return;
    }
    if (!Session().Add(k)) {
        Say(eng::TrFill("The course is full (%d pieces)", {std::to_string(EditorCourse::kMaxPieces)}));
        return;
    }
    Changed(eng::TrFill("%s added", {eng::Tr(PieceKindName(k))}));
    // The camera follows the course as it grows.
    if (camera)
        camera->focus = LevelToWorld(EditorCourse::kCourseIndex,
                                     IsRoadPiece(k) ? Session().OpenEnd() : Session().Pieces().back().position);
}

void EditorController::Undo() {
    if (Session().Undo()) Changed(eng::TrMark("Undone"));
    else Say(eng::TrMark("Nothing to undo"));
}

void EditorController::Redo() {
    if (Session().Redo()) Changed(eng::TrMark("Redone"));
    else Say(eng::TrMark("Nothing to redo"));
}

void EditorController::DeleteSelected() {
    if (Session().DeleteSelected()) Changed(eng::TrMark("Piece deleted"));
    else Say(eng::TrMark("Select a piece first"));
}

void EditorController::SelectPrevious() {
    EditorCourse& c = Session();
    if (c.Pieces().empty()) return;
    const int n = int(c.Pieces().size());
    c.Select(c.Selected() <= 0 ? n - 1 : c.Selected() - 1);
    Changed("");
}

void EditorController::SelectNext() {
    EditorCourse& c = Session();
    if (c.Pieces().empty()) return;
    c.Select((c.Selected() + 1) % int(c.Pieces().size()));
    Changed("");
}

void EditorController::RotateLeft() {
    if (Session().RotateSelected(-15)) Changed(eng::TrMark("Turned"));
    else Say(eng::TrMark("Only props turn: road pieces follow the road"));
}

void EditorController::RotateRight() {
    if (Session().RotateSelected(15)) Changed(eng::TrMark("Turned"));
    else Say(eng::TrMark("Only props turn: road pieces follow the road"));
}

void EditorController::MoveSelected(const eng::Vec3& delta) {
    // In the prop's own frame: left and right step it across the way it faces, up and down along
    // it, so a prop laid on the road steps off its side whichever way the road runs.
    EditorCourse& c = Session();
    if (c.Selected() < 0) return;
    const float r = c.Pieces()[c.Selected()].yaw * eng::math::kDeg2Rad;
    const eng::Vec3 world{std::cos(r) * delta.x + std::sin(r) * delta.z, delta.y, -std::sin(r) * delta.x + std::cos(r) * delta.z};
    if (c.MoveSelected(world)) Changed("");
}

void EditorController::Save() {
    std::string error;
    // Another course already saved under this name is only replaced when the player says so.
    std::error_code ec;
    if (SavedAs() != SessionName() && std::filesystem::exists(std::filesystem::symlink_status(CourseStore::PathFor(SessionName()), ec))) {
        LevelFile there;
        if (CourseStore::ReadLevel(CourseStore::PathFor(SessionName()), there, error)) {
            Say(eng::TrFill("levels/%s.json is another course: REPLACE writes over it, or pick another name", {SessionName()}));
            if (replaceButton) replaceButton->SetActive(true);
            return;
        }
    }
    CourseStore::SaveReport report;
    const bool saved = CourseStore::Save(SessionName(), Session(), error, false, &report);
    if (saved) SavedAs() = SessionName();
    Say(saved ? SavedText(report) : error);
    // A damaged file is only replaced when the player asks, with the button shown now.
    if (replaceButton) replaceButton->SetActive(report.damaged);
}

std::string EditorController::SavedText(const CourseStore::SaveReport& report) {
    // The new layout is saved either way; results of the old one that stayed are worth a word.
    std::string text = eng::TrFill("Saved as levels/%s.json", {SessionName()});
    if (report.resultsStuck) text += "; " + eng::Tr("its results could not all be removed");
    return text;
}

void EditorController::Load() {
    std::string error;
    EditorCourse loaded;
    if (!CourseStore::Load(SessionName(), loaded, error)) return Say(error);
    Session() = std::move(loaded);
    SavedAs() = SessionName();
    Changed(eng::TrFill("Loaded levels/%s.json", {SessionName()}));
}

void EditorController::SaveReplacing() {
    std::string error;
    CourseStore::SaveReport report;
    if (CourseStore::Save(SessionName(), Session(), error, true, &report)) {
        SavedAs() = SessionName();
        Say(SavedText(report));
    } else {
        Say(error);
    }
    if (replaceButton) replaceButton->SetActive(false);
}

void EditorController::Resize(const EditorPiece& sizes) {
    if (Session().ResizeSelected(sizes)) Changed("Resized");
}

void EditorController::Mirror() {
    EditorCourse& c = Session();
    const int s = c.Selected();
    if (s < 0 || (c.Pieces()[s].kind != PieceKind::Curve && c.Pieces()[s].kind != PieceKind::Loop))
        return Say(eng::TrMark("Select a bend or a loop to turn it the other way"));
    EditorPiece p = c.Pieces()[s];
    p.turn = -p.turn;
    c.ResizeSelected(p);
    Changed(p.turn < 0 ? eng::TrMark("Now turns left") : eng::TrMark("Now turns right"));
}

bool EditorController::Drivable(std::string& error) {
    // The checks a course needs before it can be driven: what the level reader takes, a finish.
    const LevelFile lf = Session().Export();
    LevelFile check;
    if (lf.route.size() < 2) {
        error = eng::Tr("Lay a road piece first");
        return false;
    }
    if (!LevelFile::Parse(Session().ToText(), "course", check, error) || !ValidateLevel(check, error)) return false;
    const bool finish = std::any_of(lf.objects.begin(), lf.objects.end(),
                                    [](const LevelPlacement& p) { return p.templateName == "FinishLine"; });
    if (!finish) error = eng::Tr("The course has no finish yet");
    return finish;
}

void EditorController::Verify() {
    // The level checker's autopilot drives the course in a process of its own, so the editor
    // goes on while it does; the answer comes up in the status line when it is done.
    if (check_ && check_->Running()) return Say(kVerifying);
    std::string error;
    if (!Drivable(error)) return Say(error);
    const std::string path = eng::DataPaths::Root() + "/editor/verify.json";
    const std::string text = Session().ToText();
    if (!eng::SafeFile::MakeFolders(eng::DataPaths::Root(), "editor", error) ||
        !eng::SafeFile::Replace(path, text.data(), text.size(), error))
        return Say(eng::TrFill("Verify: %s", {error}));
    check_ = std::make_unique<CourseCheckRun>();
    if (!check_->Start(CourseCheckRun::CheckerPath(), path, error)) return Say(error);
    Say(kVerifying);
}

std::string EditorController::TestDrivePath() { return eng::DataPaths::Root() + "/editor/testdrive.json"; }

void EditorController::TestDrive() {
    std::string error;
    if (!Drivable(error)) return Say(error);
    // The course as it stands goes to a file of its own (never over a saved course), which the
    // level scene reads as it reads a saved one. The desk keeps the course for the way back.
    const std::string text = Session().ToText();
    if (!eng::SafeFile::MakeFolders(eng::DataPaths::Root(), "editor", error) ||
        !eng::SafeFile::Replace(TestDrivePath(), text.data(), text.size(), error))
        return Say(eng::TrFill("Test drive: %s", {error}));
    if (!PrepareCourse(TestDrivePath(), -1, CurrentRun().launch.gamePlay.autopilot, error)) return Say(error);
    CurrentRun().launch.gamePlay.skipIntro = true;
    CurrentRun().launch.gamePlay.testDrive = true;
    Say(eng::TrMark("Test drive"));
    eng::SceneManager::LoadSceneAsync("GamePlay");
}

void EditorController::Back() { eng::SceneManager::LoadSceneAsync("MainMenu"); }

void EditorController::Say(const std::string& text) {
    message = text;
    if (!text.empty()) eng::Log::Info("Editor: ", text);
    // Shown in the player's language when it is one of the editor's own messages.
    if (status) status->SetTextId(text);
}

std::string EditorController::AutosavePath() { return eng::DataPaths::Root() + "/editor/autosave.json"; }

bool EditorController::WriteAutosave(std::string& error) {
    const std::string text = Session().ToText();
    return eng::SafeFile::MakeFolders(eng::DataPaths::Root(), "editor", error) &&
           eng::SafeFile::Replace(AutosavePath(), text.data(), text.size(), error);
}

void EditorController::Autosave() {
    sinceAutosave_ = 0;
    dirty_ = false;
    std::string error;
    if (!WriteAutosave(error)) {
        eng::Log::Warning("Editor: autosave failed: ", error);
        return;
    }
    ++autosaves;
}

bool EditorController::OpenOnDesk(const std::string& name, std::string& error) {
    EditorCourse loaded;
    if (!CourseStore::Load(name, loaded, error)) return false;
    if (!Session().Pieces().empty() && !WriteAutosave(error)) {
        error = "The course on the desk could not be kept: " + error;
        return false;
    }
    Session() = std::move(loaded);
    SessionName() = name;
    SavedAs() = name;
    return true;
}

void EditorController::Changed(const std::string& what) {
    // The first change since the last autosave starts the count.
    if (!dirty_) sinceAutosave_ = 0;
    dirty_ = true;
    Rebuild();
    const EditorCourse& c = Session();
    pieces = int(c.Pieces().size());
    selected = c.Selected();
    if (counter)
        counter->SetTextMaker([n = pieces, at = selected, kind = selected >= 0 ? PieceKindName(c.Pieces()[selected].kind) : ""] {
            std::string line = eng::TrFill("Pieces: %d", {std::to_string(n)});
            if (at >= 0) line += "   " + eng::TrFill("Selected: %d %s", {std::to_string(at + 1), kind});
            return line;
        });
    if (!what.empty()) Say(what);
}

void EditorController::Rebuild() {
    // The course drawn as the level scene builds it: the same descriptor, the same copies.
    const EditorCourse& c = Session();
    const LevelFile& laid = c.LaidOut();
    const std::vector<EditorPiece>& now = c.Pieces();
    // Pieces laid at the end leave every object before them as it was: only the new ones are
    // copied in.
    const bool appended = now.size() >= drawnPieces_.size() && laid.objects.size() >= drawnObjects_ &&
                          std::equal(drawnPieces_.begin(), drawnPieces_.end(), now.begin());
    if (!appended) ClearDrawn();
    const size_t from = drawnObjects_;
    drawnPieces_.insert(drawnPieces_.end(), now.begin() + long(drawnPieces_.size()), now.end());
    drawnObjects_ = laid.objects.size();
    if (from < laid.objects.size() || drawn_.empty()) {
        // The new objects only, drawn as the level scene builds them (the route is for driving).
        LevelFile lf;
        lf.path = "course";
        lf.index = laid.index;
        lf.look = laid.look;
        lf.objects.assign(laid.objects.begin() + long(from), laid.objects.end());
        std::string error;
        eng::GameObject* desc = BuildLevelDescriptor(eng::SceneManager::GetActiveScene(), lf, error);
        if (!desc) {
            ClearDrawn();
            Say(error);
            return;
        }
        CurrentRun().level.Current_Level = lf.index;
        drawn_.push_back(desc);
        drawn_.push_back(desc->GetComponent<GenerateLevel>()->GenerateObjectsandTransform());
        ++builds;
    }
    if (marker) {
        const int s = c.Selected();
        marker->SetActive(s >= 0);
        if (s >= 0) marker->transform().SetPosition(LevelToWorld(laid.index, c.StartOf(s)) + eng::Vec3(0, 3, 0));
    }
}

void EditorController::Describe(eng::ClassInfo<EditorController>& c) {
    c.Field("pieces", &EditorController::pieces)
        .Field("selected", &EditorController::selected)
        .Field("message", &EditorController::message)
        .Field("builds", &EditorController::builds)
        .Field("autosaves", &EditorController::autosaves)
        .Field("autosaveSeconds", &EditorController::autosaveSeconds)
        .Field("status", &EditorController::status)
        .Field("counter", &EditorController::counter)
        .Field("marker", &EditorController::marker)
        .Field("camera", &EditorController::camera)
        .Field("replaceButton", &EditorController::replaceButton)
        .Field("nameField", &EditorController::nameField)
        .Field("openPanel", &EditorController::openPanel)
        .Field("openList", &EditorController::openList)
        .Field("listed", &EditorController::listed)
        .Method("Rename", &EditorController::Rename)
        .Method("ShowOpen", &EditorController::ShowOpen)
        .Method("HideOpen", &EditorController::HideOpen)
        .Method("OpenCourse", &EditorController::OpenCourse)
        .Method("NewCourse", &EditorController::NewCourse)
        .Method("Mirror", &EditorController::Mirror)
        .Method("AddPiece", &EditorController::AddPiece)
        .Method("Undo", &EditorController::Undo)
        .Method("Redo", &EditorController::Redo)
        .Method("DeleteSelected", &EditorController::DeleteSelected)
        .Method("SelectPrevious", &EditorController::SelectPrevious)
        .Method("SelectNext", &EditorController::SelectNext)
        .Method("RotateLeft", &EditorController::RotateLeft)
        .Method("RotateRight", &EditorController::RotateRight)
        .Method("Save", &EditorController::Save)
        .Method("Load", &EditorController::Load)
        .Method("SaveReplacing", &EditorController::SaveReplacing)
        .Method("Verify", &EditorController::Verify)
        .Method("TestDrive", &EditorController::TestDrive)
        .Method("Back", &EditorController::Back);
}

}  // namespace game
