#pragma once
// The pieces of the "GamePlay_Multiplayer" scene builder: the race's panels (start panel, skip
// panel, result board, ranking board, countdown stages) and the race data of the ten races.
#include <string>
#include <vector>
#include "game/state/RunState.h"

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace game {

// The level panels' words for a race: a race is won or failed, not a level landed.
void RaceWording(eng::Scene& scene);

class GameManager;
class MultiplayerModeController;
class RankManager;
struct RaceFile;

// How the next race build is run is the run's CurrentRun().launch.race: the launcher (app,
// level checker) sets it.

// The pool of computer drivers' names.
const std::vector<std::string>& DriverNamePool();

// The panels of the race, wired into the controller; with `ownIntroFlight` also the race's own short
// intro flight and its skip button (when the level intros are left out).
void BuildRacePanels(eng::Scene& scene, MultiplayerModeController& race, bool ownIntroFlight);
// The ranking board on the HUD, wired into the ranking.
void BuildRankingBoard(eng::Transform& hud, RankManager& ranking);
// The countdown: four camera stages standing around the player's start.
void BuildCountdown(eng::Scene& scene, MultiplayerModeController& race, const RaceFile& rf, int level);

// The "GamePlay_Multiplayer" scene.
void BuildGamePlayMultiplayerScene(eng::Scene& scene);

// Sets the cross-scene values for playing race `level` (40-49) as the menu would, and whether
// the autopilot drives. false with one message for an index without good race data.
bool PrepareRace(int level, int car, bool autopilot, std::string& error);

}  // namespace game
