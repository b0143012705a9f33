// The game's language: the stored choice wins, the environment speaks without one, a stored value
// the game does not know is reported once and kept, and a choice is stored and shown at once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/GameLanguage.h"
#include "game/state/SaveKeys.h"

using eng::Prefs;
using eng::Translator;
using game::GameLanguage;
using game::SaveKeys;

namespace {

// Keeps each test off the real settings and the machine's own locale: preferences live in memory,
// the catalogues come from the test folder, and the four variables that gettext reads for the
// language are cleared first.
class GameLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::OpenInMemory();
        Translator::SetCatalogFolder(QH_TEST_LOCALE_DIR);
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    }
    void TearDown() override {
        // The translator's language is process-wide, so it goes back to English for the tests that
        // follow.
        Translator::SetLanguage(Translator::kEnglish);
        unsetenv("LANGUAGE");
    }
};

}  // namespace

// The region and encoding are dropped on the way: fr_FR.UTF-8 becomes fr.
TEST_F(GameLanguageTest, WithoutAChoiceTheEnvironmentSpeaks) {
    setenv("LANG", "fr_FR.UTF-8", 1);
    GameLanguage::ApplyStored();
    EXPECT_EQ(GameLanguage::Current(), "fr");
    EXPECT_EQ(eng::Tr("PLAY"), "JOUER");
    EXPECT_FALSE(Prefs::HasKey(SaveKeys::Language));  // following the environment stores nothing
}

TEST_F(GameLanguageTest, TheStoredChoiceWinsOverTheEnvironment) {
    setenv("LANGUAGE", "fr", 1);
    Prefs::SetString(SaveKeys::Language, "de");
    GameLanguage::ApplyStored();
    EXPECT_EQ(GameLanguage::Current(), "de");
    EXPECT_EQ(GameLanguage::CurrentName(), "Deutsch");
}

// A stored value has to match a known code exactly. DE and de_DE are refused here, although
// de_DE.UTF-8 in the environment does lead to de.
TEST_F(GameLanguageTest, AStoredValueTheGameDoesNotKnowIsReportedOnceAndKept) {
    setenv("LANG", "de_DE.UTF-8", 1);
    for (const char* bad : {"klingon", "", "DE", "de_DE"}) {
        SCOPED_TRACE(bad);
        // Puts English back before each case, so finding German afterwards shows that this very
        // call fell back to the environment.
        Translator::SetLanguage("en");
        Prefs::SetString(SaveKeys::Language, bad);
        // A neighbouring key, to show that a bad language value does not cost the player other
        // saved data.
        Prefs::SetInt(SaveKeys::TotalCash, 1234);
        eng::LogCapture log;
        GameLanguage::ApplyStored();
        EXPECT_EQ(GameLanguage::Current(), "de");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("\"Language\""), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(std::string("\"") + bad + "\""), std::string::npos);
        EXPECT_EQ(Prefs::GetString(SaveKeys::Language), bad);  // nothing is lost
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 1234);
    }
}

TEST_F(GameLanguageTest, AChoiceIsShownAtOnceAndStored) {
    EXPECT_TRUE(GameLanguage::Choose("de"));
    EXPECT_EQ(eng::Tr("PLAY"), "SPIELEN");
    EXPECT_EQ(Prefs::GetString(SaveKeys::Language), "de");
    // A refused choice returns false and leaves both the stored code and the language on screen at
    // de.
    EXPECT_FALSE(GameLanguage::Choose("xx"));
    EXPECT_EQ(Prefs::GetString(SaveKeys::Language), "de");
    EXPECT_EQ(GameLanguage::Current(), "de");
}

// The list is a ring of en, de, es, fr. Four steps forward from en end at en again and the fifth
// gives de; two steps back from there pass en and wrap round to fr.
TEST_F(GameLanguageTest, SteppingGoesRoundTheListInBothDirections) {
    GameLanguage::Use("en");
    const char* forward[] = {"de", "es", "fr", "en", "de"};
    for (const char* want : forward) {
        GameLanguage::Step(1);
        EXPECT_EQ(GameLanguage::Current(), want);
    }
    GameLanguage::Step(-1);
    GameLanguage::Step(-1);
    EXPECT_EQ(GameLanguage::Current(), "fr");
    // Stepping stores its result too, as choosing does.
    EXPECT_EQ(Prefs::GetString(SaveKeys::Language), "fr");
}
