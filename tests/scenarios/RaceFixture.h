#pragma once
// A headless "GamePlay_Multiplayer" scene on one race, as the menu would start it, with a fresh
// in-memory store, and helpers to run the start (panel, intro, countdown) and to drive cars
// through trigger volumes by hand.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/physics/Collider.h"
#include "game/camera/start_Ani.h"
#include "game/race/Finish_Multiplayer.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RaceIntroFlight.h"
#include "game/race/RankManager.h"
#include "game/race/RankingUI.h"
#include "game/race/TrackPoint.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/SaveKeys.h"
#include "vehiclekit/AIDriver.h"

struct Race {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    game::GameManager* gm = nullptr;
    game::MultiplayerModeController* race = nullptr;

    // `beforeLoad` runs just before the scene loads (launch options such as the intro to play).
    explicit Race(int level = 40, int car = 0, const std::string& profile = "Robin",
                  const std::function<void()>& beforeLoad = {}) {
        unsetenv("QH_CONTENT_DIR");
        eng::Prefs::OpenInMemory();
        eng::Prefs::SetString(game::SaveKeys::PlayerName, profile);
        eng::Random::Seed(7);
        game::InstallBuildList(engine.Scenes());
        std::string error;
        EXPECT_TRUE(game::PrepareRace(level, car, false, error)) << error;
        if (beforeLoad) beforeLoad();
        engine.Scenes().LoadNow("GamePlay_Multiplayer");
        gm = game::GameManager::Instance.Get();
        race = game::MultiplayerModeController::Instance.Get();
        EXPECT_NE(gm, nullptr);
        EXPECT_NE(race, nullptr);
        engine.Frame(1 / 60.f);
    }

    void Frame() { engine.Frame(1 / 60.f); }
    void Run(double seconds) { engine.RunFor(seconds); }
    template <class P> bool RunUntil(P pred, double limit) {
        for (double t = 0; t < limit; t += 1 / 60.0) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    // From the start panel to the race running: start button, intro cut short, the countdown.
    void StartRace() {
        ASSERT_TRUE(RunUntil([&] { return race->selectPlayersPanel->ActiveInHierarchy(); }, 1));
        race->OnStartRaceBtn();
        Frame();
        SkipIntro();
        ASSERT_TRUE(RunUntil([&] { return race->multiplayer; }, 10));
    }
    // The skip button of the intro flight: the level intro's, or the race's own flight's.
    void SkipIntro() {
        if (auto* own = race->animationCamera->GetComponent<game::RaceIntroFlight>()) own->SkipCutscene();
        else if (game::start_Ani* intro = game::start_Ani::instance.Get()) intro->OnSkipButton();
        else ADD_FAILURE() << "no intro flight to skip";
    }
    eng::GameObject& Ai(int i) { return *race->aI_Cars.at(i); }
    eng::GameObject& Player() { return *gm->Player; }
    static eng::Collider& Hull(eng::GameObject& car) { return *car.GetComponent<eng::Collider>(); }
    static game::RankingUI& Label(eng::GameObject& car) { return *car.GetComponent<game::RankingUI>(); }
    game::Finish_Multiplayer& Finish() {
        return *eng::SceneManager::GetActiveScene().FindObjectOfType<game::Finish_Multiplayer>(true);
    }
    // A car drives through the finish line.
    void Cross(eng::GameObject& car) { Finish().OnTriggerEnter(Hull(car)); }
};
