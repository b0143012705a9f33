/*
 * Shows the player's saved courses as a scrolling list in the main menu, where they can be played,
 * edited or deleted. Refresh reads the store and rebuilds the rows, and a row's buttons pass its
 * number back to a method, which looks the name up in the list that Refresh read. Deleting takes
 * two steps: DeleteCourse remembers the name and asks, then ConfirmDelete removes the file and its
 * results. Refresh also rewrites the status line, so a message has to be set after it.
 */
#include "game/scenes/editor/MyLevelsPage.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Published.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectMask.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/ScrollRect.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "engine/systems/platform/Translator.h"
#include "game/scenes/editor/CourseStore.h"
#include "game/scenes/editor/EditorController.h"
#include "game/ghost/GhostStore.h"
#include "game/menu/menu_manager.h"
#include "game/audio/sound.h"
#include "game/scenes/CourseLaunch.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/RunState.h"
#include "game/scenes/MenuWidgets.h"
#include "game/state/CourseRecords.h"
#include "game/stunt/LevelFile.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;
using namespace menuui;

namespace {
// A step of 94 for rows 84 high leaves 10 units between them. The view's 370 units hold three
// whole rows and part of a fourth.
constexpr float kRowW = 1060, kRowH = 84, kRowStep = 94;  // canvas units
constexpr float kViewW = 1100, kViewH = 370;
const Color kDimStar{0, 0, 0, 0.35f};

// Anchored to the middle of the parent's left edge, so the x positions in BuildRow count from the
// row's left side.
eng::Text* Label(eng::Transform& parent, const std::string& name, const std::string& text, float size, const Vec2& pos,
                 const Vec2& box, eng::TextAnchor align = eng::TextAnchor::MiddleCenter, const Color& color = Color::White()) {
    auto* t = UiFactory::Label(parent, name, text, size, {0, 0.5f}, pos, box, color, align)->GetComponent<eng::Text>();
    t->outline = true;
    return t;
}

// Buttons are 112 wide and BuildRow sets them 118 apart, at 710, 828 and 946. The last one ends at
// 1058, just inside the row's 1060.
eng::GameObject* RowButton(eng::Transform& row, MyLevelsPage& page, const std::string& method, int index,
                           const std::string& label, float x, const Color& color) {
    return MenuButton(row, page, method, index, label, {0, 0.5f}, {x, 0}, {112, 64}, color);
}
}  // namespace

void MyLevelsPage::OnCreate() { Instance = this; }

void MyLevelsPage::OnDestroy() {
    eng::Unpublish(Instance, this);
}

void MyLevelsPage::OnStart() {
    // Back from a course played from this page: the page again. Either way the next level scene
    // plays the careers unless a course is picked again.
    const bool fromCourse = !CurrentRun().launch.gamePlay.courseName.empty();
    // Cleared only after the name has been looked at above, since it is the sign that the player
    // comes from a course.
    CurrentRun().launch.gamePlay.courseName.clear();
    CurrentRun().launch.gamePlay.courseFile.clear();
    if (fromCourse) StartSequence(OpenAfterRun());
}

eng::Sequence MyLevelsPage::OpenAfterRun() {
    // After the menu has put up its first panel.
    co_await eng::NextFrame();
    Show();
}

// The button's way in. The sound is kept out of Show so that coming back from a course opens the
// page silently.
void MyLevelsPage::OpenMyLevels() {
    sound::PlayNext();
    Show();
}

// Brings the page up in a known state: the menu's own panels give way, a delete question left open
// is dropped, and the list is read again before the panel appears, so changes made in the editor
// or new best times are seen.
void MyLevelsPage::Show() {
    if (menu_manager* mm = menu.Get()) {
        mm->ShowAlone(menu_manager::Panel::None);
        // The page has no status of its own: the menu counts as being in mode selection while it
        // is open, the same value BackBtn sets on leaving.
        mm->_CurrentPanel = CurrentStatus::ModeSelection;
    }
    if (deletePanel) deletePanel->SetActive(false);
    pendingDelete.clear();
    Refresh();
    if (MyLevels_panel) MyLevels_panel->SetActive(true);
}

