// Escape pauses a level in play and resumes it from the pause panel.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/input/Input.h"

using namespace game;

TEST(PauseKey, EscapePausesTheLevelAndEscapeAgainResumesIt) {
    StuntLevel lv(0);
    lv.Run(0.5);
    eng::Input::TapKey(eng::Key::Escape);
    lv.Run(0.1);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Pause);
    EXPECT_TRUE(lv.Shown(lv.gm->Pasue_Panel));
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    eng::Input::TapKey(eng::Key::Escape);
    lv.Run(0.1);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_FALSE(lv.Shown(lv.gm->Pasue_Panel));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}
