// A text widget given a message id shows it in the language of the moment, and follows a change
// of language without being touched; a text set as it is stays as it is.
#include <gtest/gtest.h>

#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/Text.h"

using eng::Text;
using eng::Translator;

namespace {

class TextLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { Translator::SetCatalogFolder(QH_TEST_LOCALE_DIR); }
    void TearDown() override { Translator::SetLanguage(Translator::kEnglish); }
};

}  // namespace

TEST_F(TextLanguageTest, AMessageIdFollowsTheLanguage) {
    Text built("PLAY", 40);
    Text later;
    later.SetTextId("SETTINGS");
    EXPECT_EQ(built.GetText(), "PLAY");
    EXPECT_EQ(later.GetText(), "SETTINGS");
    Translator::SetLanguage("de");
    EXPECT_EQ(built.GetText(), "SPIELEN");
    EXPECT_EQ(later.GetText(), "EINSTELLUNGEN");
    EXPECT_EQ(built.TextId(), "PLAY");
    Translator::SetLanguage("fr");
    EXPECT_EQ(built.GetText(), "JOUER");
    Translator::SetLanguage("en");
    EXPECT_EQ(built.GetText(), "PLAY");
}

TEST_F(TextLanguageTest, ATextSetAsItIsStaysSo) {
    Text t("PLAY", 40);
    t.SetText("PLAY");  // e.g. a player who named themself so
    Translator::SetLanguage("de");
    EXPECT_EQ(t.GetText(), "PLAY");
    EXPECT_EQ(t.TextId(), "");
    EXPECT_FALSE(t.Translated());
}

TEST_F(TextLanguageTest, TheLaidOutWidthIsTheShownTexts) {
    Text t("SETTINGS", 40);
    const float english = t.PreferredSize().x;
    Translator::SetLanguage("de");
    const float german = t.PreferredSize().x;  // "EINSTELLUNGEN"
    EXPECT_GT(german, english * 1.3f);
}

TEST_F(TextLanguageTest, AMadeTextIsMadeAgainInANewLanguageOnly) {
    int made = 0;
    Text t;
    t.SetTextMaker([&] {
        ++made;
        return eng::Tr("PLAY") + " 1";
    });
    EXPECT_EQ(t.GetText(), "PLAY 1");
    EXPECT_EQ(t.GetText(), "PLAY 1");
    EXPECT_EQ(made, 1);
    Translator::SetLanguage("de");
    EXPECT_EQ(t.GetText(), "SPIELEN 1");
    EXPECT_EQ(made, 2);
    t.SetText("fixed");
    Translator::SetLanguage("fr");
    EXPECT_EQ(t.GetText(), "fixed");
}