void MyLevelsPage::BackBtn() {
    sound::PlayBack();
    // With the delete question open, going back answers it with "keep"; it takes a second press to
    // leave the page.
    if (deletePanel && deletePanel->ActiveSelf()) return CancelDelete();
    if (MyLevels_panel) MyLevels_panel->SetActive(false);
    if (menu_manager* mm = menu.Get()) {
        mm->ShowAlone(menu_manager::Panel::Mode);
        mm->_CurrentPanel = CurrentStatus::ModeSelection;
    }
}

// An empty text clears the status line and is not logged.
void MyLevelsPage::Say(const std::string& text) {
    if (!text.empty()) eng::Log::Info("My levels: ", text);
    if (status) status->SetText(text);
}

// Rebuilds the list from the store. names_ and damaged_ run in parallel and share the row number
// as index, so they are replaced together with the rows.
void MyLevelsPage::Refresh() {
    for (auto& r : rows_)
        if (r) {
            r->SetActive(false);  // gone for scripts and the pointer now, destroyed at the frame's end
            eng::Destroy(r.Get());
        }
    rows_.clear();
    names_ = CourseStore::List();
    // Sized before the loop because BuildRow reads its own entry.
    damaged_.assign(names_.size(), false);
    for (size_t i = 0; i < names_.size(); ++i) {
        LevelFile lf;
        std::string error;
        // The level is read just to learn whether it can be, and then thrown away. This happens
        // for each course on each refresh, so the cost grows with the number and size of the
        // files.
        damaged_[i] = !CourseStore::ReadLevel(CourseStore::PathFor(names_[i]), lf, error);
        BuildRow(int(i), names_[i]);
    }
    courses = int(names_.size());
    // The content is never shorter than the view. Three courses need 10 + 3 * 94 = 292 and get
    // 370, which leaves nothing to scroll; five need 480 and scroll by 110.
    if (eng::RectTransform* rt = content ? content->GetComponent<eng::RectTransform>() : nullptr)
        rt->sizeDelta = {kRowW, std::max(kViewH, 10 + kRowStep * float(names_.size()))};
    // Overwrites whatever the status line said, with an empty text when there are courses. Callers
    // with something to report call Say after Refresh.
    Say(names_.empty() ? eng::Tr("No courses yet: build one with CREATE on the main menu") : "");
}

void MyLevelsPage::BuildRow(int i, const std::string& name) {
    if (!content) return;
    // Rows hang from the top of the content, so y goes down: row 0 is at -10 and row 2 at -198.
    eng::GameObject* row = UiFactory::Panel(content->transform(), "CourseRow_" + std::to_string(i), {0.5f, 1},
                                            {0, -10 - kRowStep * float(i)}, {kRowW, kRowH}, kCardLight);
    rows_.push_back(row);
    eng::Transform& t = row->transform();
    const bool bad = damaged_[size_t(i)];
    // The name and the time are shown as they are (a course named like a word of the game's is
    // not translated).
    Label(t, "CourseName_" + std::to_string(i), "", 30, {24, 0}, {360, 60}, eng::TextAnchor::MiddleLeft)->SetText(name);
    // The word "DAMAGED" stays for a file that could not be read; for other courses the best time
    // replaces it below.
    eng::Text* best = Label(t, "CourseBest_" + std::to_string(i), "DAMAGED", 30, {390, 0}, {150, 60},
                            eng::TextAnchor::MiddleCenter, bad ? kRed : kGold);
    if (!bad) best->SetText(CourseRecords::BestText(name));
    // Three dim slots, and over them the stars earned.
    eng::GameObject* stars = UiFactory::Widget(t, "CourseStars_" + std::to_string(i), {0, 0.5f}, {550, 0}, {150, 50});
    const int earned = bad ? 0 : CourseRecords::Stars(name);
    for (int s = 0; s < 3; ++s) {
        UiFactory::Widget(stars->transform(), "Slot" + std::to_string(s), {0, 0.5f}, {s * 50.0f, 0}, {46, 46})
            ->AddComponent<eng::Image>(kDimStar, "star")
            ->raycastTarget = false;
        eng::GameObject* star = UiFactory::Widget(stars->transform(), "Star" + std::to_string(s), {0, 0.5f}, {s * 50.0f, 0}, {46, 46});
        star->AddComponent<eng::Image>(kGold, "star")->raycastTarget = false;
        // Slots fill from the left: with 2 stars earned, s = 0 and 1 are lit and the third keeps
        // its dim slot.
        star->SetActive(s < earned);
    }
    // A damaged course can be neither played nor edited, but its DELETE button below stays active
    // so that the player can get rid of it.
    RowButton(t, *this, "PlayCourse", i, "PLAY", 710, kGreen)->GetComponent<eng::Button>()->interactable = !bad;
    RowButton(t, *this, "EditCourse", i, "EDIT", 828, kBlue)->GetComponent<eng::Button>()->interactable = !bad;
    RowButton(t, *this, "DeleteCourse", i, "DELETE", 946, kRed);
}

