// The profile editor (the welcome panel of a first run, and what the profile card opens): the
// chosen picture, the name field, eight avatar pictures with their marker; and the profile card
// on the main menu.
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "game/menu/MenuPanelProfile.h"
#include "game/menu/ProfileCreator.h"
#include "game/menu/StickWithItUI.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/MenuWidgets.h"

namespace game {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;
using namespace menuui;

namespace {

// Also fixes the length of the colour table and the range of picture names, "avatar0" to
// "avatar7". The row's starting x of -367.5 is worked out for eight pictures and has to change
// with this count.
constexpr int kAvatars = 8;
// Colour i tints picture i. Entry 0 is also the starting look of the large preview and of the main
// menu's card.
const Color kAvatarColours[kAvatars] = {
    {0.98f, 0.62f, 0.12f, 1}, {0.16f, 0.6f, 0.98f, 1}, {0.3f, 0.85f, 0.4f, 1}, {0.9f, 0.3f, 0.3f, 1},
    {0.75f, 0.45f, 0.95f, 1}, {1, 0.85f, 0.2f, 1},     {0.3f, 0.85f, 0.85f, 1}, {0.95f, 0.5f, 0.7f, 1},
};

// Builds the hidden editor panel and fills in the fields of its ProfileCreator, which is returned
// so that BuildCard can link the card to it.
ProfileCreator* BuildEditor(eng::Transform& c, menu_manager& mm) {
    eng::GameObject* panel = FullPanel(c, "AvatarPanel");
    mm.AvatarPanel = panel;
    // The component sits on the panel itself, while the widgets it works with are its descendants.
    auto* pc = panel->AddComponent<ProfileCreator>();
    eng::GameObject* cardObj = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, -20}, {900, 540}, kCard);
    cardObj->GetComponent<eng::Image>()->shadow = true;
    eng::Transform& card = cardObj->transform();
    Title(card, "AvatarTitle", "YOUR DRIVER", {0, 220}, 52, kGold);

    eng::GameObject* preview = UiFactory::Widget(card, "playerAvatarImage", {0.5f, 0.5f}, {-300, 90}, {150, 150});
    pc->playerAvatarImage = preview->AddComponent<eng::Image>(kAvatarColours[0], "avatar0");

    // The name entry.
    eng::GameObject* namePanel = UiFactory::Widget(card, "NamePanel", {0.5f, 0.5f}, {110, 90}, {560, 150});
    // This holds only the caption and the input field, so hiding it would leave the pictures and
    // buttons in place.
    pc->Panel = namePanel;
    UiFactory::Label(namePanel->transform(), "NameCaption", "NAME", 28, {0, 1}, {10, 0}, {300, 40}, Color{0.8f, 0.86f, 1, 1},
                     eng::TextAnchor::MiddleLeft);
    eng::GameObject* field = UiFactory::Panel(namePanel->transform(), "playerNameInputField", {0.5f, 0}, {0, 10}, {540, 84},
                                              Color{1, 1, 1, 0.92f});
    // The typed text and the placeholder have the same box, position and alignment, so the hint
    // stands exactly where the name will appear.
    auto* typed = UiFactory::Label(field->transform(), "Text", "", 40, {0.5f, 0.5f}, {0, 0}, {510, 70}, kNight,
                                   eng::TextAnchor::MiddleLeft)->GetComponent<eng::Text>();
    typed->fontStyle = eng::FontStyle::Bold;
    auto* hint = UiFactory::Label(field->transform(), "Placeholder", ProfileCreator::kPlaceholder, 36, {0.5f, 0.5f}, {0, 0},
                                  {510, 70}, Color{0.3f, 0.34f, 0.45f, 1}, eng::TextAnchor::MiddleLeft)->GetComponent<eng::Text>();
    auto* input = field->AddComponent<eng::InputField>();
    input->textComponent = typed;
    input->placeholder = hint;
    // The limit and the hint text both come from ProfileCreator, which keeps the field in step
    // with the class that handles the name.
    input->characterLimit = ProfileCreator::kNameLimit;
    pc->playerNameInputField = input;

