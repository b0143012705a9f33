/*
 * Builds the editor's scene from nothing: sky and sea, a free camera, a selection marker, the
 * controller, and then the canvas with its buttons, name field and list of saved courses. Nothing
 * here acts on a course. Buttons are bound to EditorController methods by name, and the objects
 * the controller must reach later (marker, camera, fields, panels) are handed to it as pointers.
 * The controller is therefore created before the interface, and a method renamed there has to be
 * renamed in the strings here.
 */
#include "game/scenes/editor/EditorScene.h"

#include <string>

#include "engine/base/MeshFactory.h"
#include "engine/scene/Scene.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/ui/RectMask.h"
#include "engine/systems/ui/ScrollRect.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/editor/EditorCamera.h"
#include "game/scenes/editor/EditorController.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using eng::GameObject;
using eng::UiFactory;
using eng::Vec2;

namespace {

// Makes a button that calls `method` on the controller, passing `arg` when one is given. The
// caption is the button's child named "Text"; if it is not found, the button still works and just
// keeps its default text style.
GameObject* ToolButton(eng::Transform& parent, EditorController& ed, const std::string& name, const std::string& method,
                       const std::string& label, const Vec2& anchor, const Vec2& pos, const Vec2& size,
                       const eng::Color& color, const eng::MethodArg& arg = {}) {
    GameObject* b = UiFactory::Button(parent, name, label, anchor, pos, size, color);
    b->GetComponent<eng::Button>()->Bind(&ed, method, arg);
    if (eng::Transform* t = b->transform().Find("Text"))
        if (auto* text = t->gameObject().GetComponent<eng::Text>()) {
            text->outline = true;
            text->fontSize = 22;
        }
    return b;
}

void BuildWorld(eng::Scene& s) {
    // The render settings are shared by the whole program, so they are reset first to drop what
    // another scene set. Done after the fog and sky lines, the reset would undo them.
    eng::RenderSettings::Reset();
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogDensity = 0.0015f;
    eng::RenderSettings::skybox = eng::RenderSettings::SkyClearDay();
    GameObject* sun = s.CreateObject("Sun");
    sun->AddComponent<eng::Light>()->intensity = 1.1f;
    sun->transform().SetRotation(eng::math::Euler(50, -30, 0));
    GameObject* water = s.CreateObject("Water");
    water->SetTag("water");
    water->AddComponent<eng::MeshRenderer>(eng::MeshFactory::WaterPlane(3000), eng::Material::Water({0.1f, 0.45f, 0.65f, 1}));
}

}  // namespace

