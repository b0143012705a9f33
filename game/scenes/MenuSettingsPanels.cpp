// The main menu's smaller screens: settings (sound, music, control scheme, privacy page), the
// rating dialog with its star row, the thank-you dialog, "more" (more games, share, rate), and
// the not-enough-coins offer of the garage.
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"

#include "game/menu/DesktopSettingsPanel.h"
#include "game/menu/DisableRateUSStars.h"
#include "game/menu/KeyBindings.h"
#include "game/menu/KeyBindingsPanel.h"
#include "game/state/OutsideLinks.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;
using namespace menuui;

namespace {

// The x of -200 is a starting value that both callers replace: the key rows move the label to -250
// and the settings rows to -290. Only y is final here.
eng::Text* RowLabel(eng::Transform& parent, const std::string& name, const std::string& text, float y) {
    auto* t = UiFactory::Label(parent, name, text, 36, {0.5f, 0.5f}, {-200, y}, {300, 60}, Color::White(),
                               eng::TextAnchor::MiddleLeft)->GetComponent<eng::Text>();
    t->outline = true;
    t->fontStyle = eng::FontStyle::Bold;
    return t;
}

// A mark (a check on a gold disc) inside a button, enabled while its setting is on.
eng::Image* Mark(eng::Transform& button, const std::string& name) {
    // Anchored to the button's top-right corner and pushed out by 10 each way, so the disc
    // overhangs the corner and leaves the caption readable.
    eng::GameObject* m = UiFactory::Widget(button, name, {1, 1}, {10, 10}, {44, 44});
    auto* img = m->AddComponent<eng::Image>(kGold, "check");
    // Without this the mark would catch clicks aimed at the corner of its button.
    img->raycastTarget = false;
    return img;
}

// A level row's "-", percentage and "+" to the right of its switch.
eng::Text* LevelControls(eng::Transform& card, DesktopSettingsPanel& desk, const std::string& field, const std::string& down,
                         const std::string& up, float y) {
    // A switch centred on -60 and 220 wide ends at x 50. The "-" then spans 98 to 162, the value
    // 175 to 295 and the "+" 308 to 372, so the row's parts stay apart.
    MenuButton(card, desk, down, "-", {0.5f, 0.5f}, {130, y}, {64, 64}, kGrey);
    // The "100%" is a placeholder. The text is returned so that the caller can store it in the
    // panel component, which is also what both buttons call.
    auto* t = UiFactory::Label(card, field, "100%", 34, {0.5f, 0.5f}, {235, y}, {120, 60}, kGold)
                  ->GetComponent<eng::Text>();
    t->outline = true;
    t->fontStyle = eng::FontStyle::Bold;
    MenuButton(card, desk, up, "+", {0.5f, 0.5f}, {340, y}, {64, 64}, kGrey);
    return t;
}

// The height is tied to the rows in BuildSettings: the lowest is centred on -250, and its 64 unit
// switch ends at -282, just inside the card's lower edge at -290. Another row needs a taller card.
const Vec2 kSettingsCard{940, 580};
const Vec2 kSwitch{220, 64};  // a settings row's switch
// Derived from the settings card so that it keeps covering it when that card is resized: now 960
// by 604, which is 10 more at each side and 12 more above and below. It must stay defined after
// kSettingsCard, whose values it reads.
const Vec2 kKeysCard{kSettingsCard.x + 20, kSettingsCard.y + 24};

// The driving keys, over the settings card (a child of the settings panel, so it goes with it).
void BuildKeys(eng::Transform& settings, KeyBindingsPanel& keys) {
    eng::GameObject* panel = FullPanel(settings, "KeysPanel");
    keys.KeysPanel = panel;
    // Opaque and larger than the settings card it lies on, so none of the settings shows through.
    eng::Transform& card = Card(panel, {kKeysCard.x, kKeysCard.y}, Color{kCard.r, kCard.g, kCard.b, 1});
    // The same downward shift as the settings card gets. If the two differ, the margins no longer
    // match and the lower card can show at one edge.
    card.gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.y = -34;
    Title(card, "KeysTitle", "DRIVING KEYS", {0, 250}, 50, kGold);
    keys.KeysHint = Title(card, "KeysHint", "", {0, 195}, 26, Color{0.85f, 0.9f, 1, 1});
    for (int i = 0; i < KeyBindings::kActions; ++i) {
        // The first row is at 125 and the sixth at 125 - 310 = -185, with its button ending at
        // -212. RESET and DONE begin at -215, so six rows fit and a seventh would run into them.
        const float y = 125 - i * 62.0f;
        // The action's name serves as the suffix of the object names and as the argument of the
        // binding, while the label shown to the player comes from ActionLabel.
        const std::string action = KeyBindings::ActionName(i);
        RowLabel(card, "KeyLabel_" + action, KeyBindings::ActionLabel(i), y)->GetComponent<eng::RectTransform>()->anchoredPosition.x = -250;
        eng::GameObject* b = UiFactory::Button(card, "RebindKey_" + action, "-", {0.5f, 0.5f}, {130, y}, {360, 54}, kGrey);
        // All the rows call the same operation and differ in the string they pass. MenuButton
        // binds without an argument or with an int, so the button is made and bound by hand here.
        b->GetComponent<eng::Button>()->Bind(&keys, "RebindKey", eng::MethodArg::String(action));
        // This relies on the factory calling the label's object "Text". The result is used without
        // a null check, so a rename there has to be followed here.
        auto* text = b->transform().Find("Text")->gameObject().GetComponent<eng::Text>();
        text->fontSize = 30;
        text->fontStyle = eng::FontStyle::Bold;
        // Appended in action order, so KeyTexts[i] shows the key of action i. Keep the loop's
        // order and add one text per action.
        keys.KeyTexts.emplace_back(text);
    }
    MenuButton(card, keys, "ResetKeys", "RESET", {0.5f, 0.5f}, {-150, -250}, {240, 70}, kOrange, "retry");
    MenuButton(card, keys, "CloseKeys", "DONE", {0.5f, 0.5f}, {150, -250}, {240, 70}, kGreen, "check");
}

// Three objects answer to this one screen: the menu takes sound, music, control scheme, ghost and
// privacy; `desk` takes levels, full screen, 3D quality and language; `keys` takes the key editor.
// A button bound to the wrong one will not find its operation.
void BuildSettings(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "setting_panel");
    mm.setting_panel = panel;
    // The desktop rows answer to the panel's own component; the phone's switches to the menu.
    auto& desk = *panel->AddComponent<DesktopSettingsPanel>();
    // The component sits on the settings panel rather than on the keys panel, because the KEYS
    // button that opens the editor is on the settings card and the keys panel starts out inactive.
    auto& keys = *panel->AddComponent<KeyBindingsPanel>();
    eng::Transform& card = Card(panel, kSettingsCard);
    card.gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.y = -34;  // clear of the top banner
    Title(card, "SettingsTitle", "SETTINGS", {0, 240}, 56, kGold);
    // Wraps RowLabel to shift the captions left to -290, which makes room for the switch and the
    // level controls on the same row.
    auto label = [&](const std::string& name, const std::string& text, float y) {
        auto* t = RowLabel(card, name, text, y);
        t->GetComponent<eng::RectTransform>()->anchoredPosition.x = -290;
        return t;
    };
    // Rows 70 units apart, from the sound switch down to the ghost.
    const float row[7] = {170, 100, 30, -40, -110, -180, -250};
    label("SoundLabel", "SOUND", row[0]);
    // The row is split between two owners: the switch and its mark belong to the menu, while the
    // level beside it belongs to `desk`. The music row works the same way.
    eng::GameObject* s = MenuButton(card, mm, "OnSoundBtn_menu", "ON / OFF", {0.5f, 0.5f}, {-60, row[0]}, kSwitch, kBlue);
    mm.SoundOn = Mark(s->transform(), "SoundOn");
    desk.SoundLevelText = LevelControls(card, desk, "SoundLevelText", "SoundLevelDown_menu", "SoundLevelUp_menu", row[0]);
    label("MusicLabel", "MUSIC", row[1]);
    eng::GameObject* m = MenuButton(card, mm, "OnMusicBtn_menu", "ON / OFF", {0.5f, 0.5f}, {-60, row[1]}, kSwitch, kBlue);
    mm.MusicOn = Mark(m->transform(), "MusicOn");
    desk.MusicLevelText = LevelControls(card, desk, "MusicLevelText", "MusicLevelDown_menu", "MusicLevelUp_menu", row[1]);
    label("ControlLabel", "CONTROLS", row[2]);
    // Each scheme has a button, an operation and a mark of its own, so this is a choice between
    // two and not a toggle like the sound switch.
    eng::GameObject* b = MenuButton(card, mm, "onChangeControlBtn_Button", "BUTTONS", {0.5f, 0.5f}, {-60, row[2]}, kSwitch, kGrey);
    mm.ButtonCtrl = Mark(b->transform(), "ButtonCtrl");
    eng::GameObject* w = MenuButton(card, mm, "onChangeControlBtn_Steering", "WHEEL", {0.5f, 0.5f}, {190, row[2]}, kSwitch, kGrey);
    mm.SteeringCtrl = Mark(w->transform(), "SteeringCtrl");
    label("FullscreenLabel", "FULL SCREEN", row[3]);
    eng::GameObject* f = MenuButton(card, desk, "OnFullscreenBtn_menu", "F11", {0.5f, 0.5f}, {-60, row[3]}, kSwitch, kGrey);
    desk.FullscreenOn = Mark(f->transform(), "FullscreenOn");
    // Takes the free right half of the full screen row, at the same x as the WHEEL button above,
    // and calls `keys` instead of `desk`.
    MenuButton(card, keys, "OpenKeys", "KEYS", {0.5f, 0.5f}, {190, row[3]}, kSwitch, kBlue, "car");
    label("RenderScaleLabel", "3D QUALITY", row[4]);
    desk.RenderScaleText = LevelControls(card, desk, "RenderScaleText", "RenderScaleDown_menu", "RenderScaleUp_menu", row[4]);
    // The language, named in itself, between arrows that step through the languages.
    label("LanguageLabel", "LANGUAGE", row[5]);
    MenuButton(card, desk, "LanguageDown_menu", "<", {0.5f, 0.5f}, {-100, row[5]}, {64, 64}, kGrey);
    desk.LanguageText = UiFactory::Label(card, "LanguageText", "", 34, {0.5f, 0.5f}, {70, row[5]}, {250, 60}, kGold)
                            ->GetComponent<eng::Text>();
    desk.LanguageText->outline = true;
    desk.LanguageText->fontStyle = eng::FontStyle::Bold;
    // Language names differ in length while the box is fixed at 250 units between the arrows, so
    // the text is allowed to shrink to fit.
    desk.LanguageText->bestFit = true;
    MenuButton(card, desk, "LanguageUp_menu", ">", {0.5f, 0.5f}, {240, row[5]}, {64, 64}, kGrey);
    // The ghost switch shares the bottom row with the privacy policy.
    label("GhostLabel", "GHOST", row[6]);
    eng::GameObject* g = MenuButton(card, mm, "OnGhostBtn_menu", "ON / OFF", {0.5f, 0.5f}, {-60, row[6]}, kSwitch, kBlue);
    mm.GhostOn = Mark(g->transform(), "GhostOn");
    MenuButton(card, mm, "PrivacyPolicyBtn_Stng", "PRIVACY POLICY", {0.5f, 0.5f}, {225, row[6]}, {300, 64}, kGrey);
    BackButton(panel->transform(), mm);
    // Called after the card and the back button exist, so the key editor follows them among the
    // panel's children and lies over them.
    BuildKeys(panel->transform(), keys);
}

