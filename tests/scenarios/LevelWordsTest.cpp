// What the level's panels say: the course's title as the level starts, a race won or failed in a
// race's words, and a completion total that says it is coins.
#include "tests/scenarios/RaceFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/ui/Text.h"
#include "game/stunt/LevelFile.h"

using namespace game;

namespace {
std::string TextIn(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.Find(name);
    auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
}
}  // namespace

TEST(LevelWords, TheCoursesTitleShowsAsTheLevelStartsThenGoes) {
    struct Case {
        int level;
    } cases[] = {{0}, {3}, {25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelFile lf;
        std::string error;
        // The file's own title is the expected value, so a level that cannot be read ends the test
        // here, before an empty string could be compared.
        ASSERT_TRUE(LevelFile::Load(LevelFile::PathFor(c.level), lf, error)) << error;
        ASSERT_FALSE(lf.title.empty());
        StuntLevel lv(c.level);
        lv.Run(0.5);
        eng::GameObject* title = lv.engine.Scenes().Active()->Find("LevelTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->ActiveInHierarchy()) << "shown as the level starts";
        EXPECT_EQ(title->GetComponent<eng::Text>()->GetText(), lf.title);
        // Brings the play time to about 5 s. The pointer found at 0.5 s is asked again, so the
        // title has to be hidden, not destroyed.
        lv.Run(4.5);
        EXPECT_FALSE(title->ActiveInHierarchy()) << "gone after a few seconds of play";
    }
}

TEST(LevelWords, ARaceIsWonOrFailedInARacesWords) {
    Race race(40);
    eng::Scene& scene = *race.engine.Scenes().Active();
    for (const char* name : {"WinText", "WinSub", "SuccessTitle", "SuccessSub", "FailTitle", "FailSub"}) {
        const std::string text = TextIn(scene, name);
        std::string lower = text;
        // The cast matters: tolower is undefined for a negative char, which a byte outside ASCII
        // can be.
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(lower.find("level"), std::string::npos) << name << ": \"" << text << "\"";
        EXPECT_EQ(lower.find("landing"), std::string::npos) << name << ": \"" << text << "\"";
    }
    EXPECT_EQ(TextIn(scene, "WinText"), "RACE WON!");
    // A stunt level keeps its own words.
    StuntLevel lv(0);
    // Looked up through lv's own engine, because `scene` still refers to the race.
    EXPECT_EQ(TextIn(*lv.engine.Scenes().Active(), "WinText"), "LEVEL COMPLETE!");
}

TEST(LevelWords, TheCompletionTotalSaysItIsCoins) {
    StuntLevel lv(0);
    eng::Scene& scene = *lv.engine.Scenes().Active();
    std::string caption = TextIn(scene, "totalTxtCaption");
    for (char& ch : caption) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // The caption was lowered first, so "Coins" and "COINS" match as well.
    EXPECT_NE(caption.find("coins"), std::string::npos) << caption;
    EXPECT_NE(scene.Find("Star/totalCoin"), nullptr) << "the coin beside the sum";
}
