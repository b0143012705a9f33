#include "game/stunt/PauseKey.h"

#include "engine/systems/input/Input.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"

namespace game {

void PauseKey::OnUpdate() {
    if (!eng::Input::GetKeyDown(eng::Key::Escape)) return;
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    // A test drive ends on Escape from any panel: the editor is where the player came from.
    if (CurrentRun().launch.gamePlay.testDrive) return gm->OnBtn_Home();
    // Only from play to the pause panel and back: other panels (failure, revive, completion) keep
    // their own buttons.
    if (gm->_GameStatus == CurrentGameStatus::GamePlay && gm->GamePlay_Panel && gm->GamePlay_Panel->ActiveInHierarchy())
        gm->OnBtn_Pause();
    else if (gm->_GameStatus == CurrentGameStatus::Pause)
        gm->OnBtn_Resume();
}

}  // namespace game
