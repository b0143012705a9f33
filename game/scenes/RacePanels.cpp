// The race's panels: the start panel with its rows and start button, the skip button of the
// intro flight, the result board, the ranking board on the HUD, and the countdown's stages.
#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/anim/Animation.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/CanvasGroup.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/race/DecisionRankData.h"
#include "game/race/DriverData.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/MultiplayerStartingCutscene.h"
#include "game/race/RaceFile.h"
#include "game/race/RaceFinishDecision.h"
#include "game/race/RaceIntroFlight.h"
#include "game/race/RaceStartPanelController.h"
#include "game/race/RankManager.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/AnimEventsDetector.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;
using eng::Vec3;

namespace {
const Color kDim{0, 0, 0, 0.5f};
const Color kCard{0.07f, 0.1f, 0.2f, 0.94f};
const Color kRow{1, 1, 1, 0.08f};
const Color kGreen{0.2f, 0.78f, 0.35f, 1};
const Color kGold{1, 0.82f, 0.15f, 1};
const Color kOrange{0.98f, 0.62f, 0.12f, 1};
constexpr int kMaxRacers = 5;
constexpr float kRowPop = 0.3f;  // s a row takes to fade in

// Makes one outlined, empty text of a row, with x measured from the row's left edge. Callers keep
// x + width below the next x: on the start panel 30 + 60 = 90 ends before 110, 110 + 220 = 330
// before 350, and 350 + 340 = 690 inside the row's 720.
eng::Text* Cell(eng::Transform& row, const std::string& name, float x, float width, float size = 30,
                eng::TextAnchor align = eng::TextAnchor::MiddleLeft) {
    auto* t = UiFactory::Label(row, name, "", size, {0, 0.5f}, {x, 0}, {width, 56}, Color::White(), align)
                  ->GetComponent<eng::Text>();
    t->outline = true;
    return t;
}

// A row template: hidden until copied, invisible until its animation (enabled by the panel) fades
// it in.
eng::GameObject* RowTemplate(eng::Transform& parent, const std::string& name, float width) {
    eng::GameObject* row = UiFactory::Panel(parent, name, {0.5f, 0.5f}, {0, 0}, {width, 60}, kRow);
    // Equals the clip's first key, so the row does not flash at full strength before the animation
    // takes over.
    row->AddComponent<eng::CanvasGroup>()->alpha = 0;
    auto clip = std::make_shared<eng::AnimationClip>("row_in");
    // The empty path addresses the row itself. Both curves are linear over kRowPop: at 0.15 s
    // alpha is 0.5 and the x scale 0.8, and at 0.3 s both are 1.
    clip->SetCurve("", "CanvasGroup.alpha", eng::Curve::Linear({{0, 0}, {kRowPop, 1}}));
    clip->SetCurve("", "localScale.x", eng::Curve::Linear({{0, 0.6f}, {kRowPop, 1}}));
    auto* anim = row->AddComponent<eng::Animation>();
    anim->AddClip(clip);
    anim->playAutomatically = true;
    anim->SetEnabled(false);
    row->SetActive(false);
    return row;
}

// Five row positions, top first.
std::vector<eng::Ref<eng::GameObject>> Slots(eng::Transform& parent, float top) {
    std::vector<eng::Ref<eng::GameObject>> slots;
    // With top at 140 the slots lie at 140, 72, 4, -64 and -132; the step of 68 leaves 8 between
    // rows that are 60 high.
    for (int i = 0; i < kMaxRacers; ++i)
        slots.emplace_back(UiFactory::Widget(parent, "Slot" + std::to_string(i), {0.5f, 0.5f}, {0, top - i * 68.0f}, {10, 10}));
    return slots;
}

eng::GameObject* FullPanel(eng::Transform& canvas, const std::string& name) {
    eng::GameObject* p = UiFactory::Widget(canvas, name, {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    p->GetComponent<eng::RectTransform>()->Stretch();
    UiFactory::Backdrop(p->transform(), "Dim", kDim);
    p->SetActive(false);
    return p;
}

void Title(eng::Transform& parent, const std::string& name, const std::string& text, float y, float size, Color c) {
    UiFactory::Label(parent, name, text, size, {0.5f, 0.5f}, {0, y}, {760, 70}, c)->GetComponent<eng::Text>()->outline = true;
}

// Wires the parts into RaceStartPanelController: an empty container, the slots, a hidden row
// template and the start button. No row is filled here; the template's texts stay empty until a
// copy is given its data.
void BuildStartPanel(eng::Transform& canvas, MultiplayerModeController& race) {
    eng::GameObject* panel = FullPanel(canvas, "selectPlayersPanel");
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, -40}, {820, 540}, kCard);
    eng::Transform& c = card->transform();
    Title(c, "Title", "ON THE GRID", 220, 54, kGold);
    auto* ctl = panel->AddComponent<RaceStartPanelController>();
    eng::GameObject* rows = UiFactory::Widget(c, "driverDataParent", {0.5f, 0.5f}, {0, 0}, {760, 400});
    ctl->driverDataParent = rows;
    ctl->objectgenerationTrans = Slots(c, 140);
    eng::GameObject* row = RowTemplate(c, "driverDataTemplate", 720);
    auto* data = row->AddComponent<DriverData>();
    data->rankText = Cell(row->transform(), "rankText", 30, 60, 34, eng::TextAnchor::MiddleCenter);
    data->vehicleNameText = Cell(row->transform(), "vehicleNameText", 110, 220);
    data->driverNameText = Cell(row->transform(), "driverNameText", 350, 340);
    data->playerColor = kGold;
    ctl->driverDataTemplate = row;
    ctl->audioSource = panel->AddComponent<eng::AudioSource>();
    ctl->clickSound = eng::AudioLibrary::Get("click");
    eng::GameObject* start = UiFactory::Button(c, "OnStartRaceBtn", "START", {0.5f, 0.5f}, {0, -215}, {300, 90}, kGreen, "play");
    // The method is bound by its name as a string, so the compiler does not catch a rename of
    // OnStartRaceBtn in the race controller.
    start->GetComponent<eng::Button>()->Bind(&race, "OnStartRaceBtn");
    start->SetActive(false);
    ctl->start = start;
    race.selectPlayersPanel = panel;
}

// Used only with the race's own flight; when the level intro plays, BuildGamePlayMultiplayerScene
// points race.skipCutscenePanel at that intro's skip panel instead. There is no dim layer, unlike
// in FullPanel, so the flight stays in clear view behind the button.
void BuildSkipPanel(eng::Transform& canvas, MultiplayerModeController& race, RaceIntroFlight& flight) {
    eng::GameObject* panel = UiFactory::Widget(canvas, "skipCutscenePanel", {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    panel->GetComponent<eng::RectTransform>()->Stretch();
    eng::GameObject* skip = UiFactory::Button(panel->transform(), "SkipCutscene", "SKIP", {1, 0}, {-30, 30}, {200, 80}, kOrange, "arrow");
    skip->GetComponent<eng::Button>()->Bind(&flight, "SkipCutscene");
    panel->SetActive(false);
    race.skipCutscenePanel = panel;
}

// Follows the pattern of the start panel, with a wider card to fit the time column, which ends at
// 640 + 210 = 850 inside the row's 880.
void BuildResultBoard(eng::Transform& canvas, MultiplayerModeController& race) {
    eng::GameObject* panel = FullPanel(canvas, "decisionPanel");
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, -40}, {960, 540}, kCard);
    eng::Transform& c = card->transform();
    Title(c, "Title", "RACE RESULTS", 220, 54, kGold);
    auto* board = panel->AddComponent<RaceFinishDecision>();
    eng::GameObject* rows = UiFactory::Widget(c, "rankParent", {0.5f, 0.5f}, {0, 0}, {900, 400});
    board->rankParent = rows;
    board->objectgenerationTrans = Slots(c, 140);
    eng::GameObject* row = RowTemplate(c, "rankTemplate", 880);
    auto* data = row->AddComponent<DecisionRankData>();
    data->rankText = Cell(row->transform(), "rankText", 30, 60, 34, eng::TextAnchor::MiddleCenter);
    data->driverNameText = Cell(row->transform(), "driverNameText", 110, 300);
    data->VechicleNameText = Cell(row->transform(), "VechicleNameText", 420, 200);
    data->timeText = Cell(row->transform(), "timeText", 640, 210, 30, eng::TextAnchor::MiddleRight);
    data->playerColor = kGold;
    board->rankTemplate = row;
    board->audioSource = panel->AddComponent<eng::AudioSource>();
    board->clickSound = eng::AudioLibrary::Get("click");
    race.decisionPanel = panel;
}

}  // namespace

