// No text leaves its widget. Every scene is built in every language the game ships, at 1280x720
// and at 1920x1080; its panels are
// brought up the way a player reaches them, so the texts filled in at run time (level names,
// prices, scores, the race board) hold real values; and at each step every text of the scene,
// shown or hidden, is laid out in its own rectangle exactly as it is drawn (best fit shrinking
// it first). A text still wider or taller than its rectangle is reported by scene, step and the
// path of names down to it. Layout data only: nothing is drawn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/TextOverflow.h"
#include "game/race/Finish_Multiplayer.h"
#include "tests/scenarios/FreeDriveFixture.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "tests/scenarios/RaceFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"
#include "game/state/GameLanguage.h"

using namespace game;

namespace {

struct LanguageAndSize {
    std::string language;
    int w, h;
};

std::vector<LanguageAndSize> EveryLanguageAndSize() {
    std::vector<LanguageAndSize> out;
    for (const eng::LanguageInfo& l : eng::Translator::Languages())
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) out.push_back({l.code, w, h});
    return out;
}

std::string CaseName(const LanguageAndSize& s) { return s.language + "_" + std::to_string(s.w) + "x" + std::to_string(s.h); }

// A player deep in the game with a long name fills the coin plates and the name labels.
constexpr int kRichestCoins = 9876543;
const char* const kLongName = "Maximilian Bauer";  // as long as a name may be


// Gathers the texts that overflow, each once, with the first step that showed it.
class Overflows {
public:
    // Every text of the active scene and of the objects that outlive scenes.
    void Audit(eng::Engine& engine, const std::string& step) {
        auto& scenes = engine.Scenes();
        for (eng::Scene* s : {scenes.Active(), &scenes.Persistent()}) {
            if (!s) continue;
            for (eng::GameObject* root : s->RootObjects())
                for (const eng::TextOverflow& o : eng::TextOverflow::Find(*root, true, true))
                    if (seen_.insert(s->Name() + "/" + o.path + "|" + o.text).second)
                        found_.push_back(s->Name() + " [" + step + "] " + o.Describe());
        }
    }
    std::string Report() const {
        std::string out;
        for (auto& f : found_) out += "  " + f + "\n";
        return out;
    }
    bool Empty() const { return found_.empty(); }

private:
    std::set<std::string> seen_;
    std::vector<std::string> found_;
};

class TextFit : public testing::TestWithParam<LanguageAndSize> {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameLanguage::Use(GetParam().language)) << GetParam().language;
        ASSERT_EQ(eng::Translator::Language(), GetParam().language);
        eng::Screen::SetSize(GetParam().w, GetParam().h);
    }
    void TearDown() override {
        eng::Screen::SetSize(1280, 720);
        GameLanguage::Use(eng::Translator::kEnglish);
    }
    Overflows overflows;
};

#define EXPECT_ALL_TEXTS_FIT() EXPECT_TRUE(overflows.Empty()) << "texts wider or taller than their widgets:\n" << overflows.Report()

}  // namespace

TEST_P(TextFit, MainMenuPanels) {
    {
        // A first arrival: the privacy notice over the menu.
        MainMenu m([] { eng::Screen::SetSize(GetParam().w, GetParam().h); });
        m.Run(0.5);
        overflows.Audit(m.engine, "first arrival");
    }
    MainMenu m([] {
        eng::Screen::SetSize(GetParam().w, GetParam().h);
        MainMenu::Returning();
        eng::Prefs::SetInt(SaveKeys::TotalCash, kRichestCoins);
        eng::Prefs::SetString(SaveKeys::PlayerName, kLongName);
    });
    m.Run(0.5);
    overflows.Audit(m.engine, "main menu");
    // From the menu through the modes and levels to the garage, one step at a time.
    const char* toGarage[] = {"PlayBtn_Menu", "ModeSelection_Btn_0", "SelectLevelBtn_lvlSec_0", "Next_vehicle",
                              "Next_vehicle"};
    for (const char* b : toGarage) {
        EXPECT_TRUE(m.Click(b)) << b;
        m.Run(0.4);
        overflows.Audit(m.engine, b);
    }
    EXPECT_TRUE(m.Click("OnBackBtn"));
    EXPECT_TRUE(m.Click("BackBtn"));
    m.Run(0.3);
    EXPECT_TRUE(m.Click("ModeSelection_Btn_1"));
    m.Run(0.4);
    overflows.Audit(m.engine, "second career's levels");
    EXPECT_TRUE(m.Click("BackBtn"));
    EXPECT_TRUE(m.Click("BackBtn"));
    // The panels the menu opens straight from its buttons.
    struct Visit {
        const char* open;
        const char* close;
    } visits[] = {
        {"SettingBtn_menu", "BackBtn"}, {"RateUsBtn_menu", "BackBtn"}, {"More_menu", "BackBtn"},
        {"OnAvatarBtnClicked", "ActivateMainMenu"}, {"GetFreeCoins", nullptr},
    };
    for (const Visit& v : visits) {
        m.Run(0.3);
        ASSERT_TRUE(m.Click(v.open)) << v.open;
        m.Run(0.4);
        overflows.Audit(m.engine, v.open);
        if (v.close) EXPECT_TRUE(m.Click(v.close)) << v.close;
    }
    // The driving keys, with the names of the keys bound filled in, behind the settings.
    m.Run(0.3);
    ASSERT_TRUE(m.Click("SettingBtn_menu"));
    ASSERT_TRUE(m.Click("OpenKeys"));
    m.Run(0.3);
    overflows.Audit(m.engine, "OpenKeys");
    // Round the languages in the settings and back: every text shown again in the next language
    // while the menu stays up (texts put together in code are put together anew).
    ASSERT_TRUE(m.Click("CloseKeys"));
    const size_t languages = eng::Translator::Languages().size();
    for (size_t i = 1; i <= languages; ++i) {
        ASSERT_TRUE(m.Click("LanguageUp_menu"));
        m.Run(0.2);
        overflows.Audit(m.engine, "switched to " + eng::Translator::Language() + " in the settings");
    }
    EXPECT_EQ(eng::Translator::Language(), GetParam().language) << "round the list and back";
    EXPECT_ALL_TEXTS_FIT();
}

