// adsManager: the gameplay scenes' side of the reward dispatch. The level controller joins here
// once it exists; until then a video watched in a level grants nothing.
#include "game/ads/adsManager.h"

void adsManager::GrantGameplayReward() {}

void adsManager::Revive() {}
