#include "game/stunt/CheckPoint.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/ghost/GhostLevel.h"
#include "game/menu/sound.h"
#include "game/menu/start_Ani.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/TrackAIPositions.h"
#include "game/race/TrackPoint.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"

namespace game {

void CheckPoint::OnTriggerEnter(eng::Collider& other) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (other.gameObject().CompareTag("Player") && !_isTrigger) {
        _isTrigger = true;
        gm->ChkPoint_Count = eng::math::SaturatingAdd(gm->ChkPoint_Count, 1);
        if (gm->ChkPoint_Count > 1 && CurrentRun().menu.CurrentMode != 2 && gm->start_Ani)
            for (auto& o : gm->start_Ani->StartAni)
                if (o) o->SetActive(false);
        gm->TempPlayerPosition = transform().Position();
        gm->TempPlayerRotation = transform().EulerAngles();
        gm->isCheckPointCrossed = true;
        if (GhostLevel* ghost = GhostLevel::Instance.Get()) ghost->OnCheckpoint();
        CurrentRun().level.CheckPoints = eng::math::SaturatingAdd(CurrentRun().level.CheckPoints, 1);
        if (_sprite) _sprite->SetActive(false);
        if (SavePoint_prtcl) {
            SavePoint_prtcl->SetActive(true);
            StartSequence(PlaySound());
        }
        // Races keep their checkpoints live for the computer cars and remember the player's
        // waypoint for the respawn; stunt levels close them.
        if (CurrentRun().menu.CurrentMode == 2) {
            if (auto* tp = other.RootObject().GetComponent<TrackPoint>()) waypointIndex = tp->activeWaypointIndex;
            if (MultiplayerModeController* race = MultiplayerModeController::Instance.Get())
                race->MultiPlayer_WayPointIndex = waypointIndex;
        } else if (auto* col = GetComponent<eng::Collider>()) {
            col->SetEnabled(false);
        }
    }
    if (other.gameObject().CompareTag("AI_Car")) {
        eng::GameObject& car = other.RootObject();
        auto* tracker = car.GetComponent<TrackAIPositions>();
        auto* tp = car.GetComponent<TrackPoint>();
        if (tracker) tracker->Record(transform().Position(), transform().EulerAngles(), tp ? tp->activeWaypointIndex : 0);
    }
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
