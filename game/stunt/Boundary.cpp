#include "game/stunt/Boundary.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/LevelMode.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void Boundary::OnTriggerEnter(eng::Collider& other) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    const eng::GameObject& obj = other.gameObject();
    const CurrentGameStatus st = gm->_GameStatus;
    if (obj.CompareTag("Player") && !isTrigger && st == CurrentGameStatus::GamePlay && !gm->nearToComplete) {
        Splash(obj);
        isTrigger = true;
        // The car stays where it touched the water instead of sinking for the second before
        // the respawn, so that "3 above the contact" puts it back above the surface.
        if (eng::Rigidbody* body = PlayerCar::Body()) {
            body->SetVelocity(eng::Vec3(0));
            body->SetAngularVelocity(eng::Vec3(0));
            body->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
        }
        gm->GameFail();
    } else if (obj.CompareTag("Player") && st != CurrentGameStatus::Pause && st != CurrentGameStatus::Fail) {
        Splash(obj);
    } else if (obj.CompareTag("AI_Car")) {
        // Computer cars go back to their last checkpoint.
        if (LevelMode* race = LevelMode::Active.Get()) race->OnAiInWater(other.RootObject());
    }
}

void Boundary::Splash(const eng::GameObject& at) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm->WaterSplash) return;
    const float waterY = gm->Water ? gm->Water->transform().Position().y : transform().Position().y;
    const eng::Vec3 p = at.transform().Position();
    waterSplash = eng::Instantiate(*gm->WaterSplash, eng::Vec3(p.x, waterY + 1, p.z), eng::Quat(1, 0, 0, 0));
}

void Boundary::Describe(eng::ClassInfo<Boundary>& c) {
    c.Field("isTrigger", &Boundary::isTrigger);
    c.Field("waterSplash", &Boundary::waterSplash);
}

}  // namespace game
