// The main menu's own panels: the main menu with the title, the privacy notice, the splash
// overlay, the welcome (avatar) panel, the quit dialog, the settings, rating and "more" panels
// (their contents come with the settings screen), the loading overlay and the coins reward.
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "game/scenes/editor/EditorLink.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;
using namespace menuui;

namespace {

// Running text for a card, centred on `pos` from the middle of the parent. It wraps inside `box`,
// so a longer text needs a taller box rather than manual line breaks.
eng::Text* Body(eng::Transform& parent, const std::string& name, const std::string& text, const Vec2& pos,
                const Vec2& box, float size = 28) {
    auto* t = UiFactory::Label(parent, name, text, size, {0.5f, 0.5f}, pos, box, Color{0.88f, 0.92f, 1, 1})
                  ->GetComponent<eng::Text>();
    t->wrap = true;
    return t;
}

// Elements are anchored to the edge or corner they belong to, and their offsets count from there,
// so they keep their distance from it when the canvas changes shape.
void BuildMainPanel(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "menu_panel", false);
    mm.menu_panel = panel;
    eng::Transform& p = panel->transform();
    TitleTreatment(p, {0.5f, 1}, {0, -104}, 0.9f);  // below the top banner
    MenuButton(p, mm, "PlayBtn_Menu", "PLAY", {0.5f, 0}, {0, 150}, {380, 116}, kGreen, "play");
    EditorLink::AddCreateButton(p);  // the course editor, under PLAY
    // The round buttons along the bottom left.
    MenuButton(p, mm, "SettingBtn_menu", "", {0, 0}, {36, 36}, {100, 100}, kBlue, "gear");
    // The round buttons are 100 wide and 120 apart (36, 156, 276), which leaves 20 between them.
    // The next one in the row would start at 396.
    MenuButton(p, mm, "RateUsBtn_menu", "", {0, 0}, {156, 36}, {100, 100}, kBlue, "star");
    MenuButton(p, mm, "More_menu", "", {0, 0}, {276, 36}, {100, 100}, kBlue, "dots");
    MenuButton(p, mm, "GetFreeCoins", "FREE COINS", {1, 0}, {-36, 36}, {300, 100}, kOrange, "video");
    // Uses the same "BackBtn" name as the NO button of the quit dialog.
    MenuButton(p, mm, "BackBtn", "", {0, 1}, {28, -24}, {92, 92}, kRed, "close");
    CoinDisplay(p, mm, {1, 1}, {-28, -34});
}

// ACCEPT is the only button on the card, so the notice offers no way to decline.
void BuildPrivacy(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "privacyPolicy_panel");
    mm.privacyPolicy_panel = panel;
    eng::Transform& card = Card(panel, {820, 500});
    Title(card, "PrivacyTitle", "BEFORE YOU DRIVE", {0, 185}, 52, kGold);
    // The text states what is stored and what is sent, so it has to change together with the ads
    // or analytics. The literals are joined as they stand, which is why each piece but the last
    // ends in a space.
    Body(card, "PrivacyText",
         "Quillhaven keeps your progress and settings on this computer. This build shows local test "
         "ads only, and writes its analytics events to a file in your data folder: nothing is sent "
         "anywhere.",
         {0, 40}, {720, 200});
    MenuButton(card, mm, "AcceptPrivacyPolicy", "ACCEPT", {0.5f, 0.5f}, {0, -160}, {320, 100}, kGreen, "check");
}

// The backdrop is created before the title and the text so that they are drawn over it;
// BuildLoadingOverlay follows the same order.
void BuildSplashOverlay(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "splashloadingPanel", false);
    mm.splashloadingPanel = panel;
    UiFactory::Backdrop(panel->transform(), "Back", kNight);
    TitleTreatment(panel->transform(), {0.5f, 0.5f}, {0, 60}, 1.0f);
    Title(panel->transform(), "SplashLoadingText", "GETTING THE CARS READY...", {0, -130}, 34, kGold);
}

void BuildQuit(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "quite_panel");
    mm.quite_panel = panel;
    eng::Transform& card = Card(panel, {680, 380});
    Title(card, "QuitTitle", "LEAVE QUILLHAVEN?", {0, 110}, 50, kGold);
    Body(card, "QuitText", "Your progress is saved.", {0, 30}, {600, 50});
    // The buttons are 230 wide with centres 280 apart, which leaves 50 between YES and NO.
    MenuButton(card, mm, "QuitYes_Quit", "YES", {0.5f, 0.5f}, {-140, -100}, {230, 92}, kRed, "check");
    MenuButton(card, mm, "BackBtn", "NO", {0.5f, 0.5f}, {140, -100}, {230, 92}, kGreen, "close");
}

// Differs from the splash only in its wording, sizes and positions, and is kept in its own field
// so that the two can be shown independently.
void BuildLoadingOverlay(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "loading_panel", false);
    mm.loading_panel = panel;
    UiFactory::Backdrop(panel->transform(), "Back", kNight);
    TitleTreatment(panel->transform(), {0.5f, 0.5f}, {0, 80}, 0.7f);
    Title(panel->transform(), "LoadingText", "LOADING...", {0, -90}, 48, kGold);
}

// The amount is fixed text and isn't read from the reward, so a change to the coins given must be
// repeated here.
void BuildReward(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "rewarded_panel");
    mm.rewarded_panel = panel;
    eng::Transform& card = Card(panel, {640, 420});
    Title(card, "RewardTitle", "+1,000 COINS!", {0, 130}, 60, kGold);
    eng::GameObject* coin = UiFactory::Widget(card, "RewardCoin", {0.5f, 0.5f}, {0, 20}, {120, 120});
    coin->AddComponent<eng::Image>(kGold, "coin");
    MenuButton(card, mm, "CloseReward_Panel", "GREAT!", {0.5f, 0.5f}, {0, -130}, {280, 90}, kGreen, "check");
}

}  // namespace

// The panels share one canvas, so the order of these calls is also their order as siblings. The
// two overlays come last, after the panels of this list that they have to cover. The mode, level
// and garage panels are added later by BuildMainMenuScene.
void BuildMenuPanels(eng::Transform& c, menu_manager& mm) {
    BuildMainPanel(c, mm);
    BuildMenuSettings(c, mm);
    BuildQuit(c, mm);
    BuildReward(c, mm);
    BuildProfile(c, mm);
    BuildPrivacy(c, mm);
    BuildLoadingOverlay(c, mm);
    BuildSplashOverlay(c, mm);
}

}  // namespace game
