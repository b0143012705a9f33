/*
 * Builds the course editor's scene in code: surroundings, free camera, selection marker,
 * controller and the interface over them. The controller is made before the canvas because each
 * button binds to it by method name. References then run the other way too: the controller is
 * given the marker, camera, replace button and two text labels. The open end of the session's
 * course decides where the camera first looks.
 */
#include "game/editor/EditorScene.h"

#include <string>

#include "engine/base/MeshFactory.h"
#include "engine/scene/Scene.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/editor/EditorCamera.h"
#include "game/editor/EditorController.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using eng::GameObject;
using eng::UiFactory;
using eng::Vec2;

namespace {

// Makes one button that calls a method of the controller. The method is given as a string, so
// renaming it on the controller means changing the string passed here as well. The argument is
// optional; the palette uses it to say which piece to add.
GameObject* ToolButton(eng::Transform& parent, EditorController& ed, const std::string& name, const std::string& method,
                       const std::string& label, const Vec2& anchor, const Vec2& pos, const Vec2& size,
                       const eng::Color& color, const eng::MethodArg& arg = {}) {
    GameObject* b = UiFactory::Button(parent, name, label, anchor, pos, size, color);
    b->GetComponent<eng::Button>()->Bind(&ed, method, arg);
    // The label's look is changed only if the button has a child called "Text" with a text
    // component; otherwise the factory's style stays.
    if (eng::Transform* t = b->transform().Find("Text"))
        if (auto* text = t->gameObject().GetComponent<eng::Text>()) {
            text->outline = true;
            text->fontSize = 22;
        }
    return b;
}

void BuildWorld(eng::Scene& s) {
    // These settings are static and outlast a scene, so they are reset before the editor's own
    // values are set; a reset placed later would wipe the fog and sky.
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
    // Starts hidden; the controller receives the reference below and can show it.
    marker->SetActive(false);

    GameObject* edObj = s.CreateObject("EditorController");
    auto* ed = edObj->AddComponent<EditorController>();
    ed->marker = marker;
    ed->camera = freeCam;
    // On coming back to a course, the camera looks at its open end.
    freeCam->focus = LevelToWorld(EditorCourse::kCourseIndex, EditorController::Session().OpenEnd());
    // Applied a second time because the focus has changed since the first call.
    freeCam->Apply();

    GameObject* canvas = UiFactory::Canvas(s, "EditorCanvas", 5);
    eng::Transform& c = canvas->transform();
    // The palette down the left.
    GameObject* palette = UiFactory::Panel(c, "Palette", {0, 0.5f}, {10, 0}, {190, 690}, menuui::kCard);
    const std::vector<PieceKind>& kinds = AllPieceKinds();
    // Offsets run down from the panel's top in steps of 51, leaving 5 between buttons 46 high:
    // -30, -81, -132. Index 12 lands at -642, inside the panel's height of 690, while index 13
    // would be at -693, so a list of more than 13 kinds needs a taller panel or a smaller step.
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string name = PieceKindName(kinds[i]);
        // Only the colour depends on this: blue for road pieces, orange for the rest. The press
        // passes the piece's name rather than its index, so reordering the kinds moves buttons
        // without changing what they add.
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
        {"OnBtn_Undo", "Undo", "UNDO", menuui::kGrey},
        {"OnBtn_Redo", "Redo", "REDO", menuui::kGrey},
        {"OnBtn_Delete", "DeleteSelected", "DELETE", menuui::kRed},
        {"OnBtn_SelectPrev", "SelectPrevious", "<", menuui::kGrey},
        {"OnBtn_SelectNext", "SelectNext", ">", menuui::kGrey},
        {"OnBtn_TurnLeft", "RotateLeft", "TURN L", menuui::kGrey},
        {"OnBtn_TurnRight", "RotateRight", "TURN R", menuui::kGrey},
        {"OnBtn_Mirror", "Mirror", "MIRROR", menuui::kGrey},
        {"OnBtn_Save", "Save", "SAVE", menuui::kGreen},
        {"OnBtn_Load", "Load", "LOAD", menuui::kGreen},
        {"OnBtn_TestDrive", "TestDrive", "TEST DRIVE", menuui::kGreen},
        {"OnBtn_Verify", "Verify", "VERIFY", menuui::kGreen},
    };
    // Starts 10 past the palette, which is 190 wide from x = 10 and so reaches 200.
    float x = 210;
    for (const Tool& t : tools) {
        // Labels longer than six characters get the wide button. Of the present ones only "TEST
        // DRIVE" does; "DELETE" and "VERIFY" have exactly six and stay at 78.
        const float w = std::string(t.label).size() > 6 ? 112.0f : 78.0f;
        ToolButton(c, *ed, t.name, t.method, t.label, {0, 0}, {x, 14}, {w, 60}, t.color);
        // Each button starts 6 after the one before: UNDO at 210, REDO at 294, and VERIFY at 1168
        // after the wider TEST DRIVE at 1050. A new entry pushes all later ones to the right.
        x += w + 6;
    }
    ToolButton(c, *ed, "OnBtn_EditorBack", "Back", "BACK", {1, 1}, {-80, -45}, {130, 64}, menuui::kRed);
    // Asked for only when a damaged file of the same name stands in the way of a save.
    GameObject* replace = ToolButton(c, *ed, "OnBtn_SaveReplace", "SaveReplacing", "REPLACE DAMAGED FILE", {0.5f, 1},
                                     {100, -130}, {360, 56}, menuui::kRed);
    // Hidden at the start; the controller reaches it through replaceButton.
    replace->SetActive(false);
    ed->replaceButton = replace;
    // What happened last, and the course's size.
    ed->status = UiFactory::Label(c, "EditorStatus", "", 26, {0.5f, 1}, {100, -40}, {820, 40})->GetComponent<eng::Text>();
    ed->counter = UiFactory::Label(c, "EditorCounter", "", 22, {0.5f, 1}, {100, -80}, {820, 34})->GetComponent<eng::Text>();
    ed->status->outline = ed->counter->outline = true;
}

}  // namespace game
