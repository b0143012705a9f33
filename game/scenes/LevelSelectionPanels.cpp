// Mode and level selection: the mode list (four mode cards, each with its lock icon as child 0),
// the mode-lock notice, the level selection with one scroll list per mode, and the
// level-unlocked confirmation of try-for-free.
#include "engine/systems/platform/Translator.h"
#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectMask.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/ScrollRect.h"
#include "engine/systems/ui/Scrollbar.h"
#include "engine/systems/ui/Text.h"
#include "game/scenes/editor/MyLevelsPage.h"
#include "game/ghost/GhostStore.h"
#include "game/scenes/ReplayLaunch.h"
#include "game/menu/ModeSelectionAnimtion.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/MenuWidgets.h"
#include "game/state/Careers.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;
using namespace menuui;

namespace {

// The fifth card of a list ends at 20 + 4 * 230 + 200 = 1140, exactly the width of the view, so an
// unscrolled list shows five whole cards. Changing the card width, the step or the view width
// alone makes the view cut through a card.
constexpr float kCardW = 200, kCardH = 250, kCardStep = 230;  // level cards, canvas units
constexpr float kViewW = 1140, kViewH = 300;
// The mode cards: four modes and the player's own courses, side by side.
constexpr float kModeX0 = -464, kModeStep = 232;
// With a step of 232, cards 214 wide leave gaps of 18. The five centres run from -464 to 464, so
// the outer edges lie at -571 and 571, inside the 1180 wide list.
const Vec2 kModeCard{214, 360};

// The look shared by a mode's card and its level list. The strings are only marked for translation
// here; the list title passes them through Tr when its text is made.
struct ModeLook {
    const char* name;
    const char* subtitle;
    const char* icon;
    Color color;
};
const ModeLook kModes[4] = {
    {eng::TrMark("CAREER 1"), eng::TrMark("Sky Circuit"), "trophy", {0.16f, 0.5f, 0.95f, 1}},
    {eng::TrMark("CAREER 2"), eng::TrMark("Storm Coast"), "star", {0.55f, 0.3f, 0.9f, 1}},
    {eng::TrMark("RACES"), eng::TrMark("Beat the rivals"), "flag", {0.9f, 0.3f, 0.25f, 1}},
    {eng::TrMark("FREE DRIVE"), eng::TrMark("Endless road"), "car", {0.15f, 0.7f, 0.45f, 1}},
};

// A clickable card: image, button bound to `method(arg)`; no children yet.
eng::GameObject* CardButton(eng::Transform& parent, menu_manager& mm, const std::string& method, int arg,
                            const Vec2& anchor, const Vec2& pos, const Vec2& size, const Color& color) {
    // The object's name joins method and argument, such as "ModeSelection_Btn_2", which keeps the
    // cards of one method apart.
    eng::GameObject* b = UiFactory::Widget(parent, method + "_" + std::to_string(arg), anchor, pos, size);
    auto* img = b->AddComponent<eng::Image>(color, "rounded");
    img->shadow = true;
    // The method is bound by its name as text, so renaming it in menu_manager means changing the
    // string passed here too.
    b->AddComponent<eng::Button>()->Bind(&mm, method, eng::MethodArg::Int(arg));
    return b;
}

eng::GameObject* Icon(eng::Transform& parent, const std::string& name, const std::string& sprite, const Vec2& anchor,
                      const Vec2& pos, const Vec2& size, const Color& color) {
    eng::GameObject* o = UiFactory::Widget(parent, name, anchor, pos, size);
    auto* img = o->AddComponent<eng::Image>(color, sprite);
    // An icon lies on top of its card, so it must let the pointer through or it would take the
    // clicks meant for the card's button.
    img->raycastTarget = false;
    return o;
}

// The label is anchored at the centre of its parent, so pos is an offset from the card's middle,
// with negative y below it.
eng::Text* CardLabel(eng::Transform& parent, const std::string& name, const std::string& text, float size,
                     const Vec2& pos, const Vec2& box, const Color& color = Color::White()) {
    auto* t = UiFactory::Label(parent, name, text, size, {0.5f, 0.5f}, pos, box, color)->GetComponent<eng::Text>();
    t->outline = true;
    t->fontStyle = eng::FontStyle::Bold;
    return t;
}

// Appends the four mode records to mm.modes in index order. BuildLevelList later writes into those
// records by index, so this panel has to be built before the level selection.
void BuildModeSelectionPanel(eng::Transform& c, menu_manager& mm, MyLevelsPage& page) {
    eng::GameObject* panel = FullPanel(c, "modeSelection_panel");
    mm.modeSelection_panel = panel;
    eng::Transform& p = panel->transform();
    Title(p, "ModeTitle", "CHOOSE A MODE", {0, 205}, 58, kGold);
    BackButton(p, mm);
    CoinDisplay(p, mm, {1, 1}, {-28, -34});

    eng::GameObject* list = UiFactory::Widget(p, "ModeList", {0.5f, 0.5f}, {0, -60}, {1180, 380});
    // The cards sit on an inner widget so that the slide-in can move them together while the list
    // object, which carries the animation, stays where it is.
    eng::GameObject* content = UiFactory::Widget(list->transform(), "ModeContent", {0.5f, 0.5f}, {0, 0}, {1180, 380});
    for (int m = 0; m < 4; ++m) {
        const ModeLook& look = kModes[m];
        eng::GameObject* b = CardButton(content->transform(), mm, "ModeSelection_Btn", m, {0.5f, 0.5f},
                                        {kModeX0 + m * kModeStep, 0}, kModeCard, look.color);
        eng::Transform& t = b->transform();
        // Child 0 is the lock icon, over the card's top corner.
        eng::GameObject* lock = Icon(t, "ModeLock", "lock", {1, 1}, {-14, -14}, {64, 64}, kGold);
        // Built hidden, so a card looks open until its lock is switched on.
        lock->SetActive(false);
        Icon(t, "ModeIcon", look.icon, {0.5f, 0.5f}, {0, 60}, {140, 140}, Color{1, 1, 1, 0.95f});
        CardLabel(t, "ModeName", look.name, 34, {0, -60}, {kModeCard.x - 10, 56});
        CardLabel(t, "ModeSub", look.subtitle, 22, {0, -110}, {kModeCard.x - 10, 40}, Color{1, 1, 1, 0.85f});
        // The record starts with just its name and button. BuildLevelList adds the level buttons
        // and the list object for modes 0 to 2; the fourth record keeps its defaults.
        Modes rec;
        rec.Name = look.name;
        rec.Mode_Bnt = b;
        mm.modes.push_back(rec);
    }
    // The fifth card: the player's own courses (not a mode of the careers' list).
    MyLevelsPage::AddModeCard(content->transform(), page, {kModeX0 + 4 * kModeStep, 0}, kModeCard);
    // The list slides in from the right the first time it is shown.
    auto clip = std::make_shared<eng::AnimationClip>("mode_list_intro");
    // The curve finds its target by the name "ModeContent", so it must match the widget created
    // above. It moves x from 900 to 0 in 0.35 seconds.
    clip->SetCurve("ModeContent", "RectTransform.anchoredPosition.x", eng::Curve::Linear({{0, 900}, {0.35f, 0}}));
    // Fires at the time of the last key, when the content has reached its resting place. The name
    // is plain text that the compiler can't check, so its spelling has to be kept.
    clip->AddEvent(0.35f, "DisableAnimatior");
    auto* anim = list->AddComponent<eng::Animation>();
    anim->AddClip(clip);
    auto* msa = list->AddComponent<ModeSelectionAnimtion>();
    msa->contentTransform = content->GetComponent<eng::RectTransform>();
    msa->animator = anim;
}

// The text is the same whichever mode was locked, so the panel needs no update before it is shown.
void BuildModeLock(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "ModeLock_Panel");
    mm.ModeLock_Panel = panel;
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {680, 400}, kCard);
    eng::Transform& t = card->transform();
    Icon(t, "LockIcon", "lock", {0.5f, 0.5f}, {0, 100}, {110, 110}, kGold);
    Title(t, "ModeLockTitle", "MODE LOCKED", {0, 0}, 52, kGold);
    Title(t, "ModeLockText", "Play on to open this mode.", {0, -60}, 28);
    MenuButton(t, mm, "Cross_ModeLockPanel", "OK", {0.5f, 0.5f}, {0, -140}, {220, 84}, kGreen, "check");
}