    // The pictures, and their marker on a layer of the same size under them.
    eng::GameObject* markerLayer = UiFactory::Widget(card, "AvatarMarkers", {0.5f, 0.5f}, {0, -90}, {840, 110});
    // Starts at the place of picture 0. At 112 units against a picture's 96, it shows as a gold
    // frame 8 units wide on each side.
    eng::GameObject* marker = UiFactory::Panel(markerLayer->transform(), "selecter", {0.5f, 0.5f}, {-367.5f, 0}, {112, 112}, kGold);
    marker->GetComponent<eng::Image>()->raycastTarget = false;
    pc->selecter = marker->AddComponent<StickWithItUI>();
    eng::GameObject* row = UiFactory::Widget(card, "avatarsList", {0.5f, 0.5f}, {0, -90}, {840, 110});
    // Seven steps of 105 span 735 units, so starting at half of that, -367.5, centres the row:
    // picture 0 is at -367.5, picture 4 at 52.5 and picture 7 at 367.5.
    for (int i = 0; i < kAvatars; ++i) {
        eng::GameObject* pic = UiFactory::Widget(row->transform(), "saveSelectedImageIndex_" + std::to_string(i), {0.5f, 0.5f},
                                                 {-367.5f + i * 105.0f, 0}, {96, 96});
        auto* img = pic->AddComponent<eng::Image>(kAvatarColours[i], "avatar" + std::to_string(i));
        // The index passed on a click is also the picture's place in avatarsList, so the loop must
        // keep adding them in order.
        pic->AddComponent<eng::Button>()->Bind(pc, "saveSelectedImageIndex", eng::MethodArg::Int(i));
        pc->avatarsList.emplace_back(img);
    }

    // Made with the plain factory because MenuButton binds to the menu, and this operation belongs
    // to the ProfileCreator. The button beside it does call the menu.
    eng::GameObject* save = UiFactory::Button(card, "savePlayerName", "SAVE", {0.5f, 0.5f}, {-150, -210}, {240, 84}, kBlue, "check");
    save->GetComponent<eng::Button>()->Bind(pc, "savePlayerName");
    MenuButton(card, mm, "ActivateMainMenu", "LET'S DRIVE", {0.5f, 0.5f}, {150, -210}, {300, 84}, kGreen, "play");
    return pc;
}

// Adds the clickable profile card to the main menu and gives it the editor's ProfileCreator.
void BuildCard(menu_manager& mm, ProfileCreator& pc) {
    // The main menu panel has to be built before this runs; without it the card is left out and
    // the editor still works.
    if (!mm.menu_panel) return;
    eng::GameObject* card = UiFactory::Panel(mm.menu_panel->transform(), "OnAvatarBtnClicked", {0, 1}, {28, -132}, {250, 92},
                                             Color{0, 0, 0, 0.5f});
    auto* profile = card->AddComponent<MenuPanelProfile>();
    card->AddComponent<eng::Button>()->Bind(profile, "OnAvatarBtnClicked");
    eng::GameObject* pic = UiFactory::Widget(card->transform(), "avatar_Image", {0, 0.5f}, {8, 0}, {76, 76});
    auto* img = pic->AddComponent<eng::Image>(kAvatarColours[0], "avatar0");
    // Keeps the picture from catching clicks meant for the card, whose whole area is the button.
    img->raycastTarget = false;
    auto* name = UiFactory::Label(card->transform(), "avatarName_Text", "", 30, {0, 0.5f}, {92, 0}, {150, 60}, Color::White(),
                                  eng::TextAnchor::MiddleLeft)->GetComponent<eng::Text>();
    name->outline = true;
    name->fontStyle = eng::FontStyle::Bold;
    // Lets the font size adapt, so that a long name stays within the 150 by 60 box.
    name->bestFit = true;
    profile->avatarName_Text = name;
    profile->avatar_Image = img;
    profile->profileCreator = &pc;
}

}  // namespace

// The editor comes first because the card needs the ProfileCreator it returns.
void BuildProfile(eng::Transform& canvas, menu_manager& mm) {
    ProfileCreator* pc = BuildEditor(canvas, mm);
    BuildCard(mm, *pc);
}

}  // namespace game
