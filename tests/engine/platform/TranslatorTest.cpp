// The translator over gettext: the language chosen from the environment as gettext would, texts
// looked up in the catalog of the language shown, and changes of language while running. The
// catalogs are the small test ones of tests/fixtures/locale (German and French).
#include <gtest/gtest.h>

#include "engine/systems/platform/Translator.h"

using eng::Translator;

namespace {

// The translator's language is static and shared by all tests of the process. Tests that change it
// use this fixture, so that each one finds the test catalogs and starts in English.
class TranslatorTest : public ::testing::Test {
protected:
    void SetUp() override { Translator::SetCatalogFolder(QH_TEST_LOCALE_DIR); }
    void TearDown() override { Translator::SetLanguage(Translator::kEnglish); }
};

}  // namespace

// The four values are passed in as arguments, so no test has to alter the process environment. The
// LANGUAGE list is tried entry by entry first, and then one locale decides. A locale is cut down
// to its language code: "de_AT.UTF-8@euro" gives "de". When nothing matches, the result is
// English.
TEST(TranslatorEnvironment, PicksTheFirstShippedLanguageAsGettextWould) {
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang, *want;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {"", "", "", "", "en"},
        {"de", nullptr, nullptr, "fr_FR.UTF-8", "de"},          // LANGUAGE wins over the locale
        {"it:pt_BR:fr", nullptr, nullptr, nullptr, "fr"},       // the first one shipped in the list
        {"it", nullptr, nullptr, "es_ES.UTF-8", "es"},          // none shipped: the locale decides
        {nullptr, "de_AT.UTF-8@euro", "fr_FR", "es_ES", "de"},  // LC_ALL before LC_MESSAGES and LANG
        {nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", "fr"},
        {nullptr, nullptr, nullptr, "es_MX.UTF-8", "es"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, "POSIX", nullptr, "de_DE.UTF-8", "en"},       // the first set locale decides
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "en"},
        {"EN", nullptr, nullptr, "de_DE", "de"},                // codes are lower case
    };
    for (const Case& c : cases) {
        // A dash stands for an unset variable, because a std::string must not be built from a null
        // pointer.
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") + " " +
                     (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(Translator::FromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.want);
    }
}

TEST(TranslatorLanguages, EachShowsItsOwnName) {
    ASSERT_EQ(Translator::Languages().size(), 4u);
    EXPECT_EQ(Translator::Languages()[0].code, "en");
    EXPECT_EQ(Translator::Find("en")->nativeName, "English");
    EXPECT_EQ(Translator::Find("de")->nativeName, "Deutsch");
    EXPECT_EQ(Translator::Find("es")->nativeName, "Español");
    EXPECT_EQ(Translator::Find("fr")->nativeName, "Français");
    // A code that is not shipped gives null and no fallback to English, so a caller has to check
    // the result before reading a name from it.
    EXPECT_EQ(Translator::Find("it"), nullptr);
    EXPECT_EQ(Translator::Find(""), nullptr);
}

// The English text is itself the lookup key, which is why English returns it unchanged. Coming
// back to German at the end catches texts left over from the languages shown in between.
TEST_F(TranslatorTest, TextsFollowTheLanguageBackAndForth) {
    EXPECT_EQ(eng::Tr("PLAY"), "PLAY");
    ASSERT_TRUE(Translator::SetLanguage("de"));
    EXPECT_EQ(eng::Tr("PLAY"), "SPIELEN");
    EXPECT_EQ(eng::Tr("SETTINGS"), "EINSTELLUNGEN");
    ASSERT_TRUE(Translator::SetLanguage("fr"));
    EXPECT_EQ(eng::Tr("SETTINGS"), "RÉGLAGES");
    ASSERT_TRUE(Translator::SetLanguage("en"));
    EXPECT_EQ(eng::Tr("SETTINGS"), "SETTINGS");
    ASSERT_TRUE(Translator::SetLanguage("de"));
    EXPECT_EQ(eng::Tr("SETTINGS"), "EINSTELLUNGEN");
}

