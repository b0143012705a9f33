/*
 * Turns the car's departure into one signal and a delayed switch-off. The exited flag blocks
 * further reports until Rearm clears it and stops the countdown.
 */
#include "game/freedrive/TriggerExit.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/freedrive/CarTag.h"

namespace game {

void TriggerExit::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().GetComponent<CarTag>() || exited) return;
    // With outward (0, 0, 1), a car 2 m behind the trigger gives -2 and is ignored; a zero vector
    // gives 0 and passes.
    if (glm::dot(outward, other.transform().Position() - transform().Position()) < 0) return;
    exited = true;
    OnChunkExited.Emit();
    switchOff_ = StartSequence(SwitchOffChunk());
}

eng::Sequence TriggerExit::SwitchOffChunk() {
    co_await eng::Wait(delay);
    // The root is switched off so that the whole chunk goes, not just the trigger's own object.
    transform().Root()->gameObject().SetActive(false);
}

void TriggerExit::Rearm() {
    if (switchOff_) StopSequence(switchOff_);
    switchOff_ = {};
    exited = false;
}

void TriggerExit::Describe(eng::ClassInfo<TriggerExit>& c) {
    c.Field("delay", &TriggerExit::delay).Field("exited", &TriggerExit::exited).Field("outward", &TriggerExit::outward);
}

}  // namespace game