// A level card: child 0 the face (the number over three empty star slots), 1 the lock, 2 the
// selector, 3 the star group (three stars), 4 the try-for-free badge.
eng::GameObject* LevelCard(eng::Transform& content, menu_manager& mm, int level, int shown, const Color& color) {
    // `level` is the number used by the game and `shown` the one printed, counted from 1 within
    // the list. In a list starting at level 10, the third card gets level 12, prints 3 and is
    // centred at 20 + 100 + 2 * 230 = 580.
    const float x = 20 + kCardW / 2 + (shown - 1) * kCardStep;
    eng::GameObject* b = CardButton(content, mm, "SelectLevelBtn_lvlSec", level, {0, 0.5f}, {x, 0}, {kCardW, kCardH}, color);
    auto* rt = b->GetComponent<eng::RectTransform>();
    // x is the centre of the card, so the pivot has to be central too; with a pivot on the left
    // edge the card would stand 100 units too far right. The position is set again after the pivot
    // so that it is measured from there.
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, 0};
    eng::Transform& t = b->transform();
    // The order of creation from here on fixes the child indexes listed above, so a new child
    // belongs at the end.
    eng::GameObject* face = UiFactory::Widget(t, "Face", {0.5f, 0.5f}, {0, 0}, {kCardW, kCardH});
    CardLabel(face->transform(), "Text", std::to_string(shown), 84, {0, 24}, {180, 110});
    eng::GameObject* slots = UiFactory::Widget(face->transform(), "StarSlots", {0.5f, 0}, {0, 22}, {180, 56});
    // The slots stand at -60, 0 and 60, and the gold stars below use the same box and offsets, so
    // an earned star covers its dark slot exactly.
    for (int s = 0; s < 3; ++s) Icon(slots->transform(), "Slot" + std::to_string(s), "star", {0.5f, 0.5f},
                                     {-60 + s * 60.0f, 0}, {54, 54}, Color{0, 0, 0, 0.35f});

    eng::GameObject* lock = UiFactory::Widget(t, "Lock", {0.5f, 0.5f}, {0, 0}, {kCardW, kCardH});
    auto* shade = lock->AddComponent<eng::Image>(Color{0.02f, 0.03f, 0.08f, 0.6f}, "rounded");
    // The shade covers the whole card but ignores the pointer, so a click on a locked card still
    // reaches the card's button.
    shade->raycastTarget = false;
    Icon(lock->transform(), "LockIcon", "lock", {0.5f, 0.5f}, {0, 30}, {90, 90}, kGold);

    eng::GameObject* selector = UiFactory::Widget(t, "Selector", {0.5f, 1}, {0, -4}, {150, 46});
    auto* ribbon = selector->AddComponent<eng::Image>(kGold, "rounded");
    ribbon->raycastTarget = false;
    ribbon->cornerRadius = 14;
    Icon(selector->transform(), "SelectorCar", "car", {0, 0.5f}, {8, 0}, {44, 32}, kNight);
    CardLabel(selector->transform(), "SelectorText", "NEXT", 26, {18, 0}, {90, 40});

    eng::GameObject* starGroup = UiFactory::Widget(t, "Stars", {0.5f, 0}, {0, 22}, {180, 56});
    for (int s = 0; s < 3; ++s) Icon(starGroup->transform(), "Star" + std::to_string(s), "star", {0.5f, 0.5f},
                                     {-60 + s * 60.0f, 0}, {54, 54}, kGold);

    eng::GameObject* badge = UiFactory::Button(t, "TryForFree_" + std::to_string(level), "FREE", {0.5f, 0}, {0, 14},
                                               {170, 56}, kOrange, "video");
    // The badge is a button of its own inside the card's button: it sends the same level number to
    // a different method.
    badge->GetComponent<eng::Button>()->Bind(&mm, "TryForFree", eng::MethodArg::Int(level));

    // Child 5: watching the level's best run, shown when it has one.
    eng::GameObject* watch = UiFactory::Button(t, "WatchBest_" + std::to_string(level), "WATCH BEST", {0.5f, 1},
                                               {0, -62}, {176, 40}, kNight);
    // The receiver is a WatchBest component on the button itself, not the menu controller as for
    // the other buttons of the card.
    watch->GetComponent<eng::Button>()->Bind(watch->AddComponent<WatchBest>(), "Watch", eng::MethodArg::Int(level));
    // Decided once, while the menu is being built. The loaded run is used only to see whether
    // there is one.
    watch->SetActive(GhostStore::Load(level).has_value());
    return b;
}