// Turns a row number into a course name, false for a number outside the list. The name is copied
// out, so it outlives a Refresh that replaces names_.
bool MyLevelsPage::RowName(int row, std::string& name) {
    if (row < 0 || row >= int(names_.size())) return false;
    name = names_[size_t(row)];
    return true;
}

void MyLevelsPage::PlayCourse(int row) {
    std::string name, error;
    if (!RowName(row, name)) return;
    sound::PlayNext();
    // On success the launch takes over; on failure the player stays on the page and reads why.
    if (!PlaySavedCourse(name, error)) Say(error);
}

void MyLevelsPage::EditCourse(int row) {
    std::string name, error;
    if (!RowName(row, name)) return;
    sound::PlayNext();
    // Opened before the scene is asked for: if the course cannot be read, the player stays here
    // with the message instead of landing in an editor without it.
    if (!EditorController::OpenOnDesk(name, error)) return Say(error);
    eng::SceneManager::LoadSceneAsync("Editor");
}

// Deletes nothing yet. The name is remembered rather than the row number, so a list rebuilt in the
// meantime cannot make the answer hit another course.
void MyLevelsPage::DeleteCourse(int row) {
    std::string name;
    if (!RowName(row, name)) return;
    sound::PlayNext();
    pendingDelete = name;
    if (deleteText)
        deleteText->SetText("\"" + name + "\" " + eng::Tr("and its best time and stars will be gone for good."));
    if (deletePanel) deletePanel->SetActive(true);
}

// Besides the KEEP IT button, BackBtn and ConfirmDelete use this to close the question and forget
// the name.
void MyLevelsPage::CancelDelete() {
    pendingDelete.clear();
    if (deletePanel) deletePanel->SetActive(false);
}

void MyLevelsPage::ConfirmDelete() {
    sound::PlayNext();
    // Has to be a copy, because CancelDelete on the next line empties pendingDelete.
    const std::string name = pendingDelete;
    CancelDelete();
    // Nothing was being asked about, for instance when the method is called without DeleteCourse
    // before it.
    if (name.empty()) return;
    // The file first: results without a course are harmless, a course whose results were lost
    // while it stayed is not what the player asked for either, so each part says how it went.
    std::string error;
    // If the file stays, so do its records and ghost. The list is read again before the error is
    // shown, as Refresh would wipe the message.
    if (!CourseStore::Remove(name, error)) {
        Refresh();
        return Say(error);
    }
    // Both results are stored before they are combined. Written as one && expression, a failure to
    // forget the records would skip the ghost.
    const bool records = CourseRecords::Forget(name);
    const bool ghost = GhostStore::ForgetCourse(name);
    Refresh();
    Say(eng::Tr("Deleted") + " \"" + name + "\"" + (records && ghost ? "" : "; " + eng::Tr("its results could not all be removed")));
}

