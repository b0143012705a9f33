#include "game/stunt/CheckPoint.h"

#include "engine/physics/Collider.h"
#include "game/menu/menu_manager.h"
#include "game/menu/sound.h"
#include "game/menu/start_Ani.h"
#include "game/stunt/GameManager.h"

void CheckPoint::OnTriggerEnter(eng::Collider& other) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (other.gameObject().CompareTag("Player") && !_isTrigger) {
        _isTrigger = true;
        gm->ChkPoint_Count = eng::math::SaturatingAdd(gm->ChkPoint_Count, 1);
        if (gm->ChkPoint_Count > 1 && menu_manager::CurrentMode != 2 && gm->start_Ani)
            for (auto& o : gm->start_Ani->StartAni)
                if (o) o->SetActive(false);
        gm->TempPlayerPosition = transform().Position();
        gm->TempPlayerRotation = transform().EulerAngles();
        gm->isCheckPointCrossed = true;
        GameManager::CheckPoints = eng::math::SaturatingAdd(GameManager::CheckPoints, 1);
        if (_sprite) _sprite->SetActive(false);
        if (SavePoint_prtcl) {
            SavePoint_prtcl->SetActive(true);
            StartSequence(PlaySound());
        }
        // Races keep their checkpoints live for the computer cars; stunt levels close them.
        if (menu_manager::CurrentMode != 2)
            if (auto* col = GetComponent<eng::Collider>()) col->SetEnabled(false);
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
