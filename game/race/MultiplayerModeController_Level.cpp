// The race's part of the level's rules, called by the level controller, the checkpoints and the
// water through LevelMode: the player's car ranks from the waypoint of its last checkpoint, and
// computer cars go back to the last checkpoint they passed.
#include "engine/scene/GameObject.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/race/TrackAIPositions.h"
#include "game/race/TrackPoint.h"
#include "game/stunt/CheckPoint.h"

namespace game {

void MultiplayerModeController::SetUpLevel(int level, eng::GameObject* levelObject, eng::GameObject* playerCar) {
    SetUpLevels(level, levelObject, playerCar);
}

void MultiplayerModeController::OnPlayerRespawn(eng::GameObject& playerCar) {
    // The label goes while the car is put back.
    if (auto* ui = playerCar.GetComponent<RankingUI>()) ui->DisableCanvas();
    AssignWaypoint();
    StartSequence(EnableCanvas());
}

void MultiplayerModeController::OnPlayerCheckpoint(CheckPoint& checkpoint, eng::GameObject& playerCar) {
    // Remembered for the respawn.
    if (auto* tp = playerCar.GetComponent<TrackPoint>()) checkpoint.waypointIndex = tp->activeWaypointIndex;
    MultiPlayer_WayPointIndex = checkpoint.waypointIndex;
}

void MultiplayerModeController::OnAiCheckpoint(CheckPoint& checkpoint, eng::GameObject& aiCar) {
    auto* tracker = aiCar.GetComponent<TrackAIPositions>();
    auto* tp = aiCar.GetComponent<TrackPoint>();
    const eng::Transform& at = checkpoint.transform();
    if (tracker) tracker->Record(at.Position(), at.EulerAngles(), tp ? tp->activeWaypointIndex : 0);
}

void MultiplayerModeController::OnAiInWater(eng::GameObject& aiCar) {
    if (auto* tracker = aiCar.GetComponent<TrackAIPositions>()) tracker->UpdateAIPosition(&aiCar);
}

}  // namespace game