// The intro has one source: with ownIntroFlight the flight and its skip panel are made here,
// otherwise race.animationCamera and race.skipCutscenePanel are left untouched and the caller has
// to set them.
void BuildRacePanels(eng::Scene& scene, MultiplayerModeController& race, bool ownIntroFlight) {
    eng::GameObject* canvas = UiFactory::Canvas(scene, "RaceCanvas", 6);
    BuildStartPanel(canvas->transform(), race);
    if (ownIntroFlight) {
        // A short flight of the race's own, for runs without the level intros; the skip button
        // cuts it short.
        eng::GameObject* intro = scene.CreateObject("animationCamera");
        intro->AddComponent<eng::Camera>()->depth = 3;
        auto* flight = intro->AddComponent<RaceIntroFlight>();
        // Hidden before it is handed over, so its camera does not take the view while the start
        // panel is up.
        intro->SetActive(false);
        race.animationCamera = intro;
        BuildSkipPanel(canvas->transform(), race, *flight);
    }
    BuildResultBoard(canvas->transform(), race);
}

void BuildRankingBoard(eng::Transform& hud, RankManager& ranking) {
    // Five rows of 44 make 220, and 16 more give 236: the row area starts 8 below the top edge and
    // ends 8 above the bottom one.
    eng::GameObject* board = UiFactory::Panel(hud, "RankingBoard", {1, 1}, {-20, -100}, {300, 5 * 44.0f + 16},
                                              Color{0.05f, 0.08f, 0.16f, 0.6f});
    // Rows stack from the top of the board.
    eng::GameObject* rows = UiFactory::Widget(board->transform(), "rankTemplateParent", {0.5f, 1}, {0, -8}, {280, 5 * 44.0f});
    ranking.rankTemplateParent = rows;
    eng::GameObject* row = UiFactory::Widget(board->transform(), "rankTemplate", {0.5f, 1}, {0, 0}, {280, 44});
    auto* t = UiFactory::Label(row->transform(), "Text", "", 28, {0, 0.5f}, {10, 0}, {260, 44}, Color::White(),
                               eng::TextAnchor::MiddleLeft)->GetComponent<eng::Text>();
    t->outline = true;
    row->SetActive(false);
    ranking.rankTemplate = row;
    ranking.playerColor = kGold;
}