// Needs mm.modes to hold this mode's record and mm.levels to have its full size, since both are
// written by index. The scrollbar is handed back through `bar`.
void BuildLevelList(eng::Transform& p, menu_manager& mm, int mode, eng::Ref<eng::Scrollbar>& bar) {
    const ModeLook& look = kModes[mode];
    eng::GameObject* group = UiFactory::Widget(p, "LevelList_" + std::to_string(mode), {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    group->GetComponent<eng::RectTransform>()->Stretch();
    eng::Transform& g = group->transform();
    // The title is made by a function instead of a fixed string, so its two parts are translated
    // when the text is produced. Capturing `look` by reference is valid after this function
    // returns because it refers to the static kModes table.
    Title(g, "LevelTitle", "", {0, 205}, 52, kGold, {1000, 80})->SetTextMaker([&look] {
        return eng::Tr(look.name) + " - " + eng::Tr(look.subtitle);
    });

    eng::GameObject* view = UiFactory::Widget(g, "LevelView", {0.5f, 0.5f}, {0, -40}, {kViewW, kViewH});
    view->AddComponent<eng::RectMask>();
    // A nearly invisible image behind the cards gives the view a surface for the pointer, so a
    // drag can also start in the gaps between cards.
    auto* catcher = view->AddComponent<eng::Image>(Color{1, 1, 1, 0.04f}, "rounded");
    catcher->cornerRadius = 24;
    const int count = careers::LevelCountOf(mode);
    // Leaves 20 units free at both ends. Ten cards need 40 + 9 * 230 + 200 = 2310, and the last
    // one ends at 2290.
    const float contentW = 40 + (count - 1) * kCardStep + kCardW;
    eng::GameObject* content = UiFactory::Widget(view->transform(), "LevelContent", {0, 0.5f}, {0, 0}, {contentW, kViewH});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->content = content->GetComponent<eng::RectTransform>();

    const int first = careers::FirstLevelOf(mode);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* card = LevelCard(content->transform(), mm, first + i, i + 1, look.color);
        // The same button goes into two lists: mm.levels is indexed by the game's level number,
        // the mode's own list by position from 0. The mode's levels must therefore fit within
        // careers::kLevelCount.
        mm.levels[size_t(first + i)] = card->GetComponent<eng::Button>();
        mm.modes[size_t(mode)].levels.emplace_back(card->GetComponent<eng::Button>());
    }

    const std::string barName = mode == 0 ? "mScroll1" : (mode == 1 ? "mScroll2" : "mScroll3");
    eng::GameObject* track = UiFactory::Panel(g, barName, {0.5f, 0.5f}, {0, -225}, {900, 26}, Color{1, 1, 1, 0.18f});
    eng::GameObject* handle = UiFactory::Panel(track->transform(), "Handle", {0.5f, 0.5f}, {0, 0}, {200, 26}, kGold);
    auto* sb = track->AddComponent<eng::Scrollbar>();
    sb->direction = eng::ScrollDirection::LeftToRight;
    sb->handleRect = handle->GetComponent<eng::RectTransform>();
    scroll->horizontalScrollbar = sb;
    bar = sb;
    mm.modes[size_t(mode)].Mode_Obj = group;
    // Hidden once complete; Mode_Obj keeps the group so that the chosen mode's list can be shown.
    group->SetActive(false);
}

void BuildLevelSelectionPanel(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "levelSelection_panel");
    mm.levelSelection_panel = panel;
    eng::Transform& p = panel->transform();
    // Sizes the array before the lists are built, because BuildLevelList assigns its entries by
    // index and never grows it.
    mm.levels.assign(careers::kLevelCount, {});
    BuildLevelList(p, mm, 0, mm.mScroll1);
    BuildLevelList(p, mm, 1, mm.mScroll2);
    BuildLevelList(p, mm, 2, mm.mScroll3);
    BackButton(p, mm);
    CoinDisplay(p, mm, {1, 1}, {-28, -34});
    Title(p, "LevelHint", "Drag the list, or use the arrow keys", {0, -290}, 26, Color{0.85f, 0.9f, 1, 1});
}