TEST_P(TextFit, StuntLevelPanels) {
    {
        StuntLevel lv(0);
        lv.Run(0.5);
        overflows.Audit(lv.engine, "in play");
        lv.gm->OnBtn_Pause();
        lv.Run(0.2);
        overflows.Audit(lv.engine, "paused");
        lv.gm->OnBtn_Resume();
        lv.Run(0.2);
        // The last life lost: the revive offer, then the failure panel.
        lv.gm->_chances = 1;
        lv.gm->GameFail();
        lv.Run(0.3);
        overflows.Audit(lv.engine, "last life lost");
        lv.Run(8);
        overflows.Audit(lv.engine, "failed");
    }
    // A finished level with the largest numbers of the score: every life and checkpoint, and
    // the gift car of level 1.
    StuntLevel lv(0);
    lv.Run(0.5);
    CurrentRun().menu.CurrentLevel = 1;
    CurrentRun().level.CheckPoints = 9;
    lv.gm->GameComplete();
    for (int i = 0; i < 4; ++i) {
        lv.Run(1.5);
        overflows.Audit(lv.engine, "complete, " + std::to_string(i * 1.5 + 1.5) + " s");
    }
    EXPECT_TRUE(lv.Shown(lv.gm->Complete_Panel));
    lv.gm->OnBtn_ContinueCmplt();
    lv.Run(1);
    overflows.Audit(lv.engine, "complete, stars");
    EXPECT_ALL_TEXTS_FIT();
}

TEST_P(TextFit, RacePanels) {
    Race r(46, 0, kLongName);
    overflows.Audit(r.engine, "start panel");
    r.StartRace();
    r.Run(2.0);
    overflows.Audit(r.engine, "racing");
    r.Cross(r.Ai(0));
    r.Cross(r.Player());
    eng::Time::SetTimeScale(1);
    r.Run(6);
    EXPECT_TRUE(r.race->decisionPanel->ActiveInHierarchy());
    overflows.Audit(r.engine, "result board");
    r.Run(6);
    overflows.Audit(r.engine, "after the board");
    EXPECT_ALL_TEXTS_FIT();
}

TEST_P(TextFit, FreeDriveAndTheOtherScenes) {
    {
        FreeDrive fd;
        fd.Run(1);
        overflows.Audit(fd.engine, "driving");
        fd.gm->OnBtn_Pause();
        fd.Run(0.2);
        overflows.Audit(fd.engine, "paused");
    }
    for (const char* scene : {"splash", "loading", "garage", "Editor", "Demo", "TestTrack", "PropsShowcase"}) {
        game::CrossSceneState::Guard crossScene;
        eng::Engine engine;
        eng::InputModule input;
        eng::AudioModule audio{eng::AudioBackendKind::Null};
        eng::Prefs::OpenInMemory();
        eng::Prefs::SetString(SaveKeys::Vehicle(0), SaveKeys::Purchased);
        game::InstallBuildList(engine.Scenes());
        engine.Scenes().LoadNow(scene);
        engine.RunFor(0.5);
        overflows.Audit(engine, "built");
    }
    EXPECT_ALL_TEXTS_FIT();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::ValuesIn(EveryLanguageAndSize()),
                         [](const testing::TestParamInfo<LanguageAndSize>& p) { return CaseName(p.param); });