void BuildEditorScene(eng::Scene& s) {
    BuildWorld(s);
    GameObject* camObj = s.CreateObject("EditorCamera");
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->farClipPlane = 3000;
    auto* freeCam = camObj->AddComponent<EditorCamera>();
    freeCam->Apply();

    GameObject* marker = s.CreateObject("SelectionMarker");
    marker->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box({3, 3, 3}), eng::Material::Glow({1, 0.82f, 0.15f, 1}));
    marker->SetActive(false);

    // Has to exist before the canvas below, because each button is bound to this object as it is
    // made.
    GameObject* edObj = s.CreateObject("EditorController");
    auto* ed = edObj->AddComponent<EditorController>();
    ed->marker = marker;
    ed->camera = freeCam;
    // On coming back to a course, the camera looks at its open end.
    freeCam->focus = LevelToWorld(EditorCourse::kCourseIndex, EditorController::Session().OpenEnd());
    // The focus has changed since the first Apply, so the camera is placed again.
    freeCam->Apply();

    GameObject* canvas = UiFactory::Canvas(s, "EditorCanvas", 5);
    eng::Transform& c = canvas->transform();
    // The palette down the left.
    GameObject* palette = UiFactory::Panel(c, "Palette", {0, 0.5f}, {10, 0}, {190, 690}, menuui::kCard);
    // Buttons are 46 high at a step of 51, which leaves 5 units between them: the third (i = 2)
    // sits at -132. The panel's height of 690 is fixed and does not follow the number of kinds, so
    // adding a kind means checking that its button still fits.
    const std::vector<PieceKind>& kinds = AllPieceKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // The kind's name serves as the caption, as the end of the object's name and as the
        // argument AddPiece receives, so it must be a name that can be turned back into a kind.
        const std::string name = PieceKindName(kinds[i]);
        const bool road = IsRoadPiece(kinds[i]);
        ToolButton(palette->transform(), *ed, "EditorPiece_" + name, "AddPiece", name, {0.5f, 1},
                   {0, -30.0f - float(i) * 51.0f}, {170, 46}, road ? menuui::kBlue : menuui::kOrange,
                   eng::MethodArg::String(name));
    }
    // The tools along the bottom.
    struct Tool {
        const char* name;
        const char* method;
        const char* label;
        eng::Color color;
    } tools[] = {
        {"OnBtn_Undo", "Undo", eng::TrMark("UNDO"), menuui::kGrey},
        {"OnBtn_Redo", "Redo", eng::TrMark("REDO"), menuui::kGrey},
        {"OnBtn_Delete", "DeleteSelected", eng::TrMark("DELETE"), menuui::kRed},
        {"OnBtn_SelectPrev", "SelectPrevious", "<", menuui::kGrey},
        {"OnBtn_SelectNext", "SelectNext", ">", menuui::kGrey},
        {"OnBtn_TurnLeft", "RotateLeft", eng::TrMark("TURN L"), menuui::kGrey},
        {"OnBtn_TurnRight", "RotateRight", eng::TrMark("TURN R"), menuui::kGrey},
        {"OnBtn_Mirror", "Mirror", eng::TrMark("MIRROR"), menuui::kGrey},
        {"OnBtn_Save", "Save", eng::TrMark("SAVE"), menuui::kGreen},
        {"OnBtn_Load", "Load", eng::TrMark("LOAD"), menuui::kGreen},
        {"OnBtn_TestDrive", "TestDrive", eng::TrMark("TEST DRIVE"), menuui::kGreen},
        {"OnBtn_Verify", "Verify", eng::TrMark("VERIFY"), menuui::kGreen},
    };
    // The palette covers 10 to 200 from the left edge, so the row of tools starts just right of
    // it.
    float x = 210;
    for (const Tool& t : tools) {
        // Captions of more than 6 characters get the wide button. "DELETE" has exactly 6 and stays
        // at 78, while "TEST DRIVE" has 10 and gets 112. The length is that of the text in the
        // table, not of a translation. With 6 units between buttons, the twelve tools end at 1246,
        // which matters when adding another.
        const float w = std::string(t.label).size() > 6 ? 112.0f : 78.0f;
        ToolButton(c, *ed, t.name, t.method, t.label, {0, 0}, {x, 14}, {w, 60}, t.color);
        x += w + 6;
    }
    ToolButton(c, *ed, "OnBtn_EditorBack", "Back", "BACK", {1, 1}, {-80, -45}, {130, 64}, menuui::kRed);
    // Asked for only when a damaged file of the same name stands in the way of a save.
    GameObject* replace = ToolButton(c, *ed, "OnBtn_SaveReplace", "SaveReplacing", "REPLACE DAMAGED FILE", {0.5f, 1},
                                     {100, -166}, {360, 56}, menuui::kRed);
    replace->SetActive(false);
    ed->replaceButton = replace;
    // The course's name (what it saves as), OPEN and NEW beside it.
    GameObject* field = UiFactory::Panel(c, "EditorCourseName", {0, 1}, {215, -12}, {360, 56}, eng::Color{1, 1, 1, 0.92f});
    auto* typed = UiFactory::Label(field->transform(), "Text", "", 30, {0.5f, 0.5f}, {0, 0}, {340, 50}, menuui::kNight,
                                   eng::TextAnchor::MiddleLeft)->GetComponent<eng::Text>();
    auto* hint = UiFactory::Label(field->transform(), "Placeholder", "course name", 28, {0.5f, 0.5f}, {0, 0}, {340, 50},
                                  eng::Color{0.3f, 0.34f, 0.45f, 1}, eng::TextAnchor::MiddleLeft)->GetComponent<eng::Text>();
    auto* input = field->AddComponent<eng::InputField>();
    // The typed text and the hint are two labels laid over the same box; the input field needs
    // both to show one in place of the other.
    input->textComponent = typed;
    input->placeholder = hint;
    // Taken from the store's own limit, so the field and the store cannot drift apart on how long
    // a name may be.
    input->characterLimit = int(CourseStore::kMaxNameLength);
    ed->nameField = input;
    // Placed by hand after the name field: that ends at 215 + 360 = 575, OPEN starts at 585 and
    // ends at 685, and NEW starts at 691. Widening one means moving those after it.
    ToolButton(c, *ed, "OnBtn_Open", "ShowOpen", "OPEN", {0, 1}, {585, -12}, {100, 56}, menuui::kGreen);
    ToolButton(c, *ed, "OnBtn_New", "NewCourse", "NEW", {0, 1}, {691, -12}, {90, 56}, menuui::kGrey);
    // What happened last, and the course's size.
    ed->status = UiFactory::Label(c, "EditorStatus", "", 26, {0.5f, 1}, {100, -84}, {820, 40})->GetComponent<eng::Text>();
    ed->counter = UiFactory::Label(c, "EditorCounter", "", 22, {0.5f, 1}, {100, -122}, {820, 34})->GetComponent<eng::Text>();
    ed->status->outline = ed->counter->outline = true;

    // OPEN's list of the saved courses.
    GameObject* open = UiFactory::Panel(c, "EditorOpen_panel", {0.5f, 0.5f}, {100, -60}, {600, 440}, menuui::kCard);
    UiFactory::Label(open->transform(), "EditorOpenTitle", "OPEN A COURSE", 34, {0.5f, 1}, {0, -12}, {560, 50}, menuui::kGold)
        ->GetComponent<eng::Text>()
        ->outline = true;
    // The view is the fixed window that clips, and the list is its child that the scroll moves
    // behind it. The list is left empty here and handed to the controller as openList; its
    // starting height equals the view's, so there is nothing to scroll yet.
    GameObject* view = UiFactory::Widget(open->transform(), "EditorOpenView", {0.5f, 0.5f}, {0, -6}, {560, 290});
    view->AddComponent<eng::RectMask>();
    view->AddComponent<eng::Image>(eng::Color{1, 1, 1, 0.04f}, "rounded");
    GameObject* list = UiFactory::Widget(view->transform(), "EditorOpenList", {0.5f, 1}, {0, 0}, {540, 290});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = list->GetComponent<eng::RectTransform>();
    ed->openList = list;
    ToolButton(open->transform(), *ed, "OnBtn_OpenClose", "HideOpen", "CLOSE", {0.5f, 0}, {0, 14}, {180, 54}, menuui::kRed);
    ed->openPanel = open;
    open->SetActive(false);
}

}  // namespace game
