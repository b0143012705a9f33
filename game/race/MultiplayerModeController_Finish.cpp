// The end of a race: the result board, then the completion flow (a won race pays through the level
// controller's GameComplete) or the race-failure flow.
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RaceFinishDecision.h"
#include "game/stunt/GameManager.h"

namespace game {

void MultiplayerModeController::EnableDecisionpanel(bool status, const std::vector<eng::Ref<eng::GameObject>>& carRanksInfo) {
    eng::Time::SetTimeScale(1);
    if (decisionPanel) decisionPanel->SetActive(true);
    levelStatus = status;
    if (RaceFinishDecision* board = decisionPanel ? decisionPanel->GetComponent<RaceFinishDecision>() : nullptr)
        board->Init(totalCarsInScene, carRanksInfo, rankingtime);
}

eng::Sequence MultiplayerModeController::EnableComplete_FailPanel() {
    co_await eng::WaitRealtime(2.0f);
    if (levelStatus) EnableCompletePanel();
    else EnableFailPanel();
}

void MultiplayerModeController::EnableCompletePanel() {
    if (decisionPanel) decisionPanel->SetActive(false);
    if (GameManager* gm = GameManager::Instance.Get()) gm->GameComplete();
}

void MultiplayerModeController::EnableFailPanel() {
    if (decisionPanel) decisionPanel->SetActive(false);
    if (GameManager* gm = GameManager::Instance.Get()) gm->MultiplayerFailed();
}

}  // namespace game
