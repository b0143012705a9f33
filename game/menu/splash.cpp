#include "game/menu/splash.h"

#include "engine/scene/SceneManager.h"
#include "game/menu/SkipPress.h"

namespace game {

eng::Sequence splash::StartGame() {
    co_await eng::Wait(kSeconds);
    Leave();
}

void splash::OnUpdate() {
    if (skip_press::Pressed()) Leave();
}

void splash::Leave() {
    if (leaving_) return;  // one load, whether the wait ends or the player skips first
    leaving_ = true;
    eng::SceneManager::LoadSceneAsync(1);
}

}  // namespace game