// A text without a translation comes back as its own key. SetLanguage answers whether the language
// is shipped, not whether a catalog was found, so it returns true for Spanish here although every
// lookup falls back.
TEST_F(TranslatorTest, MissingTextsAndTheEmptyTextStayAsTheyAre) {
    ASSERT_TRUE(Translator::SetLanguage("de"));
    EXPECT_EQ(eng::Tr("Not in any catalog"), "Not in any catalog");
    EXPECT_EQ(eng::Tr(""), "");  // gettext("") would be the catalog's header
    ASSERT_TRUE(Translator::SetLanguage("es"));  // shipped, but no test catalog: English
    EXPECT_EQ(eng::Tr("PLAY"), "PLAY");
}

TEST_F(TranslatorTest, AnUnknownLanguageChangesNothing) {
    ASSERT_TRUE(Translator::SetLanguage("de"));
    // Taken after the switch to German, so that any later difference could come only from the two
    // refused calls.
    const unsigned generation = Translator::Generation();
    EXPECT_FALSE(Translator::SetLanguage("xx"));
    EXPECT_FALSE(Translator::SetLanguage(""));
    EXPECT_EQ(Translator::Language(), "de");
    EXPECT_EQ(Translator::Generation(), generation);
    EXPECT_EQ(eng::Tr("PLAY"), "SPIELEN");
}

// Starting from English, the calls for German, German and French make two real changes, so both
// the signal and the generation counter move by two.
TEST_F(TranslatorTest, EachChangeIsAnnouncedOnce) {
    int heard = 0;
    const int id = Translator::Changed().Connect([&] { ++heard; });
    const unsigned before = Translator::Generation();
    Translator::SetLanguage("de");
    Translator::SetLanguage("de");  // already shown
    Translator::SetLanguage("fr");
    // The signal is static and the handler writes to a local variable. TearDown switches back to
    // English after this body has returned, which would call the handler with that variable gone
    // if it were still connected.
    Translator::Changed().Disconnect(id);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Translator::Generation(), before + 2);
}

// TrN only chooses the form and leaves %d in place for the caller to fill. The count 0 tells the
// rules apart: German and English take the plural, French the singular.
TEST_F(TranslatorTest, PluralsTakeTheLanguagesOwnRule) {
    struct Case {
        const char* language;
        unsigned long n;
        const char* want;
    } cases[] = {
        {"en", 0, "You Got %d Stars"}, {"en", 1, "You Got %d Star"},  {"en", 2, "You Got %d Stars"},
        {"de", 0, "%d Sterne erhalten"}, {"de", 1, "%d Stern erhalten"}, {"de", 3, "%d Sterne erhalten"},
        // French counts 0 and 1 as one.
        {"fr", 0, "%d étoile gagnée"}, {"fr", 1, "%d étoile gagnée"}, {"fr", 2, "%d étoiles gagnées"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        Translator::SetLanguage(c.language);
        EXPECT_EQ(eng::TrN("You Got %d Star", "You Got %d Stars", c.n), c.want);
    }
}

// Arguments are strings even for %d. Numbered directives let a translation change the word order:
// with {"Gas", "W"}, %2$s takes "W" and %1$s takes "Gas". Whatever cannot be filled, be it an
// unknown letter, a number past the last argument or a lone percent sign at the end, stays in the
// text as written.
TEST(TranslatorFill, FillsDirectivesInTurnOrByNumber) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* want;
    } cases[] = {
        {"Level : %d", {"3"}, "Level : 3"},
        {"%s is already used for %s", {"W", "Gas"}, "W is already used for Gas"},
        {"%2$s wird schon für %1$s benutzt", {"Gas", "W"}, "W wird schon für Gas benutzt"},
        {"100%%", {}, "100%"},
        {"%d%%", {"40"}, "40%"},
        {"%s and %s", {"one"}, "one and %s"},  // a missing argument leaves its directive
        {"%x stays", {"a"}, "%x stays"},
        {"ends with %", {}, "ends with %"},
        {"%3$s", {"a", "b"}, "%3$s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Translator::Fill(c.format, c.args), c.want);
    }
}
