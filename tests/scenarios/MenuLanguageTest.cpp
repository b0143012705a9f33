// The settings' LANGUAGE row: each language in its own name, a change shown at once on every
// text of the menu (none waits for a restart), and kept for the next launch. The catalogs are the
// small test ones (German and French; Spanish has none there, so it shows the English ids).
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/GameLanguage.h"
#include "tests/scenarios/MainMenuFixture.h"

using eng::Prefs;
using eng::Translator;
using namespace game;

namespace {

struct LanguageGuard {
    LanguageGuard() { Translator::SetCatalogFolder(QH_TEST_LOCALE_DIR); }
    ~LanguageGuard() { Translator::SetLanguage(Translator::kEnglish); }
};

}  // namespace

TEST(MenuLanguage, TheRowStepsThroughTheLanguagesAndEveryTextFollowsAtOnce) {
    LanguageGuard language;
    MainMenu menu([] { MainMenu::Returning(); });
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    EXPECT_EQ(menu.TextOf("LanguageText"), "English");
    EXPECT_EQ(menu.TextOf("SettingsTitle"), "SETTINGS");
    struct Step {
        const char* button;
        const char* name;
        const char* code;
        const char* title;
        const char* play;
    } steps[] = {
        {"LanguageUp_menu", "Deutsch", "de", "EINSTELLUNGEN", "SPIELEN"},
        {"LanguageUp_menu", "Español", "es", "SETTINGS", "PLAY"},
        {"LanguageUp_menu", "Français", "fr", "RÉGLAGES", "JOUER"},
        {"LanguageUp_menu", "English", "en", "SETTINGS", "PLAY"},
        {"LanguageDown_menu", "Français", "fr", "RÉGLAGES", "JOUER"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(menu.Click(s.button));
        EXPECT_EQ(menu.TextOf("LanguageText"), s.name);
        EXPECT_EQ(Prefs::GetString(SaveKeys::Language), s.code);
        EXPECT_EQ(menu.TextOf("SettingsTitle"), s.title);
        EXPECT_EQ(menu.TextOf("PlayBtn_Menu/Text"), s.play);  // a hidden panel's text too
    }
}

TEST(MenuLanguage, AmountsRegroupWhenTheLanguageChanges) {
    LanguageGuard language;
    MainMenu menu([] {
        MainMenu::Returning();
        Prefs::SetInt(SaveKeys::Mode(0), 1);  // not a first run: the stored balance stays
        Prefs::SetInt(SaveKeys::TotalCash, 12500);
    });
    EXPECT_EQ(menu.TextOf("totalCash"), "12,500");
    GameLanguage::Use("de");
    EXPECT_EQ(menu.TextOf("totalCash"), "12.500");
    GameLanguage::Use("fr");
    EXPECT_EQ(menu.TextOf("totalCash"), "12\u202f500");
}

TEST(MenuLanguage, TheChoiceIsKeptForTheNextLaunch) {
    LanguageGuard language;
    {
        MainMenu menu([] { MainMenu::Returning(); });
        ASSERT_TRUE(menu.Click("SettingBtn_menu"));
        ASSERT_TRUE(menu.Click("LanguageUp_menu"));
    }
    Translator::SetLanguage("en");  // a new run starts from the environment's language ...
    GameLanguage::ApplyStored();    // ... and the store's choice wins
    EXPECT_EQ(GameLanguage::Current(), "de");
}