// Creates the page object first, since the buttons made below are bound to it, then the list panel
// and the delete question. No rows are made here; they come with the first Refresh, which needs
// `content` to be set.
MyLevelsPage* MyLevelsPage::Build(eng::Scene& scene, eng::Transform& canvas, menu_manager& mm) {
    auto* page = scene.CreateObject("MyLevelsPage")->AddComponent<MyLevelsPage>();
    page->menu = &mm;
    eng::GameObject* panel = FullPanel(canvas, "MyLevels_panel");
    page->MyLevels_panel = panel;
    eng::Transform& p = panel->transform();
    Title(p, "MyLevelsTitle", "MY LEVELS", {0, 205}, 58, kGold);
    BackButton(p, *page);
    eng::GameObject* view = UiFactory::Widget(p, "MyLevelsView", {0.5f, 0.5f}, {0, -40}, {kViewW, kViewH});
    view->AddComponent<eng::RectMask>();
    // A faint image over the whole view gives the pointer something to hit between the rows, so
    // the list can be dragged there too.
    auto* catcher = view->AddComponent<eng::Image>(Color{1, 1, 1, 0.04f}, "rounded");
    catcher->cornerRadius = 24;
    eng::GameObject* list = UiFactory::Widget(view->transform(), "MyLevelsContent", {0.5f, 1}, {0, 0}, {kRowW, kViewH});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    // The scroll moves this list behind the view's mask; Refresh sets its height to suit the
    // number of rows.
    scroll->content = list->GetComponent<eng::RectTransform>();
    page->content = list;
    page->status = Title(p, "MyLevelsStatus", "", {0, -280}, 28, Color{0.85f, 0.9f, 1, 1}, {1100, 50});

    // The question before a delete.
    eng::GameObject* ask = FullPanel(canvas, "MyLevelsDelete_panel");
    page->deletePanel = ask;
    eng::Transform& card = Card(ask, {760, 400});
    Title(card, "DeleteTitle", "DELETE THIS COURSE?", {0, 120}, 48, kGold);
    page->deleteText = Title(card, "DeleteText", "", {0, 20}, 28, Color::White(), {680, 110});
    page->deleteText->wrap = true;
    MenuButton(card, *page, "ConfirmDelete", "DELETE", {0.5f, 0.5f}, {-150, -120}, {250, 90}, kRed, "check");
    MenuButton(card, *page, "CancelDelete", "KEEP IT", {0.5f, 0.5f}, {150, -120}, {250, 90}, kGreen, "close");
    return page;
}

// Adds the card that opens this page to the mode list. The button gets an empty caption because
// the icon and two lines of text below take its place.
void MyLevelsPage::AddModeCard(eng::Transform& modeList, MyLevelsPage& page, const Vec2& pos, const Vec2& size) {
    eng::GameObject* b = MenuButton(modeList, page, "OpenMyLevels", "", {0.5f, 0.5f}, pos, size,
                                      Color{0.95f, 0.55f, 0.15f, 1});
    eng::Transform& t = b->transform();
    // The icon lies on the button and must not take the pointer, or a press on it would miss the
    // button.
    UiFactory::Widget(t, "ModeIcon", {0.5f, 0.5f}, {0, 60}, {140, 140})
        ->AddComponent<eng::Image>(Color{1, 1, 1, 0.95f}, "user")
        ->raycastTarget = false;
    // Each entry holds the object's name, its text, its height on the card and the font size. The
    // text is 10 units narrower than the card, so it follows the card's size.
    for (auto [name, text, y, fs] : {std::tuple{"ModeName", eng::TrMark("MY LEVELS"), -60.0f, 34.0f},
                                     std::tuple{"ModeSub", eng::TrMark("Your own courses"), -110.0f, 22.0f}}) {
        auto* l = UiFactory::Label(t, name, text, fs, {0.5f, 0.5f}, {0, y}, {size.x - 10, 50})->GetComponent<eng::Text>();
        l->outline = true;
        l->fontStyle = eng::FontStyle::Bold;
    }
}

// The method names must match the strings given to the buttons in Build, BuildRow and AddModeCard,
// since that is how a press finds its method. Renaming one here without the other leaves the
// button without its target.
void MyLevelsPage::Describe(eng::ClassInfo<MyLevelsPage>& c) {
    c.Field("courses", &MyLevelsPage::courses)
        .Field("pendingDelete", &MyLevelsPage::pendingDelete)
        .Field("MyLevels_panel", &MyLevelsPage::MyLevels_panel)
        .Field("status", &MyLevelsPage::status)
        .Field("deletePanel", &MyLevelsPage::deletePanel)
        .Field("deleteText", &MyLevelsPage::deleteText)
        .Method("OpenMyLevels", &MyLevelsPage::OpenMyLevels)
        .Method("BackBtn", &MyLevelsPage::BackBtn)
        .Method("PlayCourse", &MyLevelsPage::PlayCourse)
        .Method("EditCourse", &MyLevelsPage::EditCourse)
        .Method("DeleteCourse", &MyLevelsPage::DeleteCourse)
        .Method("ConfirmDelete", &MyLevelsPage::ConfirmDelete)
        .Method("CancelDelete", &MyLevelsPage::CancelDelete)
        .Method("Refresh", &MyLevelsPage::Refresh);
}

}  // namespace game
