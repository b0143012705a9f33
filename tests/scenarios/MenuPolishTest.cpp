// The menu's small promises: a typed name is kept however the editor is left, the keys card hides
// the settings under it, the control scheme outlives the program, and the arrow keys start on a
// panel's main button and step to the neighbour the player sees.
#include "engine/base/Log.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/menu/MenuNavigator.h"
#include "game/scenes/PersistentObjects.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "vehiclekit/ControlSettings.h"

using namespace game;

using eng::Prefs;

namespace {
MenuNavigator* Navigator(MainMenu& menu) { return menu.engine.Scenes().Active()->FindObjectOfType<MenuNavigator>(); }
// The focused button, or the card the focus frame surrounds.
std::string FocusedName(MainMenu& menu, bool card = false) {
    MenuNavigator* nav = Navigator(menu);
    if (!nav || !nav->Focused()) return "<none>";
    // With `card` set the name is the surrounding card's, which differs from the focused button's
    // when the focus sits on a badge inside a locked card.
    return card ? nav->FocusedCard()->Name() : nav->Focused()->gameObject().Name();
}
void Press(MainMenu& menu, eng::Key key) {
    eng::Input::TapKey(key);
    // Two frames pass before the caller reads the focus, since a tap has no effect until the menu
    // runs.
    menu.Run(1 / 60.0);
    menu.Run(1 / 60.0);
}
}  // namespace

// Leaves the editor through its LET'S DRIVE button without pressing SAVE. A typed "zed" must still
// be stored, as "ZED". With nothing typed a saved "RITA" stays, and a fresh profile gets no key at
// all, unlike SAVE, which stores "GUEST" there.
TEST(MenuProfile, LetsDriveKeepsANameTypedButNotSaved) {
    struct Case {
        const char* what;
        const char* saved;  // nullptr: a fresh profile
        const char* typed;
        const char* stored;  // nullptr: still no name
    } cases[] = {
        {"fresh profile, a name typed", nullptr, "zed", "ZED"},
        {"fresh profile, nothing typed", nullptr, "", nullptr},
        {"saved profile, a new name typed", "RITA", "jo", "JO"},
        {"saved profile, nothing typed", "RITA", "", "RITA"},
    };
    for (const Case& c : cases) {
        // Values of the run outlive a menu, so they are reset here before each case builds its
        // own.
        MenuRunValues::Reset();
        MainMenu menu([&] {
            MainMenu::Returning();
            if (c.saved) Prefs::SetString(SaveKeys::PlayerName, c.saved);
        });
        ASSERT_TRUE(menu.Click("OnAvatarBtnClicked")) << c.what;
        menu.Find("playerNameInputField")->GetComponent<eng::InputField>()->InsertText(c.typed);
        ASSERT_TRUE(menu.Click("ActivateMainMenu")) << c.what << ": LET'S DRIVE without SAVE";
        // Asks for the key itself, because reading a missing name would look the same as reading
        // an empty one.
        EXPECT_EQ(Prefs::HasKey(SaveKeys::PlayerName), c.stored != nullptr) << c.what;
        if (c.stored) {
            EXPECT_EQ(Prefs::GetString(SaveKeys::PlayerName), c.stored) << c.what;
            EXPECT_EQ(menu.TextOf("avatarName_Text"), c.stored) << c.what << ": the card shows it";
        }
    }
}

TEST(MenuSettings, TheKeysCardHidesTheSettingsUnderIt) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    ASSERT_TRUE(menu.Click("OpenKeys"));
    // Both panels have a child called Card, so the panel's name is part of the path.
    eng::GameObject* keys = menu.Find("KeysPanel/Card");
    eng::GameObject* settings = menu.Find("setting_panel/Card");
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(settings, nullptr);
    const eng::Rect k = keys->GetComponent<eng::RectTransform>()->CanvasRect();
    const eng::Rect s = settings->GetComponent<eng::RectTransform>()->CanvasRect();
    // The keys rectangle must contain the settings rectangle, and shared edges count as covered.
    // Both are taken in canvas coordinates, which makes cards under different parents comparable.
    EXPECT_TRUE(k.x <= s.x && k.y <= s.y && k.XMax() >= s.XMax() && k.YMax() >= s.YMax())
        << "the keys card lies over the whole settings card";
    EXPECT_GE(keys->GetComponent<eng::Image>()->color.a, 1.0f) << "and nothing shows through it";
}

