// A gameplay scene reads its level file once as it starts (the race block included) and hands the
// parsed level to every builder of the scene; a launch option checks the file with one read too.
#include "game/scenes/RaceBuild.h"
#include "game/state/DataReader.h"
#include "game/stunt/LevelFile.h"
#include "tests/scenarios/StuntLevelFixture.h"

namespace {

struct Start {
    const char* scene;
    int level;
    bool launch;  // started by a launch option (as --level does); else as the menu leaves it
    bool intro;
};

}  // namespace

TEST(SceneLevel, AGameplaySceneStartReadsItsLevelFileOnce) {
    const Start starts[] = {
        {"GamePlay", 0, false, false},           {"GamePlay", 3, true, true},
        {"GamePlay_Multiplayer", 42, false, true}, {"GamePlay_Multiplayer", 40, true, false},
    };
    for (const Start& c : starts) {
        const std::string what = std::string(c.scene) + " level " + std::to_string(c.level);
        game::CrossSceneState::Guard crossScene;
        eng::Engine engine;
        eng::InputModule input;
        eng::AudioModule audio{eng::AudioBackendKind::Null};
        unsetenv("QH_CONTENT_DIR");
        eng::Prefs::OpenInMemory();
        game::InstallBuildList(engine.Scenes());
        const std::string path = game::LevelFile::PathFor(c.level);
        const bool race = std::string(c.scene) == "GamePlay_Multiplayer";

        int before = game::DataReader::TimesRead(path);
        if (c.launch) {
            std::string error;
            ASSERT_TRUE(race ? game::PrepareRace(c.level, 0, false, error) : game::PrepareGamePlay(c.level, 0, false, error))
                << what << ": " << error;
            EXPECT_EQ(game::DataReader::TimesRead(path) - before, 1) << what << ": the launch checks the file in one read";
        } else {
            game::CurrentRun().menu.CurrentMode = race ? 2 : 0;
            game::CurrentRun().menu.CurrentLevel = c.level;
        }
        game::CurrentRun().launch.gamePlay.skipIntro = !c.intro;

        before = game::DataReader::TimesRead(path);
        engine.Scenes().LoadNow(c.scene);
        ASSERT_NE(game::GameManager::Instance.Get(), nullptr) << what;
        EXPECT_NE(game::GameManager::Instance->newLevels[size_t(c.level)].Get(), nullptr) << what << ": the level is built";
        EXPECT_EQ(game::DataReader::TimesRead(path) - before, 1) << what << ": the scene start reads its level once";
    }
}
