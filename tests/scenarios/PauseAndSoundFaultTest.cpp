// Two faults of the level controller that a player meets by chance: the car's engine heard with
// "Sound" off after a resume or a revive, and a pause undone in the same frame that froze the game.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/audio/AudioSource.h"
#include "game/state/SaveKeys.h"

using namespace game;

namespace {
std::vector<eng::AudioSource*> CarSources(StuntLevel& lv) {
    eng::Transform* all = lv.Car().transform().Find("All Audio Sources");
    return all ? all->gameObject().GetComponentsInChildren<eng::AudioSource>(true) : std::vector<eng::AudioSource*>{};
}
}  // namespace

// Every way the car's sounds are switched back on keeps them off while "Sound" is off, and on
// while it is on.
TEST(PauseAndSoundFault, SwitchingTheCarsSoundsOnKeepsTheSoundSetting) {
    struct Way {
        const char* name;
        std::function<void(StuntLevel&)> act;
    } ways[] = {
        {"resume", [](StuntLevel& lv) { lv.gm->OnBtn_Pause(); lv.Run(0.1); lv.gm->OnBtn_Resume(); }},
        {"free revive", [](StuntLevel& lv) { lv.DropInWater(); lv.Run(2.5); }},
        {"rewarded revive", [](StuntLevel& lv) { lv.gm->SetPlayerSounds(false); lv.gm->enableSound = true; }},
    };
    for (const Way& w : ways)
        for (int sound : {0, 1}) {
            StuntLevel lv(0, nullptr, [&] { eng::Prefs::SetInt(SaveKeys::Sound, sound); });
            w.act(lv);
            lv.Run(0.2);
            auto sources = CarSources(lv);
            ASSERT_FALSE(sources.empty());
            int on = 0;
            for (auto* s : sources) on += s->enabled() ? 1 : 0;
            if (sound == 0) EXPECT_EQ(on, 0) << w.name << ": the car is heard with Sound off";
            else EXPECT_EQ(on, int(sources.size())) << w.name << ": the car stays mute with Sound on";
        }
}

// Pause stops time one frame after the press. A button that leaves the pause in that same frame
// wins: time runs on and the game is never left frozen without a pause panel.
TEST(PauseAndSoundFault, LeavingThePauseInTheSameFrameKeepsTimeRunning) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> leave;
        CurrentGameStatus status;
    } cases[] = {
        {"resume", [](GameManager& gm) { gm.OnBtn_Resume(); }, CurrentGameStatus::GamePlay},
        {"restart", [](GameManager& gm) { gm.OnBtn_Restart(); }, CurrentGameStatus::Pause},
        {"home", [](GameManager& gm) { gm.OnBtn_Home(); }, CurrentGameStatus::Pause},
    };
    for (auto& c : cases) {
        StuntLevel lv(0);
        lv.gm->OnBtn_Pause();
        c.leave(*lv.gm);
        lv.engine.Frame(1 / 60.f);
        lv.engine.Frame(1 / 60.f);
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f) << c.name;
        EXPECT_EQ(lv.gm->_GameStatus, c.status) << c.name;
        EXPECT_FALSE(lv.Shown(lv.gm->Pasue_Panel)) << c.name;
    }
    // Pausing alone still stops time a frame later.
    StuntLevel lv(0);
    lv.gm->OnBtn_Pause();
    lv.engine.Frame(1 / 60.f);
    lv.engine.Frame(1 / 60.f);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
}