// Plays two launches per case over one store: the first chooses a scheme in the settings or writes
// a raw value, the second starts a new engine and reads the scheme back. The stored 7 is no known
// scheme, so it must give the touch buttons and one warning.
TEST(MenuSettings, TheControlSchemeIsKeptForTheNextLaunch) {
    struct Case {
        const char* what;
        const char* button;  // chosen in the settings; nullptr: stored by hand
        int stored;
        int next;            // the scheme the next launch starts with
        int warnings;
    } cases[] = {
        {"the wheel chosen", "onChangeControlBtn_Steering", 0, vk::ControlSettings::kSteeringWheel, 0},
        {"the buttons chosen", "onChangeControlBtn_Button", 0, vk::ControlSettings::kTouchButtons, 0},
        {"a damaged value", nullptr, 7, vk::ControlSettings::kTouchButtons, 1},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        {
            {
                MainMenu menu(MainMenu::Returning);
                if (c.button) {
                    ASSERT_TRUE(menu.Click("SettingBtn_menu")) << c.what;
                    // Goes to the wheel first, so that choosing the buttons is a real change back
                    // and not a press on the scheme already in use.
                    if (c.next == vk::ControlSettings::kTouchButtons) ASSERT_TRUE(menu.Click("onChangeControlBtn_Steering"));
                    ASSERT_TRUE(menu.Click(c.button)) << c.what;
                } else {
                    Prefs::SetInt(vk::ControlSettings::kStoreKey, c.stored);
                }
            }
            // The program ends (the scheme in memory is gone, the store stays) and starts again.
            vk::ControlSettings::Reset();
            // Capturing starts after the first menu is gone, so the count holds the second
            // launch's warnings alone.
            eng::LogCapture log;
            // A bare engine with the persistent objects stands for the second launch. Another
            // MainMenu would open a fresh in-memory store and lose the value under test.
            eng::Engine engine;
            eng::InputModule input;
            engine.Scenes().SetBuildList({{"s", [](eng::Scene& s) { game::AddPersistentObjects(s); }}});
            engine.Scenes().LoadNow("s");
            engine.Frame(1 / 60.f);
            EXPECT_EQ(vk::ControlSettings::Scheme(), c.next) << c.what;
            EXPECT_EQ(log.Count(vk::ControlSettings::kStoreKey), c.warnings) << c.what;
        }
    }
}

// Nothing has the focus until an arrow is pressed, so the first press picks a starting button
// instead of moving. The route lists the clicks that lead to the panel; an empty one stays on the
// main menu.
TEST(MenuKeys, TheFirstArrowPressFocusesThePanelsMainButton) {
    struct Case {
        const char* what;
        std::vector<const char*> route;
        const char* focused;
    } cases[] = {
        {"main menu", {}, "PlayBtn_Menu"},
        {"mode list", {"PlayBtn_Menu"}, "ModeSelection_Btn_0"},
        {"level list", {"PlayBtn_Menu", "ModeSelection_Btn_0"}, "SelectLevelBtn_lvlSec_0"},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu(MainMenu::Returning);
        menu.Run(1);
        for (const char* b : c.route) ASSERT_TRUE(menu.Click(b)) << c.what;
        menu.Run(0.6);
        Press(menu, eng::Key::Down);
        EXPECT_EQ(FocusedName(menu), c.focused) << c.what << ": never the back button first";
    }
}

// Three presses of Right: the first only puts the focus on card 0, the next two step to cards 1
// and 2. The path must be the same whether card 1 is open or locked.
TEST(MenuKeys, RightFromALevelCardStepsToTheNextCard) {
    struct Case {
        const char* what;
        int unlocked;  // levels 0..unlocked-1 open
    } cases[] = {{"the next level locked, with its FREE badge", 1}, {"the next level open", 3}};
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu([&] {
            MainMenu::Returning();
            // One key per open level: with 3, level0, level1 and level2 are set to 1; with 1, just
            // level0.
            for (int i = 0; i < c.unlocked; ++i) Prefs::SetInt("level" + std::to_string(i), 1);
        });
        menu.Run(1);
        ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
        ASSERT_TRUE(menu.Click("ModeSelection_Btn_0"));
        menu.Run(0.6);
        Press(menu, eng::Key::Right);
        ASSERT_EQ(FocusedName(menu), "SelectLevelBtn_lvlSec_0") << c.what;
        Press(menu, eng::Key::Right);
        EXPECT_EQ(FocusedName(menu, true), "SelectLevelBtn_lvlSec_1") << c.what << ": level 2's card, not a badge";
        // On a locked card the focus frame surrounds the card while the focused button is the
        // badge inside it, so the two names differ here.
        if (c.unlocked == 1) EXPECT_EQ(FocusedName(menu), "TryForFree_1") << "Enter presses the locked card's badge";
        Press(menu, eng::Key::Right);
        EXPECT_EQ(FocusedName(menu, true), "SelectLevelBtn_lvlSec_2") << c.what;
    }
}
