/*
 * Waits kSeconds, then starts loading scene 1 in the background.
 */
#include "game/menu/splash.h"

#include "engine/scene/SceneManager.h"

namespace game {

eng::Sequence splash::StartGame() {
    co_await eng::Wait(kSeconds);
    eng::SceneManager::LoadSceneAsync(1);
}

}  // namespace game
