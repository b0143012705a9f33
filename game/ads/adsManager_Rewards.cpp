// adsManager: the reward dispatch of a watched rewarded video, by the active scene.
#include "engine/scene/SceneManager.h"
#include "game/ads/adsManager.h"
#include "game/state/RunState.h"

namespace game {

void adsManager::GrantReward() {
    const std::string scene = eng::SceneManager::ActiveSceneName();
    if (scene == "GamePlay" || scene == "GamePlay_Multiplayer") {
        GrantGameplayReward();
    } else if (scene == "MainMenu") {
        if (CurrentRun().ads.MenuRewardHandler) CurrentRun().ads.MenuRewardHandler();
    }
    // Any other scene ("GamePlay_FreeDrive", "garage", ...) grants nothing.
}

}  // namespace game