// Five star buttons bound to `method(1..5)`; their gold stars go into `row`.
eng::GameObject* StarRow(eng::Transform& parent, menu_manager& mm, const std::string& method,
                         std::vector<eng::Ref<eng::GameObject>>& row, float y) {
    // The holder's name comes from `method`, so the two star rows get distinct object names as
    // long as they are bound to different operations.
    eng::GameObject* holder = UiFactory::Widget(parent, method + "Row", {0.5f, 0.5f}, {0, y}, {620, 110});
    auto* disable = holder->AddComponent<DisableRateUSStars>();
    for (int i = 1; i <= 5; ++i) {
        // Star 1 is centred on -240, star 3 on 0 and star 5 on 240. At 104 wide with a step of
        // 120, neighbours are 16 apart.
        eng::GameObject* b = UiFactory::Widget(holder->transform(), method + "_" + std::to_string(i), {0.5f, 0.5f},
                                               {-240 + (i - 1) * 120.0f, 0}, {104, 104});
        // The dark star is the button's face and takes the clicks. The gold one lies over it at
        // the same size and ignores the pointer, so a star can be pressed whether it is lit or
        // not.
        b->AddComponent<eng::Image>(Color{0, 0, 0, 0.35f}, "star");
        b->AddComponent<eng::Button>()->Bind(&mm, method, eng::MethodArg::Int(i));
        eng::GameObject* lit = UiFactory::Widget(b->transform(), "RateStar", {0.5f, 0.5f}, {0, 0}, {104, 104});
        lit->AddComponent<eng::Image>(kGold, "star")->raycastTarget = false;
        // The gold star goes into two lists, the menu's and the holder component's, both in rating
        // order: the star for rating i is at index i - 1.
        row.emplace_back(lit);
        disable->stars.emplace_back(lit);
    }
    return holder;
}

