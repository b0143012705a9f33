// adsManager: the gameplay scenes' side of the reward dispatch, by the level's pending reward
// type, and the rewarded revive. The level controller pays out through LevelRewards.
#include "game/ads/LevelRewards.h"
#include "game/ads/adsManager.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void adsManager::GrantGameplayReward() {
    LevelRewards* level = LevelRewards::current.Get();
    if (!level) return;
    if (level->PendingReward() == "skipLevel") level->SkipLevelRewarded();
    else if (level->PendingReward() == "Revive") Revive();
}

void adsManager::Revive() {
    LevelRewards* level = LevelRewards::current.Get();
    if (!level) return;
    if (auto* cam = vk::Vehicles::ActiveCamera()) cam->SetTarget(vk::Vehicles::ActivePlayer());
    level->ReviveRewarded();
}

}  // namespace game