// Makes the 3, 2, 1 and GO stages around the player's start. `level` turns the file's level
// coordinates into world ones, so it must be the race that `rf` was read for, or the cameras frame
// the wrong spot.
void BuildCountdown(eng::Scene& scene, MultiplayerModeController& race, const RaceFile& rf, int level) {
    eng::GameObject* root = scene.CreateObject("MultiplayerStartingCutscene");
    const Vec3 car = LevelToWorld(level, rf.player.position);
    root->transform().SetPosition(car);
    // Only the heading is taken over; a pitch or roll of the start pose would tilt the stage
    // offsets, and their y would no longer be plain height.
    root->transform().SetEulerAngles({0, rf.player.rotation.y, 0});
    auto* countdown = root->AddComponent<MultiplayerStartingCutscene>();
    root->AddComponent<eng::AudioSource>();
    countdown->soundThree = countdown->soundTwo = countdown->soundOne = eng::AudioLibrary::Get("countdown");
    countdown->soundGo = eng::AudioLibrary::Get("countdown_go");
    // Each stage: a camera that drifts for its animation's length, its number on screen.
    struct Stage {
        const char* name;
        const char* text;
        Vec3 from, to;  // in the start's frame
    };
    // Each stage closes in on the start: cam3 goes from about 11.0 away, at (-6, 2.2, 9), to about
    // 8.5 away, at (-4.5, 1.8, 7).
    const Stage stages[4] = {{"cam3", "3", {-6, 2.2f, 9}, {-4.5f, 1.8f, 7}},
                             {"cam2", "2", {6, 2.2f, 9}, {4.5f, 1.8f, 7}},
                             {"cam1", "1", {-2.5f, 1.2f, -7}, {-1.5f, 1.0f, -5.5f}},
                             {"camGO", eng::TrMark("GO!"), {0, 5, -13}, {0, 3.5f, -10}}};
    // Paired with `stages` by index, so both arrays must keep the same order, or a camera lands in
    // the field of another number.
    eng::Ref<eng::GameObject>* fields[4] = {&countdown->cam3, &countdown->cam2, &countdown->cam1, &countdown->camGO};
    const float length = 0.8f;  // s of each stage's animation
    for (int i = 0; i < 4; ++i) {
        const Stage& s = stages[i];
        eng::GameObject* cam = scene.CreateObject(s.name, &root->transform());
        cam->transform().SetLocalPosition(s.from);
        // Needs the position set just before, and aims in world space at a point 1 above the
        // start. The clip has no rotation curves, so the aim is fixed here and does not follow the
        // car as the camera drifts.
        cam->transform().LookAt(car + Vec3(0, 1, 0));
        cam->AddComponent<eng::Camera>()->depth = 4;
        cam->AddComponent<AnimEventsDetector>();
        auto clip = std::make_shared<eng::AnimationClip>(std::string(s.name) + "_drift");
        clip->SetCurve("", "localPosition.x", eng::Curve::Linear({{0, s.from.x}, {length, s.to.x}}));
        clip->SetCurve("", "localPosition.y", eng::Curve::Linear({{0, s.from.y}, {length, s.to.y}}));
        clip->SetCurve("", "localPosition.z", eng::Curve::Linear({{0, s.from.z}, {length, s.to.z}}));
        // Raised at the last key, when the camera has reached `to`. It goes by name, so the string
        // has to match what listens for it.
        clip->AddEvent(length, "AnimEnded");
        auto* anim = cam->AddComponent<eng::Animation>();
        anim->AddClip(clip);
        anim->playAutomatically = true;
        eng::GameObject* canvas = UiFactory::Canvas(scene, "Number", 7);
        // Under the camera's object, so the number shows and hides with its stage.
        canvas->transform().SetParent(&cam->transform(), false);
        auto* t = UiFactory::Label(canvas->transform(), "Text", s.text, 180, {0.5f, 0.5f}, {0, 60}, {600, 240}, kGold)
                      ->GetComponent<eng::Text>();
        t->outline = true;
        // All four cameras share one depth, so each stays hidden until its own stage is due.
        cam->SetActive(false);
        *fields[i] = cam;
    }
    race.multiplayerStartingCutscene = countdown;
}

// Finds the texts by object name, so it has to run after BuildStuntLevel has made them. A name
// that is not found, or an object without a Text, is passed over without a message.
void RaceWording(eng::Scene& scene) {
    const std::pair<const char*, const char*> words[] = {
        {"WinText", eng::TrMark("RACE WON!")},
        {"WinSub", eng::TrMark("First over the line!")},
        {"SuccessSub", eng::TrMark("The race is yours.")},
        {"FailTitle", eng::TrMark("RACE FAILED")},
    };
    for (const auto& [name, text] : words)
        if (eng::GameObject* o = scene.Find(name))
            if (auto* t = o->GetComponent<eng::Text>()) t->SetTextId(text);
}

}  // namespace game