void BuildRating(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "rateUs_panel");
    mm.rateUs_panel = panel;
    eng::Transform& card = Card(panel, {800, 460});
    Title(card, "RateTitle", "ENJOYING THE RIDE?", {0, 160}, 52, kGold);
    Title(card, "RateText", "Tap the stars to rate Quillhaven.", {0, 95}, 28);
    // Rating and thank-you use separate operations and separate lists, so lighting stars in one
    // dialog leaves the other's alone.
    StarRow(card, mm, "RateUSStar", mm.RateUSBTn, 0);
    MenuButton(card, mm, "QuitRateUS", "RATE", {0.5f, 0.5f}, {0, -150}, {300, 92}, kGreen, "check");
    BackButton(panel->transform(), mm);
}

void BuildThankYou(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "ThankYou");
    mm.ThankYou = panel;
    eng::Transform& card = Card(panel, {760, 440});
    Title(card, "ThankYouTitle", "THANK YOU!", {0, 150}, 56, kGold);
    StarRow(card, mm, "RateUSStar2", mm.RateUSBTn2, 30);
    MenuButton(card, mm, "RateUS", "RATE IN THE STORE", {0.5f, 0.5f}, {0, -130}, {420, 88}, kGreen, "star");
    // This dialog has no back button; the cross in the card's corner is its way out, with an
    // operation of its own.
    MenuButton(card, mm, "QuitThankyouCross", "", {1, 1}, {-14, -14}, {76, 76}, kRed, "close");
}

