/*
 * One flag links the trigger to the motion: the trigger callback sets it, and each later update
 * moves the target one step.
 */
#include "game/props/MovePosition.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/props/PropTargets.h"

namespace game {

void MovePosition::OnStart() {
    if (targetObject) targetObject->SetActive(false);
    // Overrides a value set beforehand, so the motion waits for the trigger.
    isTrigger = false;
}

void MovePosition::OnTriggerEnter(eng::Collider& other) {
    if (PropTargets::Tagged(other, "Player")) isTrigger = true;
}

void MovePosition::OnUpdate() {
    if (!isTrigger || !targetObject) return;
    targetObject->SetActive(true);
    eng::Transform& t = targetObject->transform();
    // MoveTowards never overshoots, so running on after arrival changes nothing. At speed 50, a
    // 0.02 s frame moves 1 unit.
    t.SetLocalPosition(eng::math::MoveTowards(t.LocalPosition(), targetPosition, eng::Time::DeltaTime() * speed));
}

void MovePosition::Describe(eng::ClassInfo<MovePosition>& c) {
    c.Field("targetPosition", &MovePosition::targetPosition)
        .Field("speed", &MovePosition::speed)
        .Field("isTrigger", &MovePosition::isTrigger);
}

}  // namespace game
