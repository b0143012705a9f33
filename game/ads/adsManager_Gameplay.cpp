// adsManager: the gameplay scenes' side of the reward dispatch, by GameManager.Reward_type, and
// the rewarded revive.
#include "game/ads/adsManager.h"
#include "game/stunt/GameManager.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void adsManager::GrantGameplayReward() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (gm->Reward_type == "skipLevel") {
        gm->SkipLevel_Success();
        gm->Reward_type.clear();
    } else if (gm->Reward_type == "Revive") {
        Revive();
    }
}

void adsManager::Revive() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (auto* cam = vk::Vehicles::ActiveCamera()) cam->SetTarget(vk::Vehicles::ActivePlayer());
    gm->UpdatePlayerPosition();
    gm->enableSound = true;
    gm->PanelActivity(LevelPanels::Only(LevelPanel::GamePlay));
    gm->_GameStatus = CurrentGameStatus::GamePlay;
    gm->Reward_type.clear();
}

}  // namespace game