void BuildMore(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "morePanel");
    mm.morePanel = panel;
    eng::Transform& card = Card(panel, {760, 460});
    Title(card, "MoreTitle", "MORE", {0, 165}, 56, kGold);
    MenuButton(card, mm, "MoreGamesBtn_menu", "MORE GAMES", {0.5f, 0.5f}, {0, 50}, {420, 88}, kBlue, "dots");
    MenuButton(card, mm, "ShareItBtn_menu", "SHARE", {0.5f, 0.5f}, {0, -55}, {420, 88}, kGreen, "arrow");
    MenuButton(card, mm, "ShowThankYou", "RATE US", {0.5f, 0.5f}, {0, -160}, {420, 88}, kOrange, "star");
    // The game's own page: a button carrying its address (named for it: an address holds "/").
    eng::GameObject* site = UiFactory::Button(card, "CP_Website", "", {1, 1}, {-14, -14}, {76, 76}, kBlue, "home");
    site->GetComponent<eng::Button>()->Bind(&mm, "CP", eng::MethodArg::String(links::kWebsite));
    BackButton(panel->transform(), mm);
}

void BuildNotEnoughCoins(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "NotEnoughCoins_panel");
    mm.NotEnoughCoins_panel = panel;
    eng::Transform& card = Card(panel, {760, 420});
    Title(card, "NotEnoughTitle", "NOT ENOUGH COINS", {0, 140}, 52, kGold);
    // The amount is plain text, so it must be changed by hand if the reward behind Get1000Coins
    // changes.
    Title(card, "NotEnoughText", "Watch a video for 1,000 coins?", {0, 60}, 30);
    MenuButton(card, mm, "Get1000Coins", "WATCH", {0.5f, 0.5f}, {0, -70}, {340, 96}, kOrange, "video");
    MenuButton(card, mm, "CrossNotEnough_coins", "", {1, 1}, {-14, -14}, {76, 76}, kRed, "close");
}

}  // namespace

// Each builder adds one hidden panel to the canvas and stores it in the menu, so calling this
// twice would leave a second set of panels and repoint the menu to it.
void BuildMenuSettings(eng::Transform& canvas, menu_manager& mm) {
    BuildSettings(canvas, mm);
    BuildRating(canvas, mm);
    BuildMore(canvas, mm);
    BuildThankYou(canvas, mm);
}

// Kept apart from BuildMenuSettings so that the caller decides when, and so where among the
// canvas's children, the offer is added.
void BuildCoinOffer(eng::Transform& canvas, menu_manager& mm) { BuildNotEnoughCoins(canvas, mm); }

}  // namespace game