// PLAY is the only button on this card.
void BuildLevelUnlocked(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "Level_Unlocked");
    mm.Level_Unlocked = panel;
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {660, 400}, kCard);
    eng::Transform& t = card->transform();
    Title(t, "UnlockedTitle", "LEVEL UNLOCKED!", {0, 110}, 56, kGold);
    Title(t, "UnlockedText", "It is yours to try, free.", {0, 30}, 30);
    MenuButton(t, mm, "TryForFree_Play", "PLAY", {0.5f, 0.5f}, {0, -110}, {300, 100}, kGreen, "play");
}

}  // namespace

// The page of the player's own courses comes first because the fifth mode card is linked to it.
void BuildModeSelection(eng::Transform& canvas, menu_manager& mm) {
    MyLevelsPage* page = MyLevelsPage::Build(*canvas.gameObject().GetScene(), canvas, mm);
    BuildModeSelectionPanel(canvas, mm, *page);
    BuildModeLock(canvas, mm);
}

// Call after BuildModeSelection: the lists write into mm.modes[0] to mm.modes[2], which don't
// exist before it has run.
void BuildLevelSelection(eng::Transform& canvas, menu_manager& mm) {
    BuildLevelSelectionPanel(canvas, mm);
    BuildLevelUnlocked(canvas, mm);
}

}  // namespace game
