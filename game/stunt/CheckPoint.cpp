/*
 * Passes a car's entry on to whoever keeps track of it: the player's to GameManager, the run
 * state, RunWatcher and, in mode 2, LevelMode; a computer car's to LevelMode alone. The player's
 * branch is latched by _isTrigger, while computer cars are reported with no latch.
 */
#include "game/stunt/CheckPoint.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/audio/sound.h"
#include "game/state/RunState.h"
#include "game/stunt/IntroCutscene.h"
#include "game/stunt/RunWatcher.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelMode.h"

namespace game {

void CheckPoint::OnTriggerEnter(eng::Collider& other) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (other.gameObject().CompareTag("Player") && !_isTrigger) {
        _isTrigger = true;
        gm->ChkPoint_Count = eng::math::SaturatingAdd(gm->ChkPoint_Count, 1);
        // The count already includes this checkpoint: the first makes it 1 and leaves the intros
        // alone, the second makes it 2 and hides them.
        if (gm->ChkPoint_Count > 1 && CurrentRun().menu.CurrentMode != 2 && gm->start_Ani) gm->start_Ani->HideIntros();
        // The respawn takes 5 off this height, so a checkpoint at y 12 puts the car at y 7.
        gm->TempPlayerPosition = transform().Position();
        gm->TempPlayerRotation = transform().EulerAngles();
        gm->isCheckPointCrossed = true;
        if (RunWatcher* watcher = RunWatcher::Current.Get()) watcher->OnCheckpoint();
        CurrentRun().level.CheckPoints = eng::math::SaturatingAdd(CurrentRun().level.CheckPoints, 1);
        if (_sprite) _sprite->SetActive(false);
        if (SavePoint_prtcl) {
            SavePoint_prtcl->SetActive(true);
            StartSequence(PlaySound());
        }
        // Races keep their checkpoints live for the computer cars and remember the player's
        // waypoint for the respawn; stunt levels close them.
        if (CurrentRun().menu.CurrentMode == 2) {
            // The collider stays enabled here, so only _isTrigger keeps a second lap from counting
            // again.
            if (LevelMode* race = LevelMode::Active.Get()) race->OnPlayerCheckpoint(*this, other.RootObject());
        } else if (auto* col = GetComponent<eng::Collider>()) {
            col->SetEnabled(false);
        }
    }
    if (other.gameObject().CompareTag("AI_Car"))
        if (LevelMode* race = LevelMode::Active.Get()) race->OnAiCheckpoint(*this, other.RootObject());
}

eng::Sequence CheckPoint::PlaySound() {
    co_await eng::WaitRealtime(0.01f);
    sound::PlayCheckPoint();
}

void CheckPoint::Describe(eng::ClassInfo<CheckPoint>& c) {
    c.Field("_sprite", &CheckPoint::_sprite);
    c.Field("_isTrigger", &CheckPoint::_isTrigger);
    c.Field("SavePoint_prtcl", &CheckPoint::SavePoint_prtcl);
    c.Field("waypointIndex", &CheckPoint::waypointIndex);
}

}  // namespace game
