#pragma once
// The race against computer cars (mode 2, level indices 40-49). After the level controller has
// spawned the level and the player's car, this places both for the chosen race, spawns two to four
// computer cars with random models (never the player's) and driver names, and opens the start
// panel; once the countdown is over it starts the race clock and releases the computer cars one by
// one. It keeps what the ranking and the finish read: the cars, their names, the number of racers
// and the finish times. The end of the race is in MultiplayerModeController_Finish.cpp; what the
// race adds to the level's rules (respawn, checkpoints, water) in MultiplayerModeController_Level.cpp.
#include <string>
#include <vector>

#include "game/race/CurrentLevelAIData.h"
#include "game/state/Careers.h"
#include "game/stunt/LevelMode.h"

namespace vk {
class WaypointContainer;
}

namespace game {

class MultiplayerStartingCutscene;

class MultiplayerModeController : public LevelMode {
public:
    static inline eng::Ref<MultiplayerModeController> Instance;

    // The races are level indices 40-49; race level = index - 40.
    static constexpr int kFirstRaceLevel = careers::FirstLevelOf(careers::kRaceMode);
    static constexpr int kRaceCount = 10;
    // The cars are released this much further apart each: 0, 0.4, 1.2, 2.4 s.
    static constexpr float kReleaseStep = 0.4f;
    // Fewest names the pool needs: every computer car gets one of its own.
    static constexpr int kMinDriverNames = 4;

    // The computer drivers' pace: each car's own skill is scaled by this times the race's own pace
    // (PaceOf), and by a light catch-up while the race runs (RacePace).
    float aiPace = 1.0f;

    std::vector<eng::Ref<eng::GameObject>> aI_Cars;
    eng::Ref<eng::GameObject> skipCutscenePanel;
    eng::Ref<eng::GameObject> animationCamera;
    eng::Ref<eng::GameObject> chaseCamera;
    eng::Ref<eng::GameObject> decisionPanel;
    eng::Ref<eng::GameObject> levelStartingObj;
    std::vector<eng::Ref<eng::GameObject>> aiCarsTemplates;
    std::vector<eng::Ref<eng::GameObject>> levelStartingPos;
    std::vector<eng::Ref<eng::GameObject>> levelPos;
    std::vector<eng::Ref<eng::GameObject>> startingCutscenePos;
    std::vector<eng::Ref<eng::GameObject>> playerSpawningPos;
    std::vector<eng::Ref<vk::WaypointContainer>> waypointContainers;
    CurrentLevelAIData currentLevelAIData;
    std::vector<std::string> aIPlayerName;
    eng::Ref<MultiplayerStartingCutscene> multiplayerStartingCutscene;
    eng::Ref<eng::GameObject> selectPlayersPanel;
    std::vector<eng::Ref<eng::GameObject>> tempAICars;
    std::vector<std::string> tempDriverNames;
    std::vector<std::string> carsDriverNames;
    int MultiPlayer_WayPointIndex = 0;
    float time = 0;
    bool multiplayer = false;
    std::vector<float> rankingtime;
    bool levelStatus = false;
    int currentLevel = 0;
    int totalCarsInScene = 0;

    // --- Set-up and start (MultiplayerModeController.cpp) ---
    void SetUpLevels(int levelNum, eng::GameObject* levelObject, eng::GameObject* playerCar);
    void GetAICars();
    void GenerateAICar(int totalAICarsInScene);
    std::string GetAIDriverName();
    void OnStartRaceBtn();
    void OnCutsceneCompleted();
    void EnableDriversNames();
    eng::Sequence StartAICar();
    void AssignWaypoint();
    eng::Sequence EnableCanvas();
    void CaptureTime();
    // The intro flight has ended (or was skipped): the countdown runs.
    void StartCountdown();
    // The pace of a race's computer drivers, as a share of the route's speeds (times their skill).
    static float PaceOf(int raceLevel);
    // Computer cars in a race level (2 for 0-2, 3 for 3-5, 4 otherwise).
    static int AICarsFor(int raceLevel);
    // What the scene data lacks for the races, in one message ("" when nothing): every per-level
    // list must cover the ten races, each race must have a start pose per computer car, the name
    // pool needs four names, and every roster car needs a computer template.
    std::string MissingSceneData(int rosterSize) const;

    // --- End of the race (MultiplayerModeController_Finish.cpp) ---
    void EnableDecisionpanel(bool levelStatus, const std::vector<eng::Ref<eng::GameObject>>& carRanksInfo);
    eng::Sequence EnableComplete_FailPanel();
    void EnableCompletePanel();
    void EnableFailPanel();

    // --- The race's part of the level's rules (MultiplayerModeController_Level.cpp) ---
    void SetUpLevel(int level, eng::GameObject* levelObject, eng::GameObject* playerCar) override;
    void OnPlayerRespawn(eng::GameObject& playerCar) override;
    void OnPlayerCheckpoint(CheckPoint& checkpoint, eng::GameObject& playerCar) override;
    void OnAiCheckpoint(CheckPoint& checkpoint, eng::GameObject& aiCar) override;
    void OnAiInWater(eng::GameObject& aiCar) override;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void Describe(eng::ClassInfo<MultiplayerModeController>& c);

private:
    // The race's entry of a per-level list, or nullptr past its end.
    template <class T> static T* Entry(const std::vector<eng::Ref<T>>& list, int raceLevel) {
        return raceLevel >= 0 && raceLevel < int(list.size()) ? list[raceLevel].Get() : nullptr;
    }
    bool countdownStarted_ = false;
};

}  // namespace game
